#pragma once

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
