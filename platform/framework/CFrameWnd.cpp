/*
 * Builds the main window from one resource id and routes commands from it down to the view and
 * document, then up to the application. LoadFrame fails without a window host. SetActiveView then
 * puts the view's widget in place as the client. The caption is rebuilt from the frame's title
 * and, with the add-to-title style, the active document's title.
 */
#include "CFrameWnd.h"

#include "CDocument.h"
#include "CView.h"
#include "CWinApp.h"
#include "Desktop.h"
#include "Icons.h"
#include "Resources.h"
#include "WindowHosts.h"

#include <QWidget>

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
    // The view's widget lives inside the frame's; the view goes first.
    delete m_pViewActive;
    m_pViewActive = nullptr;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource)
{
    CREATESTRUCT cs{};
    cs.style = WS_OVERLAPPEDWINDOW_FRAME;
    if (!PreCreateWindow(cs))
        return FALSE;
    // FWS_PREFIXTITLE is always added to whatever style PreCreateWindow leaves.
    m_dwStyle = cs.style | FWS_PREFIXTITLE;

    CString docString;
    AfxLoadString(nIDResource, docString);
    const std::string& text = docString.Str();
    // Only the text before the first newline of the document string becomes the window title; with
    // no newline, npos keeps the whole string.
    m_strTitle = CString(text.substr(0, text.find('\n')));

    const AfxWindowHosts* hosts = AfxGetWindowHosts();
    if (!hosts)
        return FALSE;
    m_pHost = hosts->MakeFrameHost(*this);
    QWidget* widget = m_pHost->Widget();
    SetWidget(widget);
    ApplyFrameDecorations(widget, m_dwStyle);
    widget->setWindowIcon(AfxLoadIcon(nIDResource));
    m_pHost->BuildMenu(nIDResource);
    m_pHost->BuildAccelerators(nIDResource);
    MINMAXINFO sizes{};
    OnGetMinMaxInfo(&sizes);
    // cs.cx and cs.cy stay 0 unless PreCreateWindow sets them, and the minimum comes from whatever
    // OnGetMinMaxInfo fills in.
    m_pHost->SetClientSizes(CSize(cs.cx, cs.cy), CSize(sizes.ptMinTrackSize.x, sizes.ptMinTrackSize.y));
    OnUpdateFrameTitle();
    return TRUE;
}

void CFrameWnd::SetActiveView(CView* view)
{
    m_pViewActive = view;
    if (m_pHost && view && view->Widget())
        m_pHost->SetClient(view->Widget());
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::OnUpdateFrameTitle()
{
    CString caption = m_strTitle;
    CDocument* doc = GetActiveDocument();
    if ((m_dwStyle & FWS_ADDTOTITLE) && doc)
        caption = doc->GetTitle() + " - " + m_strTitle;
    SetWindowText(caption);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, BOOL perform)
{
    // The first target with a handler wins, so a view's handler hides the same id in the document,
    // the frame or the application.
    if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, perform))
        return TRUE;
    if (CDocument* doc = GetActiveDocument(); doc && doc->OnCmdMsg(nID, perform))
        return TRUE;
    if (CCmdTarget::OnCmdMsg(nID, perform))
        return TRUE;
    if (CWinApp* app = AfxGetApp(); app && app->OnCmdMsg(nID, perform))
        return TRUE;
    return FALSE;
}

void CFrameWnd::OnClose()
{
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this)
        app->CloseMainWindow();
}

void CFrameWnd::UpdateWindow()
{
    if (m_pViewActive)
        m_pViewActive->UpdateWindow();
}
