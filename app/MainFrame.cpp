#include "MainFrame.h"

#include "BoardLayout.h"
#include "PravellApp.h"

IMPLEMENT_DYNCREATE(CMainFrame)

namespace {

// Un-maximized, the frame still shows the whole board at a unit that reads
// well (or the largest the work area allows), not whatever size the window
// manager would pick.
constexpr int kRestoredUnit = 12;

}  // namespace

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // The program's style replaces the framework's default outright: a title
    // bar and nothing else, no system menu, no sizing border, no buttons.
    if (auto* app = dynamic_cast<CPravellApp*>(AfxGetApp()))
        cs.style = app->Program().frameStyle;
    const CSize client = ClientSizeForUnit(kRestoredUnit);
    cs.cx = client.cx;
    cs.cy = client.cy;
    return CFrameWnd::PreCreateWindow(cs);
}

void CMainFrame::OnGetMinMaxInfo(MINMAXINFO* info)
{
    // Smaller than the whole board at the smallest unit, the board would be
    // cut to its middle.
    const CSize smallest = ClientSizeForUnit(kUnits.front());
    info->ptMinTrackSize = {smallest.cx, smallest.cy};
}
