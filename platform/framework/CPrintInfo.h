#pragma once

#include "AfxDefs.h"
#include "CString.h"

// The print dialog's record, as far as the view sets it: the page range.
struct PRINTDLG
{
    WORD nFromPage = 1;
    WORD nToPage = 1;
    WORD nMinPage = 1;
    WORD nMaxPage = 0xFFFF;
};

class CPrintDialog
{
public:
    PRINTDLG m_pd;
};

// One print job or preview: what the framework and the view's print
// overrides share while it runs.
class CPrintInfo
{
public:
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;


    CPrintDialog* m_pPD;
    BOOL m_bDirect = FALSE;   // the default printer, no dialog
    BOOL m_bPreview = FALSE;  // for the print preview
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 0;  // 1 or 2 in the preview
    // Before the job, the printer asked for (the command line's /pt; empty
    // for the default); then the printer, or file, the job goes to.
    CString m_strPrinterName;
    int m_nDeviceDpi = 600;       // the printer's dots per inch
    // The printable area of the page in device units; left and top are 0.
    CRect m_rectDraw;
    // The whole sheet in the same units (its left and top 0 or less): the
    // preview shows the sheet, with the printable area where it lies on it.
    CRect m_rectPaper;
    // Set as the job ends: its page reached the printer (or its file).
    BOOL m_bPrinted = FALSE;
};

// The scale at which a page of width x height device pixels is drawn: 1 up to
// a bounded number of pixels, less beyond, so any paper fits in memory.
double AfxPageSurfaceScale(int width, int height);
