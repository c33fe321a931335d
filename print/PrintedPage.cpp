#include "PrintedPage.h"

#include "BoardDrawing.h"

void PaintInstructionPage(CDC& dc, const PageLayout& page, int pageRight, const CString& heading,
                          const CString* lines, int lineCount)
{
    const int t = page.textUnit;
    const int headingWidth = dc.GetTextExtent(heading).cx;
    dc.TextOut((page.m_nBoardLeft + page.m_nBoardRight - headingWidth) / 2, 2 * t, heading);
    // Line 1 is centred; every other line starts at its left edge.
    const int x = (pageRight - dc.GetTextExtent(lines[0]).cx) / 2;
    for (int i = 1; i <= lineCount; ++i)
        dc.TextOut(x, (2 * i + 3) * t, lines[i - 1]);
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
