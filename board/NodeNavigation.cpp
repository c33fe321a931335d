/*
 * Picks the node that an arrow key or Tab moves the mark to. Tab and Shift+Tab walk the program's
 * round order. An arrow scores every node by its screen offset from the current one in the layout
 * and keeps the best node lying that way.
 */
#include "NodeNavigation.h"

#include <cstdlib>
#include <limits>

int StepFromNode(const PravellProgram& program, const BoardLayout& layout, int from, NodeStep step)
{
    const int n = program.puzzle.nNodes;
    if (from < 1 || from > n)
        return 1;
    if (step == NodeStep::Next || step == NodeStep::Previous)
    {
        const auto& round = program.roundOrder;
        int at = 0;
        while (at < n && round[static_cast<std::size_t>(at)] != from)
            ++at;
        // Adding n - 1 instead of subtracting 1 keeps the modulus non-negative: from the first
        // entry, Previous gives (0 + n - 1) % n, the last entry.
        return round[static_cast<std::size_t>((at + (step == NodeStep::Next ? 1 : n - 1)) % n)];
    }
    const CPoint origin = layout.NodeCentre(from);
    long long best = std::numeric_limits<long long>::max();
    int bestNode = from;
    for (int k = 1; k <= n; ++k)
    {
        const CPoint there = layout.NodeCentre(k);
        const long long dx = static_cast<long long>(there.x) - origin.x;
        const long long dy = static_cast<long long>(there.y) - origin.y;
        long long ahead = 0, aside = 0;
        switch (step)
        {
        case NodeStep::Left: ahead = -dx, aside = dy; break;
        case NodeStep::Right: ahead = dx, aside = dy; break;
        case NodeStep::Up: ahead = -dy, aside = dx; break;
        default: ahead = dy, aside = dx; break;
        }
        if (ahead <= 0)
            continue;
        // Sideways counts double: a node 10 ahead and 3 aside scores 16 and beats one 5 ahead and
        // 6 aside, which scores 17. The strict < below keeps the lower node number on a tie.
        const long long score = ahead + 2 * std::llabs(aside);
        if (score < best)
            best = score, bestNode = k;
    }
    return bestNode;
}
