#pragma once

// Private to the platform layer: includes Qt.
//
// The desktop: everything that depends on the window system the program
// runs on (an X server with or without a window manager, a Wayland
// compositor, Qt's offscreen platform), and the one way the rest of the layer
// reaches it. A new desktop integration is written in this folder alone:
//   DesktopSession   which window system; maximizing the frame; giving it
//                    the keyboard
//   FrameSizes       the frame un-maximized: its size, place and minimum,
//                    and never larger than the work area
//   DialogOverFrame  dialogs centred over the frame, inside its window
//                    where the compositor would put them anywhere
//   CaptionBar       the frame's own title bar where nobody draws one
//   ColourScheme     the desktop's light or dark preference, followed
//   X11Presenter     a view's pixels straight onto an X11 window
//   X11SharedPixels  a view's surface in memory the X server reads itself
//   DisplayChecks    a display that does not answer, or goes away, and the
//                    way out of main
//   QuietStyle       the desktop's style without its costly icons
//   ServerDecorations  whether a Wayland compositor draws the title bar

#include "CaptionBar.h"
#include "ColourScheme.h"
#include "DesktopSession.h"
#include "DialogOverFrame.h"
#include "DisplayChecks.h"
#include "FrameSizes.h"
#include "QuietStyle.h"
#include "ServerDecorations.h"
#include "X11Presenter.h"
#include "X11SharedPixels.h"
