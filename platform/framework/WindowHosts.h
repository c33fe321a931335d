#pragma once

#include "AfxDefs.h"

class CFrameWnd;
class CView;
class QWidget;

// The window system's side of the framework's windows. The framework never
// names the classes behind them: it makes each window through the hosts
// wired in as the program starts (AfxWinMain, or the testing library). A
// host shows its window and passes what happens to it on to the framework's
// window: paints (CView's paint cycle), keys and the mouse (OnKeyDown,
// OnLButtonDown and the rest), size changes (OnSize through the view) and
// close requests (CFrameWnd::OnClose); the caption is the window's title
// (CWnd::SetWindowText).

// A frame's window: a caption, a menu bar and accelerators, and a client.
class AfxFrameHost
{
public:
    virtual ~AfxFrameHost() = default;
    // The window itself, which its frame owns.
    virtual QWidget* Widget() = 0;
    // The menu bar and the accelerators of a resource id; their commands go
    // to the frame (CFrameWnd::RouteCommand).
    virtual void BuildMenu(UINT menuId) = 0;
    virtual void BuildAccelerators(UINT accelId) = 0;
    // The window that fills the frame below its menu bar: the view's.
    virtual void SetClient(QWidget* client) = 0;
    // The client area's size when the frame is not maximized, and its
    // smallest (an empty size: no wish); called before the frame is shown.
    virtual void SetClientSizes(CSize restored, CSize minimum)
    {
        (void)restored;
        (void)minimum;
    }
};

class AfxWindowHosts
{
public:
    virtual ~AfxWindowHosts() = default;
    // The host of a frame's window; the frame owns its widget.
    virtual AfxFrameHost* MakeFrameHost(CFrameWnd& frame) const = 0;
    // A view's window, which shows its surface and gives it the keyboard
    // and the mouse; the view owns it.
    virtual QWidget* MakeViewWindow(CView& view) const = 0;
};

// The hosts in force: wired in once, as the program starts, before the first
// window is made.
void AfxSetWindowHosts(const AfxWindowHosts* hosts);
const AfxWindowHosts* AfxGetWindowHosts();
