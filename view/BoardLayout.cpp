/*
 * A board unit is chosen for a client area, and the board, its bars and its stars are placed in
 * pixels from it. The board is 79 by 54 units, centred in the client area. ChooseUnit walks kUnits
 * from its last entry back to its first, skipping units above the width table's. It lays the board
 * out with LayoutBoard and keeps the first unit that IsPlayable accepts. If none passes, it
 * returns kUnits' first entry unchecked.
 */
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

// With centre 401, hundredths -33 and unit 10: (40100 - 330) / 100 = 397.
int StarCoordinate(int centre, int hundredths, int unit)
{
    // C++ integer division truncates toward zero, as the layout wants.
    return (centre * 100 + hundredths * unit) / 100;
}

BoardLayout LayoutBoard(const PravellProgram& program, int unit, int clientWidth, int clientHeight)
{
    BoardLayout b;
    b.unit = unit;
    // With height 600 and unit 8, top = (600 - 432) / 2 = 84 and bottom = 516. A client area
    // smaller than the board gives a negative top or left.
    b.top = (clientHeight - 54 * unit) / 2;
    b.bottom = 54 * unit + b.top;
    b.left = (clientWidth - 79 * unit) / 2;
    b.right = 79 * unit + b.left;
    b.starDrop = 2 * unit;
    // With unit 8 the bar width is 11.
    b.barWidth = (3 * unit) / 2 - 1;
    PlaceGuideAndStar(program, b);
    return b;
}

void PlaceGuideAndStar(const PravellProgram& program, BoardLayout& b)
{
    const PuzzleVariant& puzzle = program.puzzle;
    // Centres the drawn bars 1..S-1 on the board.
    b.guideOrigin = ((-1 - b.barWidth) * puzzle.nGuideSize + b.left + b.right) / 2;
    const int x0 = (b.left + b.right) / 2;
    const int y0 = (b.top + b.bottom) / 2 + b.starDrop;
    // Star 0 is placed as well, so program.nodes, nodeX and nodeY need nNodes + 1 entries.
    for (int k = 0; k <= puzzle.nNodes; ++k)
    {
        const StarOffset& offset = program.nodes[static_cast<std::size_t>(k)];
        b.nodeX[static_cast<std::size_t>(k)] = StarCoordinate(x0, offset.x, b.unit);
        b.nodeY[static_cast<std::size_t>(k)] = StarCoordinate(y0, offset.y, b.unit);
    }
}

bool IsPlayable(const PravellProgram& program, const BoardLayout& b, int clientWidth, int clientHeight)
{
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < clientWidth && y < clientHeight; };
    const int n = program.puzzle.nNodes;
    const int reach = 2 * b.unit + 1;  // a circle's radius and the outer half of its rim
    for (int k = 1; k <= n; ++k)
    {
        const int x = b.nodeX[static_cast<std::size_t>(k)], y = b.nodeY[static_cast<std::size_t>(k)];
        // The corners checked span x - reach through x + reach - 1, the circle's whole square
        // including its rim.
        if (!inside(x - reach, y - reach) || !inside(x + reach - 1, y + reach - 1))
            return false;
    }
    // The target arrow sits 3 units below the top and the bar markers 5 units below it. Every
    // arrow pixel must fall inside the client area.
    const int centreX = b.BarX(program.puzzle.nCentre);
    for (const ArrowPixel& p : kTargetArrow)
        if (!inside(centreX + p.dx, b.top + 3 * b.unit + p.dy))
            return false;
    for (int j = 1; j < program.puzzle.nGuideSize; ++j)
        for (const ArrowPixel& p : kMarkerArrow)
            if (!inside(b.BarX(j) + p.dx, b.top + 5 * b.unit + p.dy))
                return false;
    return true;
}

int ChooseUnit(const PravellProgram& program, int clientWidth, int clientHeight)
{
    const int tableUnit = UnitForWidth(clientWidth);
    for (auto it = kUnits.rbegin(); it != kUnits.rend(); ++it)
    {
        if (*it > tableUnit)
            continue;
        if (IsPlayable(program, LayoutBoard(program, *it, clientWidth, clientHeight), clientWidth, clientHeight))
            return *it;
    }
    return kUnits.front();
}
