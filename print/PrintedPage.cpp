#include "PrintedPage.h"

#include "BoardDrawing.h"
#include "Catalogue.h"

#include <algorithm>

void PaintInstructionPage(CDC& dc, const PageLayout& page, int pageRight, const CString& heading,
                          const CString* lines, int lineCount)
{
    const int t = page.textUnit;
    const int headingWidth = dc.GetTextExtent(heading).cx;
    dc.TextOut((page.m_nBoardLeft + page.m_nBoardRight - headingWidth) / 2, 2 * t, heading);
    if (lineCount < 1)
        return;
    // Line 1 is centred; every other line starts at its left edge. A
    // translation whose lines run past the page's edge from there is
    // centred by its widest line instead, and one with more lines than the
    // page holds 2t apart comes closer together.
    int x = (pageRight - dc.GetTextExtent(lines[0]).cx) / 2;
    int widest = 0;
    for (int i = 0; i < lineCount; ++i)
        widest = std::max(widest, dc.GetTextExtent(lines[i]).cx);
    if (x + widest > pageRight)
        x = std::max(0, (pageRight - widest) / 2);
    // The last line's top stays 2t above the page's foot.
    const int room = page.pageBottom - 7 * t;
    const int pitch = lineCount > 1 && 2 * t * (lineCount - 1) > room ? std::max(1, room / (lineCount - 1)) : 2 * t;
    // A language written from right to left keeps the same margins, each
    // line ending at the right one.
    const bool fromRight = text::RightToLeft();
    for (int i = 1; i <= lineCount; ++i)
    {
        const int left = fromRight ? pageRight - x - dc.GetTextExtent(lines[i - 1]).cx : x;
        dc.TextOut(left, 5 * t + (i - 1) * pitch, lines[i - 1]);
    }
}

void PaintPicturePage(CDC& dc, const PravellProgram& program, const PuzzleState& puzzle, const PageLayout& page,
                      const CString& heading, const PicturePageTools& tools)
{
    const int u = page.m_nUnit;
    const int headingWidth = dc.GetTextExtent(heading).cx;

    dc.SelectObject(tools.frame);
    dc.Rectangle(page.m_nBoardLeft, page.m_nBoardTop, page.m_nBoardRight, page.m_nBoardBottom);
    dc.TextOut((page.m_nBoardLeft + page.m_nBoardRight - headingWidth) / 2, page.m_nBoardTop - 3 * u, heading);

    // The target arrow is set in device pixels, not scaled: the screen's arrow.
    PaintGuide(dc, program, page, tools.guidePens);
    PaintStar(dc, program, puzzle, page, tools.guidePens, *tools.rim, tools.letters);

    dc.SelectObject(tools.fill);
    dc.FloodFill(page.m_nNodeX[0], page.m_nNodeY[0], kTargetGrey);
    PaintOk(dc, program, page);
}
