// The one-page print job and its page: the instructions while the star is
// unsolved, a picture of the solved board once it is solved.
#include "BoardArrows.h"
#include "CDocument.h"
#include "CPrintInfo.h"
#include "InstructionText.h"
#include "PageLayout.h"
#include "PravellView.h"

BEGIN_MESSAGE_MAP(CPravellView)
ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_DIRECT, &CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
END_MESSAGE_MAP()

BOOL CPravellView::OnPreparePrinting(CPrintInfo* pInfo)
{
    pInfo->m_pPD->m_pd.nMaxPage = static_cast<WORD>(m_nPageCount);
    const BOOL ready = DoPreparePrinting(pInfo);
    pInfo->m_nNumPreviewPages = 1;  // the preview opens on the one page there is
    return ready;
}

void CPravellView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CPravellView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CPravellView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    const int right = pInfo->m_rectDraw.right, bottom = pInfo->m_rectDraw.bottom;
    const PageLayout page = LayoutPage(m_program, right, bottom);
    const int slots = m_program.puzzle.nGuideSize;
    if (!m_bPagePensMade)
    {
        // Made once, with the first page's bar width, and kept. Their colours
        // are the guide's as the page shows them: the screen's nearest colours
        // would, on a 16-bit display, give the printer a grey that the fill
        // (bounded by the true grey) runs straight through.
        m_bPagePensMade = 1;
        for (int k = 0; k < slots; ++k)
            m_pens[100 + k].CreatePen(PS_SOLID, page.barWidth,
                                      pDC->GetNearestColor(m_program.palette[static_cast<std::size_t>(k)]));
    }

    CString heading;
    if (const CDocument* doc = GetDocument(); doc && doc->GetTitle().GetLength() > 3)
        heading = doc->GetTitle().Left(doc->GetTitle().GetLength() - 3);
    const int headingWidth = pDC->GetTextExtent(heading).cx;

    if (!m_bLocked)
        DrawTextPage(*pDC, heading, headingWidth, right, page.textUnit, page.left, page.right);
    else
        DrawPicturePage(*pDC, heading, headingWidth, page);
}

void CPravellView::DrawTextPage(CDC& dc, const CString& heading, int headingWidth, int right, int t, int left,
                                int boardRight)
{
    dc.TextOut((left + boardRight - headingWidth) / 2, 2 * t, heading);
    // Line 1 is centred; every other line starts at its left edge.
    const int x = (right - dc.GetTextExtent(m_strLine[0]).cx) / 2;
    for (int i = 1; i <= kInstructionLines; ++i)
        dc.TextOut(x, (2 * i + 3) * t, m_strLine[i - 1]);
}

void CPravellView::DrawPicturePage(CDC& dc, const CString& heading, int headingWidth, const PageLayout& page)
{
    const PuzzleVariant& puzzle = m_program.puzzle;
    const int u = page.unit;

    dc.SelectObject(&m_penRed6);
    dc.Rectangle(page.left, page.top, page.right, page.bottom);
    dc.TextOut((page.left + page.right - headingWidth) / 2, page.top - 3 * u, heading);

    for (int k = 1; k < puzzle.nGuideSize; ++k)
    {
        const int x = page.BarX(k);
        dc.SelectObject(&m_pens[100 + k]);
        dc.MoveTo(x, page.top + u);
        dc.LineTo(x, page.top + 4 * u);
        if (k == puzzle.nCentre)
        {
            // Device pixels, not scaled: the same arrow as on the screen.
            for (const ArrowPixel& p : kTargetArrow)
                dc.SetPixel(x + p.dx, page.top + 3 * u + p.dy, RGB(255, 255, 255));
        }
    }

    int nodeX[17], nodeY[17];
    for (int k = 0; k < 17; ++k)
    {
        nodeX[k] = page.nodeX[static_cast<std::size_t>(k)];
        nodeY[k] = page.nodeY[static_cast<std::size_t>(k)];
    }
    // The star as the screen draws it, with the page's pens and 6-pixel rims.
    DrawStarOn(dc, 100, m_penGrey6, u, nodeX, nodeY);

    dc.SelectObject(&m_brushRed);
    dc.FloodFill(nodeX[0], nodeY[0], RGB(92, 92, 92));
    DrawOk(dc, nodeX[0], nodeY[0], u);
    dc.SelectObject(static_cast<CFont*>(nullptr));
}
