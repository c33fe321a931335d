#pragma once

#include "Accessible.h"
#include "AfxDefs.h"
#include "CObject.h"
#include "CString.h"

class QWidget;
class CFrameWnd;
class DeviceSurface;

// A window. The Qt widget behind it is the platform's business; the game
// sees client pixels, show commands and the three left-button messages.
class CWnd : public CCmdTarget
{
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

    BOOL ShowWindow(int nCmdShow);
    // Runs any paint that is pending, at once.
    virtual void UpdateWindow();
    virtual void Invalidate(BOOL erase = TRUE);
    void GetClientRect(LPRECT rect) const;
    void SetWindowText(const char* text);
    CString GetWindowText() const;

    virtual CFrameWnd* GetParentFrame() const { return nullptr; }

    // Mouse messages, point in client pixels.
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT flags, CPoint point);
    virtual void OnLButtonDblClk(UINT flags, CPoint point);

    // Key messages for the window that has the keyboard: the virtual key,
    // the repeat count, and KF_REPEAT in flags when the key was already down
    // (the keyboard repeating it). Keys bound to commands never arrive here.
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);

    // The client area has a new size, cx by cy pixels (resized, tiled,
    // maximized, a panel came or went). Comes before the paint it causes.
    virtual void OnSize(UINT nType, int cx, int cy);
    // The sizes the window may take, asked as it is made; a window that does
    // not answer sets no bound.
    virtual void OnGetMinMaxInfo(MINMAXINFO* info) { (void)info; }

    // The window and its parts as assistive technology sees them; number 0 is
    // the window. Locations are in client pixels. Asked only while something
    // listens.
    virtual int GetAccessibleChildCount() const { return 0; }
    virtual CString GetAccessibleName(int part) const;
    virtual CString GetAccessibleDescription(int part) const;
    virtual AccRole GetAccessibleRole(int part) const;
    virtual CRect GetAccessibleLocation(int part) const;
    virtual UINT GetAccessibleState(int part) const;
    // Tells listeners that a part changed; costs nothing when none listens.
    void NotifyAccessible(AccEvent event, int part);
    // Whether anything listens: texts for listeners need not be made otherwise.
    static bool AccessibilityActive();

    // Platform side.
    QWidget* Widget() const { return m_pWidget; }
    // The retained pixels of the window; only views have them.
    virtual DeviceSurface* Surface() const { return nullptr; }
    // Shows what has been drawn on the surface since the last time.
    virtual void ShowDrawing() {}

protected:
    void SetWidget(QWidget* widget) { m_pWidget = widget; }

    QWidget* m_pWidget = nullptr;
    DWORD m_dwStyle = 0;
};
