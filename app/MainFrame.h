#pragma once

#include "CFrameWnd.h"

// The main window: no toolbar, no status bar, a style of the program's own.
class CMainFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(CMainFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
};
