// Play: picking and dropping letters, inspecting lines, and the solved display.
#include "BoardArrows.h"
#include "PravellView.h"

#include <cmath>

namespace {

constexpr COLORREF kGrey = RGB(92, 92, 92);

// A position in tenths of the unit from a centre, truncated toward zero.
int Tenths(int centre, int tenths, int unit)
{
    return (centre * 10 + tenths * unit) / 10;
}

}  // namespace

int CPravellView::NodeAt(CPoint point) const
{
    for (int k = 1; k <= m_program.puzzle.nNodes; ++k)
    {
        // 64-bit: a point far outside the window must not overflow the square.
        const long long dx = static_cast<long long>(point.x) - m_nNodeX[k];
        const long long dy = static_cast<long long>(point.y) - m_nNodeY[k];
        if (std::sqrt(static_cast<double>(dx * dx + dy * dy)) < 2.0 * m_nUnit)
            return k;
    }
    return 0;
}

void CPravellView::OnLButtonDown(UINT, CPoint point)
{
    // Before the first paint there is no board to press on.
    if (!m_bFirstPaintDone || m_bLocked == 1)
        return;
    m_nPressNode = 0;
    m_nPressNode = NodeAt(point);
    if (m_nPressNode == 0)
        Inspect(point);
}

void CPravellView::OnLButtonUp(UINT, CPoint point)
{
    if (!m_bFirstPaintDone || m_bLocked == 1)
        return;
    // The release that ends a double-click is not a drop.
    if (m_bDblClk == 1)
    {
        m_bDblClk = 0;
        return;
    }
    if (m_nGuideMark > 0)
    {
        RemoveMarker();
        return;
    }
    m_nReleaseNode = NodeAt(point);
    if (m_nReleaseNode > 0 && m_nPressNode > 0 && m_nReleaseNode != m_nPressNode)
        UpdateAfterSwap();
    m_nReleaseNode = 0;
    m_nPressNode = 0;
}

void CPravellView::OnLButtonDblClk(UINT, CPoint)
{
    if (!m_bFirstPaintDone || m_bLocked == 1)
        return;
    m_bDblClk = 1;
}

void CPravellView::Inspect(CPoint point)
{
    m_nGuideMark = 0;
    CClientDC dc(this);
    const COLORREF pixel = dc.GetPixel(point.x, point.y);
    const int r = GetRValue(pixel), g = GetGValue(pixel), b = GetBValue(pixel);
    // The lowest guide slot within 4 of each component; the line is known by
    // its colour alone.
    for (int j = 1; j < m_program.puzzle.nGuideSize; ++j)
    {
        if (std::abs(r - m_nGuideRed[j]) < 5 && std::abs(g - m_nGuideGreen[j]) < 5 && std::abs(b - m_nGuideBlue[j]) < 5)
        {
            m_nGuideMark = j;
            break;
        }
    }
    if (m_nGuideMark > 0)
        SetMarker(m_nGuideMark, RGB(0, 0, 0));
}

void CPravellView::RemoveMarker()
{
    SetMarker(m_nGuideMark, RGB(255, 255, 255));
    m_nGuideMark = 0;
}

void CPravellView::SetMarker(int slot, COLORREF colour)
{
    CClientDC dc(this);
    const int x = m_nGuideOrigin + slot * (m_nBarWidth + 1);
    const int y = m_nBoardTop + 5 * m_nUnit;
    for (const ArrowPixel& p : kMarkerArrow)
        dc.SetPixel(x + p.dx, y + p.dy, colour);
}

void CPravellView::UpdateAfterSwap()
{
    if (m_bLocked == 0)
    {
        m_puzzle.SwapLetters(m_nPressNode, m_nReleaseNode);
        DrawStar();
        m_puzzle.TestSolved();
    }
    if (m_puzzle.m_bSolved == 1 || m_bLocked == 1)
        ShowSolved();
}

void CPravellView::ShowSolved()
{
    if (m_bSolvedSoundPlayed == 0)
    {
        m_bSolvedSoundPlayed = 1;
        PlaySoundResource(m_program.solvedSound);
    }
    m_bLocked = 1;

    const int u = m_nUnit;
    const int* x = m_nNodeX;
    const int* y = m_nNodeY;
    CClientDC dc(this);
    dc.SelectObject(&m_brushRed);
    // Every line and every rim is the target's grey now, so the fill covers
    // the inside of the star and leaves the node discs white.
    dc.FloodFill(x[0], y[0], kGrey);
    if (m_program.fillPetals)
    {
        dc.FloodFill(x[0], (y[1] + y[2]) / 2, kGrey);
        dc.FloodFill(x[0], (y[5] + y[6]) / 2, kGrey);
        dc.FloodFill((x[3] + x[4]) / 2, y[0], kGrey);
        dc.FloodFill((x[7] + x[8]) / 2, y[0], kGrey);
    }

    DrawOk(dc, x[0], y[0], u);
}

void CPravellView::DrawOk(CDC& dc, int x0, int y0, int unit)
{
    CFont font;
    if (font.CreateFont((m_program.okHeightTenths * unit) / 10, 0, 0, 0, 500, 0, 0, 0, ANSI_CHARSET,
                        OUT_DEVICE_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, "Arial Bold"))
        dc.SelectObject(&font);
    dc.SetTextColor(RGB(255, 255, 0));
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(Tenths(x0, m_program.okLeftTenths, unit), Tenths(y0, m_program.okTopTenths, unit), "OK!", 3);
    dc.SelectObject(static_cast<CFont*>(nullptr));
}
