/*
 * Draws the board on any device context from a BoardLayout's pixel numbers and the program's shape
 * data. PaintGuide strokes bars with the caller's pens. PaintStar gives each line the pen of the
 * guide slot its sum maps to, so a line matches the bar of its sum, then lays node discs over the
 * line ends and writes the letters. PaintOk writes the solved OK! about the star centre. Each pass
 * deselects the font it made before returning, while the last pen stays selected.
 */
#include "BoardDrawing.h"

#include "BoardArrows.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// Two-segment shapes join the line's nodes 0 to 1 and 2 to 3. Otherwise the line is one arc whose
// box is given in hundredths of u about the star centre, running from startNode to endNode; arcs
// is indexed line - 1 because lines count from 1.
void PaintLine(CDC& dc, const PravellProgram& program, const BoardLayout& layout, int line)
{
    const PuzzleVariant& puzzle = program.puzzle;
    const auto& x = layout.m_nNodeX;
    const auto& y = layout.m_nNodeY;
    if (program.shape == LineShape::TwoSegments)
    {
        auto node = [&](int position) { return static_cast<std::size_t>(puzzle.Node(line, position)); };
        const std::size_t a = node(0), b = node(1), c = node(2), d = node(3);
        dc.MoveTo(x[a], y[a]);
        dc.LineTo(x[b], y[b]);
        dc.MoveTo(x[c], y[c]);
        dc.LineTo(x[d], y[d]);
        return;
    }
    const ArcBox& arc = program.arcs[static_cast<std::size_t>(line - 1)];
    const int u = layout.m_nUnit;
    const auto start = static_cast<std::size_t>(arc.startNode), end = static_cast<std::size_t>(arc.endNode);
    dc.Arc(StarCoordinate(x[0], arc.topLeft.x, u), StarCoordinate(y[0], arc.topLeft.y, u),
           StarCoordinate(x[0], arc.bottomRight.x, u), StarCoordinate(y[0], arc.bottomRight.y, u), x[start], y[start],
           x[end], y[end]);
}

// A position in tenths of the unit from a centre, truncated toward zero.
int Tenths(int centre, int tenths, int unit)
{
    // For a centre of 800, -25 tenths and u = 20: (8000 - 500) / 10 = 750.
    return (centre * 10 + tenths * unit) / 10;
}

}  // namespace

void PaintGuide(CDC& dc, const PravellProgram& program, const BoardLayout& layout, CPen* guidePens)
{
    const PuzzleVariant& puzzle = program.puzzle;
    const int u = layout.m_nUnit, top = layout.m_nBoardTop;
    // Slot 0 is never drawn; only bars 1 to nGuideSize - 1 are.
    for (int j = 1; j < puzzle.nGuideSize; ++j)
    {
        const int x = layout.BarX(j);
        dc.SelectObject(&guidePens[j]);
        dc.MoveTo(x, top + u);
        dc.LineTo(x, top + 4 * u);
        // Right after bar C, before bar C + 1 can cover any of it.
        if (j == puzzle.nCentre)
        {
            for (const ArrowPixel& p : kTargetArrow)
                dc.SetPixel(x + p.dx, top + 3 * u + p.dy, kWhite);
        }
    }
}

void PaintStar(CDC& dc, const PravellProgram& program, const PuzzleState& puzzle, const BoardLayout& layout,
               CPen* guidePens, CPen& rim, const CString* letters)
{
    const PuzzleVariant& variant = program.puzzle;
    for (int line = 1; line <= variant.nLines; ++line)
    {
        const int g = variant.GuideIndex(puzzle.LineSum(line));
        if (g < 0 || g >= variant.nGuideSize)
            continue;  // cannot happen with a dealt star; never index past the pens
        dc.SelectObject(&guidePens[g]);
        PaintLine(dc, program, layout, line);
    }

    const int u = layout.m_nUnit;
    const auto& x = layout.m_nNodeX;
    const auto& y = layout.m_nNodeY;
    // White discs over the line ends, rims in the rim pen; they also wipe the old letters.
    dc.SelectObject(&rim);
    // Drawn after every line, so each disc covers the line ends that meet at its node.
    for (int k = 1; k <= variant.nNodes; ++k)
    {
        const CRect box = layout.NodeBox(k);
        dc.Ellipse(box.left, box.top, box.right, box.bottom);
    }

    CFont font;
    // If the font cannot be made, the letters use whatever font the context already holds.
    if (font.CreateFont(2 * u, 0, 0, 0, 500, 0, 0, 0, ANSI_CHARSET, OUT_DEVICE_PRECIS, CLIP_DEFAULT_PRECIS,
                        PROOF_QUALITY, DEFAULT_PITCH, "Arial Bold"))
        dc.SelectObject(&font);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    for (std::size_t k = 1; k <= static_cast<std::size_t>(variant.nNodes); ++k)
    {
        const int letter = puzzle.m_nLetterAt[k];
        // Only letter values 0 to 16 are written; the text starts u/2 left of and u above the node
        // centre, e.g. at (x - 10, y - 20) when u = 20.
        if (letter >= 0 && letter < 17)
            dc.TextOut(x[k] - u / 2, y[k] - u, letters[letter], 1);
    }
    dc.SelectObject(static_cast<CFont*>(nullptr));  // the font goes with this pass
}

void PaintOk(CDC& dc, const PravellProgram& program, const BoardLayout& layout)
{
    const int u = layout.m_nUnit;
    CFont font;
    // The height is in tenths of u: 35 tenths at u = 20 gives 70 pixels.
    if (font.CreateFont((program.okHeightTenths * u) / 10, 0, 0, 0, 500, 0, 0, 0, ANSI_CHARSET, OUT_DEVICE_PRECIS,
                        CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, "Arial Bold"))
        dc.SelectObject(&font);
    dc.SetTextColor(RGB(255, 255, 0));
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(Tenths(layout.m_nNodeX[0], program.okLeftTenths, u), Tenths(layout.m_nNodeY[0], program.okTopTenths, u),
               "OK!", 3);
    dc.SelectObject(static_cast<CFont*>(nullptr));
}
