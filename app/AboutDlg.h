#pragma once

#include "CDialog.h"

// The about box: dialog 100, with the program's icon, name and version and
// the maker's notice; OK, Esc or its close box end it.
class CAboutDlg : public CDialog
{
public:
    CAboutDlg() : CDialog(kIDD) {}
    static constexpr UINT kIDD = 100;
};
