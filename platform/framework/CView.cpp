#include "CView.h"

#include "Desktop.h"

#include "AfxSeams.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "DeviceSurface.h"
#include "WindowHosts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

bool g_paintsHeld = false;

// Every live view, so that a message box can first show what each has drawn.
// Never destroyed: a view may outlive the exit handlers (a program ended by
// exit() with its application object still to be destroyed).
std::set<CView*>& LiveViews()
{
    static auto* views = new std::set<CView*>;
    return *views;
}

int ScreenDepth(const QWidget* widget)
{
    const QScreen* screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen && screen->depth() <= 16 ? (screen->depth() <= 8 ? 8 : 16) : 32;
}

}  // namespace

CView::ModalBoxInPaint::ModalBoxInPaint()
{
    for (CView* view : LiveViews())
    {
        // What the action drew so far shows under the box.
        view->ShowDrawingNow();
        if (view->m_bPainting)
        {
            view->m_bPainting = false;
            m_waiting.push_back(view);
        }
    }
}

CView::ModalBoxInPaint::~ModalBoxInPaint()
{
    // A view destroyed meanwhile has left the live set.
    for (CView* view : m_waiting)
        if (LiveViews().count(view))
            view->m_bPainting = true;
}

void CView::HoldPaints(bool hold)
{
    g_paintsHeld = hold;
    if (!hold)
        for (CView* view : LiveViews())
            if (view->m_bPaintPending)
                view->SchedulePaint();
}

CView::CView()
{
    LiveViews().insert(this);
}

CView::~CView()
{
    LiveViews().erase(this);
    if (m_pDocument)
        m_pDocument->RemoveView(this);
    // The widget goes with the CWnd base; the surface it shows goes first.
    delete m_pWidget;
    m_pWidget = nullptr;
}

void CView::CreateWindowFor(CFrameWnd* frame, CDocument* document)
{
    m_pFrame = frame;
    m_pDocument = document;
    if (document)
        document->AddView(this);
    CREATESTRUCT cs{};
    PreCreateWindow(cs);
    if (const AfxWindowHosts* hosts = AfxGetWindowHosts())
        SetWidget(hosts->MakeViewWindow(*this));
}

DeviceSurface* CView::Surface() const
{
    return m_pSurface.get();
}

bool CView::FitSurface()
{
    // No more than the screens can show at once: a window larger than them
    // (on a compositor that allows it) is drawn from its top left corner,
    // the part a screen shows while the window's corner is on it; the rest
    // of it shows the board's white.
    int width = m_pWidget->width(), height = m_pWidget->height();
    if (const QSize extent = ScreensExtent(); !extent.isEmpty())
        width = std::min(width, extent.width()), height = std::min(height, extent.height());
    // Until the first paint the surface is a placeholder of one pixel: a
    // window manager may still be resizing the window (maximizing it), and a
    // surface made for every size on the way would be made in vain. The
    // window shows white meanwhile, and whatever is drawn before the first
    // paint is drawn again by it.
    const bool placeholder = !m_bPaintedOnce;
    if (placeholder)
        width = height = 1;
    // The surface holds the screen's own device pixels, fractional ratios
    // (1.25, 1.5) included, so that it reaches the screen one to one.
    const double ratio = std::max(1.0, m_pWidget->devicePixelRatioF());
    const int seamDepth = AfxActiveSeams().viewSurfaceDepth;
    const int depth = seamDepth ? seamDepth : ScreenDepth(m_pWidget);
    if (!m_pSurface || m_pSurface->Scale() != ratio || m_pSurface->Colors().Depth() != depth ||
        m_bPlaceholderSurface != placeholder)
    {
        // The placeholder in ordinary memory: sharing one pixel with the X
        // server would cost a round trip to it.
        m_pSurface = std::make_unique<DeviceSurface>(width, height, depth, ratio,
                                                     placeholder ? PixelMemorySource() : X11SharedPixelSource(m_pWidget));
        m_bPlaceholderSurface = placeholder;
    }
    else if (m_pSurface->Width() != width || m_pSurface->Height() != height)
        m_pSurface->Resize(width, height);
    else
        return false;
    return true;
}

void CView::OnWindowResized()
{
    bool changed = FitSurface();
    // The view hears of every new client size, the surface's bound aside,
    // before the paint that follows.
    const CSize client(m_pWidget->width(), m_pWidget->height());
    if (client.cx != m_sizeClient.cx || client.cy != m_sizeClient.cy)
    {
        m_sizeClient = client;
        OnSize(SIZE_RESTORED, client.cx, client.cy);
        changed = true;
    }
    if (changed)
        Invalidate();
}

void CView::SetOverlay(std::vector<OverlayRing> rings, std::vector<OverlayLabel> labels)
{
    m_overlay = std::move(rings);
    m_overlayLabels = std::move(labels);
    // Only the screen changes: the surface is copied again with the new rings.
    if (m_pWidget)
        m_pWidget->update();
}

void CView::Invalidate(BOOL)
{
    m_bPaintPending = true;
    SchedulePaint();
}

void CView::SchedulePaint()
{
    if (m_bPaintQueued || !m_pWidget)
        return;
    m_bPaintQueued = true;
    QTimer::singleShot(0, m_pWidget, [this] {
        m_bPaintQueued = false;
        RunPendingPaint();
    });
}

void CView::UpdateWindow()
{
    RunPendingPaint();
}

void CView::RunPendingPaint()
{
    // A paint never runs inside another one: a request made meanwhile waits
    // for this paint to end and is then served once.
    if (!m_bPaintPending || m_bPainting || g_paintsHeld || !m_pWidget || !m_pWidget->isVisible())
        return;
    if (!m_pSurface)
        OnWindowResized();
    if (!m_bPaintedOnce)
    {
        // The surface at the window's size, made once, now that it is painted.
        m_bPaintedOnce = true;
        FitSurface();
    }
    m_bPaintPending = false;
    m_bPainting = true;
    m_pSurface->Clear(RGB(255, 255, 255));
    {
        CPaintDC dc(this);
        OnDraw(&dc);
    }
    m_bPainting = false;
    ShowDrawing();
    if (m_bPaintPending)
        SchedulePaint();
}

void CView::ShowDrawing()
{
    // Inside a user's action the drawing shows once, as the action ends.
    if (m_nActionDepth == 0)
        ShowDrawingNow();
}

void CView::ShowDrawingNow()
{
    if (!m_pSurface || !m_pWidget || !m_pWidget->isVisible())
        return;
    const QRect dirty = m_pSurface->TakeDirty();
    if (!dirty.isEmpty())
        m_pWidget->repaint(dirty);
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr);
}

void CView::OnUpdate(CView*)
{
    Invalidate();
}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CView::OnPrint(CDC*, CPrintInfo*) {}
void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

CPaintDC::CPaintDC(CWnd* wnd)
{
    Attach(wnd ? wnd->Surface() : nullptr, 96, false);
}

CView::OneShowPerAction::OneShowPerAction(CView* view) : m_pView(view)
{
    if (m_pView)
        ++m_pView->m_nActionDepth;
}

CView::OneShowPerAction::~OneShowPerAction()
{
    if (m_pView && --m_pView->m_nActionDepth == 0)
        m_pView->ShowDrawingNow();
}

CClientDC::CClientDC(CWnd* wnd)
    : m_pWnd(wnd)
{
    Attach(wnd ? wnd->Surface() : nullptr, 96, false);
}

CClientDC::~CClientDC()
{
    // Drawing outside a paint shows at once; during a paint it shows with the paint.
    if (m_pWnd)
        m_pWnd->ShowDrawing();
}
