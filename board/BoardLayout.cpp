#include "BoardLayout.h"

#include "BoardArrows.h"

int UnitForWidth(int clientWidth)
{
    if (clientWidth <= 640)
        return 8;
    if (clientWidth <= 800)
        return 10;
    if (clientWidth <= 1024)
        return 12;
    if (clientWidth <= 1280)
        return 16;
    return 20;
}

int StarCoordinate(int centre, int hundredths, int unit)
{
    // C++ integer division truncates toward zero, as the layout wants.
    return (centre * 100 + hundredths * unit) / 100;
}

BoardLayout PlaceBoard(const PravellProgram& program, int unit, int width, int height, int barGap, int starDropUnits)
{
    const PuzzleVariant& puzzle = program.puzzle;
    BoardLayout b;
    b.m_nUnit = unit;
    b.m_nBoardTop = (height - 54 * unit) / 2;
    b.m_nBoardBottom = 54 * unit + b.m_nBoardTop;
    b.m_nBoardLeft = (width - 79 * unit) / 2;
    b.m_nBoardRight = 79 * unit + b.m_nBoardLeft;
    b.m_nStarDrop = starDropUnits * unit;
    b.m_nBarWidth = (3 * unit) / 2 - 1;
    b.m_nBarPitch = b.m_nBarWidth + barGap;
    // Centres the drawn bars 1..S-1 on the board.
    b.m_nGuideOrigin = (b.m_nBoardLeft + b.m_nBoardRight - puzzle.nGuideSize * b.m_nBarPitch) / 2;
    const int x0 = (b.m_nBoardLeft + b.m_nBoardRight) / 2;
    const int y0 = (b.m_nBoardTop + b.m_nBoardBottom) / 2 + b.m_nStarDrop;
    for (int k = 0; k <= puzzle.nNodes; ++k)
    {
        const StarOffset& offset = program.nodes[static_cast<std::size_t>(k)];
        b.m_nNodeX[static_cast<std::size_t>(k)] = StarCoordinate(x0, offset.x, unit);
        b.m_nNodeY[static_cast<std::size_t>(k)] = StarCoordinate(y0, offset.y, unit);
    }
    return b;
}

CPoint StepLabelCentre(const PravellProgram& program, const BoardLayout& layout, int line, int piece)
{
    const StarOffset& at = program.stepLabels[static_cast<std::size_t>(line - 1)][static_cast<std::size_t>(piece)];
    return CPoint(StarCoordinate(layout.m_nNodeX[0], at.x, layout.m_nUnit),
                  StarCoordinate(layout.m_nNodeY[0], at.y, layout.m_nUnit));
}

int NodeAt(const PravellProgram& program, const BoardLayout& layout, CPoint point)
{
    const long long r = layout.NodeRadius();
    for (int k = 1; k <= program.puzzle.nNodes; ++k)
    {
        // 64-bit, and far points turned away before squaring: a point far
        // outside the window must not overflow the square.
        const CPoint c = layout.NodeCentre(k);
        const long long dx = static_cast<long long>(point.x) - c.x, dy = static_cast<long long>(point.y) - c.y;
        if (dx > -r && dx < r && dy > -r && dy < r && dx * dx + dy * dy < r * r)
            return k;
    }
    return 0;
}

BoardLayout LayoutBoard(const PravellProgram& program, int unit, int clientWidth, int clientHeight)
{
    // Bars edge to edge with a pixel between them; the star 2u below the centre.
    return PlaceBoard(program, unit, clientWidth, clientHeight, 1, 2);
}

bool IsPlayable(const PravellProgram& program, const BoardLayout& b, int clientWidth, int clientHeight)
{
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < clientWidth && y < clientHeight; };
    const int n = program.puzzle.nNodes;
    const int reach = b.NodeRadius() + 1;  // a circle's radius and the outer half of its rim
    for (int k = 1; k <= n; ++k)
    {
        const CPoint c = b.NodeCentre(k);
        if (!inside(c.x - reach, c.y - reach) || !inside(c.x + reach - 1, c.y + reach - 1))
            return false;
    }
    const int centreX = b.BarX(program.puzzle.nCentre);
    for (const ArrowPixel& p : kTargetArrow)
        if (!inside(centreX + p.dx, b.m_nBoardTop + 3 * b.m_nUnit + p.dy))
            return false;
    for (int j = 1; j < program.puzzle.nGuideSize; ++j)
        for (const ArrowPixel& p : kMarkerArrow)
            if (!inside(b.BarX(j) + p.dx, b.m_nBoardTop + 5 * b.m_nUnit + p.dy))
                return false;
    return true;
}

bool BoardFits(const BoardLayout& b, int clientWidth, int clientHeight)
{
    return b.m_nBoardLeft >= 1 && b.m_nBoardTop >= 1 && b.m_nBoardRight <= clientWidth &&
           b.m_nBoardBottom <= clientHeight;
}

CSize ClientSizeForUnit(int unit)
{
    // The frame's pen reaches one pixel left of and above the board.
    return CSize(79 * unit + 2, 54 * unit + 2);
}

int ChooseUnit(const PravellProgram& program, int clientWidth, int clientHeight)
{
    const int tableUnit = UnitForWidth(clientWidth);
    // The board's size grows with the unit, so the first unit that fits,
    // counting down, is the largest.
    for (int unit = tableUnit; unit >= kUnits.front(); --unit)
        if (BoardFits(LayoutBoard(program, unit, clientWidth, clientHeight), clientWidth, clientHeight))
            return unit;
    for (auto it = kUnits.rbegin(); it != kUnits.rend(); ++it)
    {
        if (*it > tableUnit)
            continue;
        if (IsPlayable(program, LayoutBoard(program, *it, clientWidth, clientHeight), clientWidth, clientHeight))
            return *it;
    }
    return kUnits.front();
}
