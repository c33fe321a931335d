/*
 * Implements the base window over its Qt widget, which the window owns and deletes with itself. It
 * covers show commands, the client rectangle, the title and empty message handlers for subclasses
 * to override. Default accessibility answers describe the whole window as part 0, named by its
 * title. It also keeps the window hosts that AfxWinMain hands in.
 */
#include "CWnd.h"

#include "CView.h"
#include "Desktop.h"
#include "WindowHosts.h"

#include <QWidget>

namespace {

// Null until AfxSetWindowHosts is called, which AfxWinMain does once the QApplication exists.
const AfxWindowHosts* g_hosts = nullptr;

}  // namespace

void AfxSetWindowHosts(const AfxWindowHosts* hosts)
{
    g_hosts = hosts;
}

const AfxWindowHosts* AfxGetWindowHosts()
{
    return g_hosts;
}

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    delete m_pWidget;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    if (!m_pWidget)
        return FALSE;
    // The result reports visibility before the call, not success: showing a hidden window returns
    // FALSE.
    const bool wasVisible = m_pWidget->isVisible();
    switch (nCmdShow)
    {
    case SW_HIDE:
        m_pWidget->hide();
        break;
    case SW_SHOWMAXIMIZED:
        if (m_pWidget->isWindow())
        {
            // The views wait with their paints until the frame has the size
            // the window manager gives it: a first paint lays out the board
            // for the client area it sees.
            CView::HoldPaints(true);
            ShowMaximizedAndSettle(m_pWidget);
            // Releasing the hold runs the paints held while the window manager settled the size.
            CView::HoldPaints(false);
        }
        else
            m_pWidget->show();
        break;
    default:
        // A top-level window styled WS_MAXIMIZE turns every show command but SW_HIDE into a
        // maximized show, so its views wait for the final size too.
        if (m_pWidget->isWindow() && (m_dwStyle & WS_MAXIMIZE))
            return ShowWindow(SW_SHOWMAXIMIZED);
        m_pWidget->show();
        break;
    }
    return wasVisible ? TRUE : FALSE;
}

void CWnd::UpdateWindow() {}

void CWnd::Invalidate(BOOL)
{
    if (m_pWidget)
        m_pWidget->update();
}

void CWnd::GetClientRect(LPRECT rect) const
{
    if (!rect)
        return;
    rect->left = 0;
    rect->top = 0;
    // Without a widget the client area is 0 by 0.
    rect->right = m_pWidget ? m_pWidget->width() : 0;
    rect->bottom = m_pWidget ? m_pWidget->height() : 0;
}

void CWnd::SetWindowText(const char* text)
{
    if (m_pWidget)
        m_pWidget->setWindowTitle(QString::fromLocal8Bit(text ? text : ""));
}

CString CWnd::GetWindowText() const
{
    return m_pWidget ? CString(m_pWidget->windowTitle().toLocal8Bit().toStdString()) : CString();
}

void CWnd::OnLButtonDown(UINT, CPoint) {}
void CWnd::OnLButtonUp(UINT, CPoint) {}
void CWnd::OnLButtonDblClk(UINT, CPoint) {}
void CWnd::OnKeyDown(UINT, UINT, UINT) {}
void CWnd::OnKeyUp(UINT, UINT, UINT) {}
void CWnd::OnSize(UINT, int, int) {}

CString CWnd::GetAccessibleName(int part) const
{
    return part == 0 ? GetWindowText() : CString();
}

CString CWnd::GetAccessibleDescription(int) const
{
    return CString();
}

AccRole CWnd::GetAccessibleRole(int part) const
{
    // Only part 0 is the client; any other part number is reported as a label with an empty name,
    // sized as the whole client area.
    return part == 0 ? AccRole::Client : AccRole::Label;
}

CRect CWnd::GetAccessibleLocation(int) const
{
    CRect client;
    GetClientRect(&client);
    return client;
}

UINT CWnd::GetAccessibleState(int) const
{
    return 0;
}
