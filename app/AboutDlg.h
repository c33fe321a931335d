#pragma once

#include "CDialog.h"
#include "ProgramIds.h"

// The about box: the program's icon, name and version and the maker's
// notice; OK, Esc or its close box end it.
class CAboutDlg : public CDialog
{
public:
    CAboutDlg() : CDialog(kIDD) {}
    static constexpr UINT kIDD = IDD_ABOUTBOX;
};
