#pragma once

#include "PravellProgram.h"

#include <array>

// Where everything of a printed page stands, from the page rectangle alone.
// Integers in device units; every division truncates toward zero.
struct PageLayout
{
    int textUnit = 0;  // t: line spacing is 2t
    int unit = 0;      // u: the board is 79u by 54u
    int left = 0, right = 0, top = 0, bottom = 0;
    int barWidth = 0;  // w; printed bars stand on a pitch of w + 3
    int guideOrigin = 0;
    std::array<int, 17> nodeX{};  // slot 0: the star centre
    std::array<int, 17> nodeY{};

    int BarX(int slot) const { return guideOrigin + slot * (barWidth + 3); }
};

// The page unit is the largest that fits 79 units across the page and 60
// down it: the board's 54 and the three above it that hold the heading, with
// room to spare. Taken from the width alone, the heading of a picture page
// would stand above the paper on any page flatter than 79:60 (A4 landscape).
PageLayout LayoutPage(const PravellProgram& program, int right, int bottom);
