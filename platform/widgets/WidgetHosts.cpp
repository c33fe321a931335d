/*
 * Hands the framework one shared set of window hosts, which make a FrameWidget for each frame and
 * a ViewWidget for each view.
 */
#include "WidgetHosts.h"

#include "FrameWidget.h"
#include "ViewWidget.h"

namespace {

class WidgetHosts : public AfxWindowHosts
{
public:
    AfxFrameHost* MakeFrameHost(CFrameWnd& frame) const override { return new FrameWidget(&frame); }
    QWidget* MakeViewWindow(CView& view) const override { return new ViewWidget(&view); }
};

}  // namespace

const AfxWindowHosts& AfxWidgetHosts()
{
    static const WidgetHosts hosts;
    return hosts;
}
