// Play: picking and dropping letters, inspecting lines, and the solved display.
#include "BoardArrows.h"
#include "BoardDrawing.h"
#include "PravellView.h"

#include <cstdlib>


int CPravellView::NodeAt(CPoint point) const
{
    return ::NodeAt(m_program, m_layout, point);
}

void CPravellView::OnLButtonDown(UINT, CPoint point)
{
    // Before the first paint there is no board to press on.
    if (!m_state.m_bFirstPaintDone || m_state.m_bLocked == 1)
        return;
    m_state.m_nPressNode = NodeAt(point);
    if (m_state.m_nPressNode == 0)
        Inspect(point);
}

void CPravellView::OnLButtonUp(UINT, CPoint point)
{
    if (!m_state.m_bFirstPaintDone || m_state.m_bLocked == 1)
        return;
    // The release that ends a double-click is not a drop.
    if (m_state.m_bDblClk == 1)
    {
        m_state.m_bDblClk = 0;
        return;
    }
    if (m_state.m_nGuideMark > 0)
    {
        RemoveMarker();
        return;
    }
    m_state.m_nReleaseNode = NodeAt(point);
    Drop(m_state.m_nPressNode, m_state.m_nReleaseNode);
    m_state.m_nReleaseNode = 0;
    m_state.m_nPressNode = 0;
}

void CPravellView::OnLButtonDblClk(UINT, CPoint)
{
    if (!m_state.m_bFirstPaintDone || m_state.m_bLocked == 1)
        return;
    m_state.m_bDblClk = 1;
}

void CPravellView::Drop(int from, int to)
{
    const int n = m_program.puzzle.nNodes;
    if (!m_state.m_bFirstPaintDone || m_state.m_bLocked == 1 || from < 1 || from > n || to < 1 || to > n ||
        from == to)
        return;
    m_puzzle.SwapLetters(from, to);
    DrawStar();
    m_puzzle.TestSolved();
    if (m_puzzle.m_bSolved == 1)
        ShowSolved();
    else if (m_state.m_bKeyInspect)
        ShowKeyMarks();  // the lines' sums have moved
    if (m_state.m_bShowSteps)
        ShowOverlay();  // and so have their steps
    AnnounceDrop(from, to);
}

void CPravellView::Inspect(CPoint point)
{
    m_state.m_nGuideMark = 0;
    CClientDC dc(this);
    const COLORREF pixel = dc.GetPixel(point.x, point.y);
    const int r = GetRValue(pixel), g = GetGValue(pixel), b = GetBValue(pixel);
    // The lowest guide slot within 4 of each component; the line is known by
    // its colour alone.
    for (int j = 1; j < m_program.puzzle.nGuideSize; ++j)
    {
        if (std::abs(r - m_guide.m_nGuideRed[j]) < 5 && std::abs(g - m_guide.m_nGuideGreen[j]) < 5 &&
            std::abs(b - m_guide.m_nGuideBlue[j]) < 5)
        {
            m_state.m_nGuideMark = j;
            break;
        }
    }
    if (m_state.m_nGuideMark > 0)
        SetMarker(m_state.m_nGuideMark, RGB(0, 0, 0));
}

void CPravellView::RemoveMarker()
{
    SetMarker(m_state.m_nGuideMark, RGB(255, 255, 255));
    m_state.m_nGuideMark = 0;
    // The keyboard's arrows stay while its inspection is on.
    if (m_state.m_bKeyInspect)
        ShowKeyMarks();
}

void CPravellView::SetMarker(int slot, COLORREF colour)
{
    CClientDC dc(this);
    const int x = m_layout.BarX(slot);
    const int y = m_layout.m_nBoardTop + 5 * m_layout.m_nUnit;
    for (const ArrowPixel& p : kMarkerArrow)
        dc.SetPixel(x + p.dx, y + p.dy, colour);
}

void CPravellView::ShowSolved()
{
    if (m_state.m_bSolvedSoundPlayed == 0)
    {
        m_state.m_bSolvedSoundPlayed = 1;
        PlaySoundResource(m_program.solvedSound);
    }
    // The keyboard's mark and arrows go before the fill: a locked board
    // takes no keys.
    HideKeyMarks();
    m_state.m_bKeyInspect = 0;
    m_state.m_nKeyPicked = 0;
    m_state.m_bLocked = 1;
    ShowOverlay();
    DrawSolved();
}

void CPravellView::DrawSolved()
{
    const auto& x = m_layout.m_nNodeX;
    const auto& y = m_layout.m_nNodeY;
    CClientDC dc(this);
    dc.SelectObject(&m_brushRed);
    // Every line and every rim is the target's grey now, so the fill covers
    // the inside of the star and leaves the node discs white.
    dc.FloodFill(x[0], y[0], kTargetGrey);
    if (m_program.fillPetals)
    {
        dc.FloodFill(x[0], (y[1] + y[2]) / 2, kTargetGrey);
        dc.FloodFill(x[0], (y[5] + y[6]) / 2, kTargetGrey);
        dc.FloodFill((x[3] + x[4]) / 2, y[0], kTargetGrey);
        dc.FloodFill((x[7] + x[8]) / 2, y[0], kTargetGrey);
    }
    PaintOk(dc, m_program, m_layout);
}
