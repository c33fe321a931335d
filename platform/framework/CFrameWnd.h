#pragma once

#include "CWnd.h"

#include <vector>

class CView;
class CDocument;
class AfxFrameHost;

// The main window: a caption, a menu bar and accelerators from one resource
// id, and the view as its client.
class CFrameWnd : public CWnd
{
public:
    CFrameWnd();
    ~CFrameWnd() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // Creates the window from resource nIDResource: menu, accelerators, icon
    // and the window title (the first field of the document string).
    BOOL LoadFrame(UINT nIDResource);
    // Makes the view the frame's client and the target of its commands.
    void SetActiveView(CView* view);
    CView* GetActiveView() const { return m_pViewActive; }
    CDocument* GetActiveDocument() const;

    // "<document title> - <window title>" with the add-to-title style.
    virtual void OnUpdateFrameTitle();
    const CString& GetTitle() const { return m_strTitle; }

    // Routes a command: the view, its document, this frame, the application.
    BOOL OnCmdMsg(UINT nID, BOOL perform) override;
    BOOL RouteCommand(UINT nID) { return OnCmdMsg(nID, TRUE); }
    BOOL HasCommandHandler(UINT nID) { return OnCmdMsg(nID, FALSE); }

    // A close request: the frame goes without a question.
    virtual void OnClose();
    void UpdateWindow() override;

private:
    AfxFrameHost* m_pHost = nullptr;  // the window's host; its widget is m_pWidget
    CView* m_pViewActive = nullptr;
    CString m_strTitle;
};
