#pragma once

#include <array>
#include <cstdint>

// The constants of one star. Each program is built for one variant; the two
// stars differ only in these numbers, never in the code that reads them.
struct PuzzleVariant
{
    static constexpr int kNodesPerLine = 4;
    static constexpr int kMaxLines = 6;

    int nNodes;         // N: nodes (and letters, and values) numbered 1..N
    int nLines;         // L: lines numbered 1..L
    // Nodes of each line in their order along the drawn line: tip, inner,
    // inner, tip. Row 0 is line 1; rows past L are unused.
    std::array<std::array<int, kNodesPerLine>, kMaxLines> lines;
    int nTarget;        // T: the line sum every line must reach
    int nGuideSize;     // S: entries of the colour guide's palette
    int nCentre;        // C: the guide slot of the target sum

    constexpr int Node(int line, int position) const
    {
        return lines[static_cast<std::size_t>(line - 1)][static_cast<std::size_t>(position)];
    }

    // Guide slot of a line sum: the target lands on the centre slot.
    constexpr int GuideIndex(int lineSum) const { return lineSum - nTarget + nCentre; }
};

// Four lines as four arcs; two lines share either two nodes or none.
inline constexpr PuzzleVariant kFourLineStar{
    8,
    4,
    {{{1, 2, 3, 4}, {4, 3, 5, 6}, {6, 5, 7, 8}, {8, 7, 2, 1}, {}, {}}},
    18,
    18,
    9,
};

// Two triangles of lines 1-3 and 4-6; two lines share one node or none.
inline constexpr PuzzleVariant kSixLineStar{
    12,
    6,
    {{{1, 2, 3, 4}, {4, 5, 6, 7}, {7, 8, 9, 1}, {10, 3, 5, 11}, {11, 6, 8, 12}, {12, 9, 2, 10}}},
    26,
    37,
    19,
};
