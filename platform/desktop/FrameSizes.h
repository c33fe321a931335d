#pragma once

// Private to the platform layer: includes Qt.

class QSize;
class QWidget;

// The frame's sizes other than maximized, where a window manager or a
// compositor lets the player change them.

// The size and place the frame comes back to when the player un-maximizes
// it: a client area of `client` below the menu bar (of menuHeight pixels),
// no larger than the work area allows, centred on the work area; and the
// smallest client area it may be given, as a hint the window manager may
// honour. Call before the frame is first shown. Without a window manager
// (or offscreen) nobody restores or sizes the frame, and nothing is set.
void SetFrameSizes(QWidget* frame, QSize client, QSize minimumClient, int menuHeight);

// Keeps a top-level window within what can be seen of it: never larger than
// the work area of its screen (the screen less panels), its decorations
// included, and back inside that work area when something made it larger (a
// resize request straight to the X server); and never larger than the box
// around every screen, as a size hint for window managers. Qt's own buffers
// follow the window's size, so a window the size of 32767 x 32767 pixels
// would cost gigabytes for nothing anyone can see.
void KeepWithinWorkArea(QWidget* frame);
