#pragma once

#include <array>

struct ArrowPixel
{
    int dx;
    int dy;
};

// The white arrow inside the guide's centre bar, pointing down at the target:
// a two-pixel shaft from dy -9 to +4, a head six pixels wide at +2 and four
// at +3. Offsets from (x of bar C, board top + 3u), in the order they are set.
inline constexpr std::array<ArrowPixel, 34> kTargetArrow = {{
    {0, -9}, {0, -8}, {0, -7}, {0, -6}, {0, -5}, {0, -4}, {0, -3},
    {0, -2}, {0, -1}, {0, 0},  {0, 1},  {0, 2},  {0, 3},  {0, 4},
    {-1, -9}, {-1, -8}, {-1, -7}, {-1, -6}, {-1, -5}, {-1, -4}, {-1, -3},
    {-1, -2}, {-1, -1}, {-1, 0},  {-1, 1},  {-1, 2},  {-1, 3},  {-1, 4},
    {-3, 2}, {2, 2}, {-2, 2}, {-2, 3}, {1, 2}, {1, 3},
}};

// The black marker under an inspected bar, pointing up: its tip at
// (x of bar j, board top + 5u), a head 1, 3 and 5 pixels wide, a shaft below.
inline constexpr std::array<ArrowPixel, 12> kMarkerArrow = {{
    {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5},
    {-1, 1}, {1, 1}, {-1, 2}, {1, 2}, {-2, 2}, {2, 2},
}};
