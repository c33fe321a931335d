#pragma once

#include "PravellProgram.h"

#include <array>

// Where everything of the board stands for a given size unit and client area.
// Plain integers, no drawing: the view, the mouse handling, the printed page
// and the tests all read the same numbers.
struct BoardLayout
{
    int unit = 0;         // u
    int barWidth = 0;     // w = (3u)/2 - 1
    int left = 0, top = 0, right = 0, bottom = 0;  // the board, 79u x 54u, centred
    int starDrop = 0;     // 2u
    int guideOrigin = 0;  // x of guide slot 0; slot j at guideOrigin + j(w + 1)
    std::array<int, 17> nodeX{};  // slot 0: the star centre
    std::array<int, 17> nodeY{};

    int BarX(int slot) const { return guideOrigin + slot * (barWidth + 1); }
};

// The units the width table offers, largest last.
inline constexpr std::array<int, 5> kUnits = {8, 10, 12, 16, 20};

// The unit for a client width: 8 up to 640 pixels, 10 to 800, 12 to 1024,
// 16 to 1280, 20 beyond.
int UnitForWidth(int clientWidth);

// The layout at unit u in a client area of width x height.
BoardLayout LayoutBoard(const PravellProgram& program, int unit, int clientWidth, int clientHeight);

// Fills the guide origin and the node centres from the unit and the board
// rectangle alone: every paint does this again and gets the same numbers.
void PlaceGuideAndStar(const PravellProgram& program, BoardLayout& layout);

// A point on the star at offset (hundredths of u) from (cx, cy): the exact
// value truncated toward zero, whatever the floating-point unit would say.
int StarCoordinate(int centre, int hundredths, int unit);

// True when every node circle, every pixel of the target arrow and every
// place an inspection arrow can appear lies inside the client area: the
// board can then be played even if its frame is clipped.
bool IsPlayable(const PravellProgram& program, const BoardLayout& layout, int clientWidth, int clientHeight);

// The unit from the width table, stepped down to the largest table unit whose
// layout is playable when the table's choice is not (8 when none is). On the
// wide, short screens of today the table alone would put the guide above the
// window and the bottom nodes below it.
int ChooseUnit(const PravellProgram& program, int clientWidth, int clientHeight);
