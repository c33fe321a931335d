/*
 * Turns a laid-out board into pixel targets. Node centres come straight from the layout's node
 * arrays. A point on a line is either the midpoint between the line's first two nodes or a point
 * on the line's arc, found from the arc's box.
 */
#include "BoardPoints.h"

#include <cmath>

CPoint NodePoint(const BoardLayout& layout, int k)
{
    // k indexes the node arrays directly and is not range-checked; index 0 is the point that arcs
    // are measured toward in PointOnLine.
    return CPoint(layout.m_nNodeX[static_cast<std::size_t>(k)], layout.m_nNodeY[static_cast<std::size_t>(k)]);
}

CPoint PointOnLine(const PravellProgram& program, const BoardLayout& layout, int line)
{
    if (program.shape == LineShape::TwoSegments)
    {
        const CPoint a = NodePoint(layout, program.puzzle.Node(line, 0));
        const CPoint b = NodePoint(layout, program.puzzle.Node(line, 1));
        return CPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
    }
    const int u = layout.m_nUnit, x0 = layout.m_nNodeX[0], y0 = layout.m_nNodeY[0];
    // Lines are numbered from 1 but the arc boxes are stored from 0.
    const ArcBox& arc = program.arcs[static_cast<std::size_t>(line - 1)];
    const double cx = (StarCoordinate(x0, arc.topLeft.x, u) + StarCoordinate(x0, arc.bottomRight.x, u)) / 2.0;
    const double cy = (StarCoordinate(y0, arc.topLeft.y, u) + StarCoordinate(y0, arc.bottomRight.y, u)) / 2.0;
    // The arc is taken to have radius 14.4 units. Moving that far from the box centre toward node
    // 0 gives its nearest point. For example, with u=10, centre (500,300) and node 0 at (500,450):
    // d=150, r=144, so the result is (500,444).
    const double r = 14.4 * u, d = std::hypot(x0 - cx, y0 - cy);
    return CPoint(static_cast<int>(cx + (x0 - cx) * r / d), static_cast<int>(cy + (y0 - cy) * r / d));
}
