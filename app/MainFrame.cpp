#include "MainFrame.h"

#include "PravellApp.h"

IMPLEMENT_DYNCREATE(CMainFrame)

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // The program's style replaces the framework's default outright: a title
    // bar and nothing else, no system menu, no sizing border, no buttons.
    if (auto* app = dynamic_cast<CPravellApp*>(AfxGetApp()))
        cs.style = app->Program().frameStyle;
    return CFrameWnd::PreCreateWindow(cs);
}
