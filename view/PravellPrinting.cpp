// The view's side of the one-page print job: the page count, the page pens,
// the heading, and which page the board's state asks for.
#include "CDocument.h"
#include "CPrintInfo.h"
#include "InstructionText.h"
#include "PravellView.h"
#include "PrintedPage.h"

namespace {

// The title without its last `count` characters (not bytes: a title in
// another script has letters of several bytes), or empty when it has no more.
CString DropLastCharacters(const CString& title, int count)
{
    std::string text = title.Str();
    while (count-- > 0 && !text.empty())
    {
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
            text.pop_back();
        if (!text.empty())
            text.pop_back();
    }
    return text.empty() ? CString() : CString(text);
}

}  // namespace

BOOL CPravellView::OnPreparePrinting(CPrintInfo* pInfo)
{
    pInfo->m_pPD->m_pd.nMaxPage = static_cast<WORD>(m_print.m_nPageCount);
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
    if (!m_print.m_bPagePensMade)
    {
        // Made once, with the first page's bar width, and kept. Their colours
        // are the guide's as the page shows them: the screen's nearest colours
        // would, on a 16-bit display, give the printer a grey that the fill
        // (bounded by the true grey) runs straight through.
        m_print.m_bPagePensMade = 1;
        for (int k = 0; k < m_program.puzzle.nGuideSize; ++k)
            m_pens[100 + k].CreatePen(PS_SOLID, page.m_nBarWidth,
                                      pDC->GetNearestColor(m_program.palette[static_cast<std::size_t>(k)]));
    }

    // The caption's words closed for a page; a title that is not the
    // caption loses its last three characters, as the caption its " of".
    CString heading;
    if (const CDocument* doc = GetDocument(); doc && doc->GetTitle() == m_text.m_strCaption && !m_text.m_strCaption.IsEmpty())
        heading = m_text.m_strHeading;
    else if (doc)
        heading = DropLastCharacters(doc->GetTitle(), 3);

    if (!m_state.m_bLocked)
        PaintInstructionPage(*pDC, page, right, heading, m_text.m_strLine, m_text.m_nLineCount);
    else
        PaintPicturePage(*pDC, m_program, m_puzzle, page, heading,
                         {&m_pens[100], &m_penGrey6, &m_penRed6, &m_brushRed, m_text.m_strLetter});
}
