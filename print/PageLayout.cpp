#include "PageLayout.h"

#include "BoardLayout.h"

#include <algorithm>

PageLayout LayoutPage(const PravellProgram& program, int right, int bottom)
{
    PageLayout p;
    p.textUnit = std::min(right, bottom) / 86;
    p.unit = std::max(1, std::min(right / 79, bottom / 60));
    const int u = p.unit;
    p.left = (right - 79 * u) / 2;
    p.right = p.left + 79 * u;
    p.top = (bottom - 54 * u) / 2;
    p.bottom = p.top + 54 * u;
    p.barWidth = (3 * u) / 2 - 1;
    p.guideOrigin = (p.left + p.right - program.puzzle.nGuideSize * (p.barWidth + 3)) / 2;
    const int x0 = (p.left + p.right) / 2;
    const int y0 = (p.top + p.bottom) / 2 + 3 * u;
    for (int k = 0; k <= program.puzzle.nNodes; ++k)
    {
        const StarOffset& offset = program.nodes[static_cast<std::size_t>(k)];
        p.nodeX[static_cast<std::size_t>(k)] = StarCoordinate(x0, offset.x, u);
        p.nodeY[static_cast<std::size_t>(k)] = StarCoordinate(y0, offset.y, u);
    }
    return p;
}
