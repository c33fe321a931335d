#pragma once

// Private to the platform layer: includes Qt.

#include "AfxDefs.h"

class QSize;
class QWidget;

// What stands between our top-level window and the screen: nothing (an X
// server alone, or Qt's offscreen platform), an X11 window manager, or a
// Wayland compositor. A frame is placed differently in each.
enum class WindowSystem
{
    Offscreen,   // no real screen: tests
    BareX11,     // an X server with no window manager: we place ourselves
    ManagedX11,  // an X11 window manager answers the maximize request
    Wayland,     // the compositor answers it
};

// Asks the X server whether a window manager runs: a few round trips.
WindowSystem CurrentWindowSystem();
// The same questions where the window manager does not matter, from Qt's
// platform alone: nothing asked of the server.
bool OnWayland();
bool OnOffscreen();

// Asks the window manager for the decorations the frame's style allows: a
// caption, and buttons or a sizing border only when the style has their bits.
// On X11 this is the Motif hints property, which Qt would otherwise fill with
// every button; call it once the native window exists, before it is mapped.
void ApplyFrameDecorations(QWidget* frame, DWORD style);

// Shows a top-level window maximized and returns once it has its final size:
// the screen without a window manager, or the work area (screen less panels,
// less the frame's own decorations) as the window manager or compositor
// grants it. Waits at most about a second for the answer; a window manager
// that never answers gets the work area asked for directly. User input that
// arrives meanwhile waits in the queue.
void ShowMaximizedAndSettle(QWidget* frame);

// Gives the keyboard to a window again: without a window manager nobody else
// does when a box over it closes.
void ActivateFrame(QWidget* frame);

// The size of the box around every screen, in logical pixels: no part of a
// window beyond it can ever be seen at once. Empty on the offscreen platform,
// which has no real screen and sets no bound.
QSize ScreensExtent();
