/*
 * Sizes a printed page. The unit is the smaller of right/79 and bottom/60, but never below 1, and
 * places the board. The text unit is the shorter side over 86. For 2370 by 1800, both give 30.
 */
#include "PageLayout.h"

#include <algorithm>

PageLayout LayoutPage(const PravellProgram& program, int right, int bottom)
{
    const int unit = std::max(1, std::min(right / 79, bottom / 60));
    PageLayout page;
    static_cast<BoardLayout&>(page) = PlaceBoard(program, unit, right, bottom, 3, 3);
    page.textUnit = std::min(right, bottom) / 86;
    page.pageBottom = bottom;
    return page;
}
