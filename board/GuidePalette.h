#pragma once

#include "AfxDefs.h"

#include <array>

// The colour guide. Entry C is the target's grey; entries before it show line
// sums below the target, entries after it sums above. Entry 0 is black and
// stands for no sum at all. A line with sum s uses entry s - T + C.
inline constexpr int kMaxGuideSlots = 38;

// The target's grey, entry C of both guides: the colour of a line on target,
// of the rims, and the border the solved fill stops at.
inline constexpr COLORREF kTargetGrey = RGB(92, 92, 92);
using GuidePalette = std::array<COLORREF, kMaxGuideSlots>;

namespace FourLine {

// Four-line star: S = 18, C = 9, sums 10..26 in entries 1..17.
inline constexpr GuidePalette kGuidePalette = {
    RGB(0, 0, 0),
    RGB(102, 255, 102), RGB(0, 255, 0), RGB(0, 151, 0),        // 10, 11, 12: greens
    RGB(140, 140, 255), RGB(0, 0, 255), RGB(0, 0, 151),        // 13, 14, 15: blues
    RGB(255, 162, 255), RGB(255, 60, 255),                     // 16, 17: pinks
    RGB(92, 92, 92),                                           // 18: the target
    RGB(255, 0, 0), RGB(255, 111, 111), RGB(255, 179, 179),    // 19, 20, 21: reds
    RGB(255, 125, 0), RGB(255, 157, 68), RGB(255, 190, 132),   // 22, 23, 24: oranges
    RGB(255, 255, 0), RGB(255, 255, 85),                       // 25, 26: yellows
};

}  // namespace FourLine

namespace SixLine {

// Six-line star: S = 37, C = 19, sums 10..42 in entries 3..35; entries 1, 2
// and 36 stand on the guide but no line sum reaches them. Entry 37 is unused.
inline constexpr GuidePalette kGuidePalette = {
    RGB(0, 0, 0),
    RGB(151, 255, 151), RGB(102, 255, 102),                                       // no sum
    RGB(49, 255, 49), RGB(0, 255, 0), RGB(0, 200, 0), RGB(0, 151, 0),             // 10..13
    RGB(179, 179, 255), RGB(140, 140, 255), RGB(102, 102, 255),                   // 14..16
    RGB(0, 0, 255), RGB(0, 0, 200), RGB(0, 0, 151),                               // 17..19
    RGB(255, 202, 255), RGB(255, 162, 255), RGB(255, 115, 255),                   // 20..22
    RGB(255, 60, 255), RGB(255, 0, 255), RGB(202, 0, 202),                        // 23..25
    RGB(92, 92, 92),                                                              // 26: the target
    RGB(219, 0, 0), RGB(255, 0, 0), RGB(255, 66, 66),                             // 27..29
    RGB(255, 111, 111), RGB(255, 140, 140), RGB(255, 179, 179),                   // 30..32
    RGB(219, 104, 0), RGB(255, 125, 0), RGB(255, 142, 40),                        // 33..35
    RGB(255, 157, 68), RGB(255, 171, 96), RGB(255, 190, 132),                     // 36..38
    RGB(225, 225, 0), RGB(255, 255, 0), RGB(255, 255, 55), RGB(255, 255, 85),     // 39..42
    RGB(255, 255, 115),                                                           // no sum
    RGB(0, 0, 0),
};

}  // namespace SixLine
