#pragma once

// Private to the platform layer.

// Whether the Wayland compositor offers to draw the windows' decorations
// (the xdg-decoration protocol: sway, KWin). Qt asks for them by itself when
// a window is not frameless; where none is offered (mutter, Weston) the frame
// goes frameless and draws its own caption bar. Asked once, on a short
// connection of our own to the compositor (Qt 6.4 has no public call that
// lists the compositor's globals); false off Wayland or when the compositor
// cannot be reached.
bool CompositorDrawsDecorations();
