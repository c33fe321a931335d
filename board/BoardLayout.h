#pragma once

#include "PravellProgram.h"

#include <array>

// Where everything of the board stands: the screen's, from the client area
// and the unit, and the printed page's, from the page. Plain integers, no
// drawing: the view, the mouse handling, the printed page and the tests all
// read the same numbers. The members carry the names the game knows them by.
struct BoardLayout
{
    int m_nUnit = 0;      // u
    int m_nBarWidth = 0;  // w = (3u)/2 - 1
    int m_nBarPitch = 0;  // w + 1 on the screen; the page spaces its bars w + 3
    int m_nBoardLeft = 0, m_nBoardRight = 0, m_nBoardTop = 0, m_nBoardBottom = 0;  // 79u x 54u, centred
    int m_nStarDrop = 0;     // how far the star centre lies below the board's centre
    int m_nGuideOrigin = 0;  // x of guide slot 0; slot j at m_nGuideOrigin + j * pitch
    std::array<int, 17> m_nNodeX{};  // slot 0: the star centre
    std::array<int, 17> m_nNodeY{};

    int BarX(int slot) const { return m_nGuideOrigin + slot * m_nBarPitch; }

    // A node's circle as the drawing, the mouse, the keys and screen readers
    // all take it: its centre, a radius of 2u, and the square around it.
    CPoint NodeCentre(int node) const
    {
        const auto k = static_cast<std::size_t>(node);
        return CPoint(m_nNodeX[k], m_nNodeY[k]);
    }
    int NodeRadius() const { return 2 * m_nUnit; }
    CRect NodeBox(int node) const
    {
        const CPoint c = NodeCentre(node);
        const int r = NodeRadius();
        return CRect(c.x - r, c.y - r, c.x + r, c.y + r);
    }
};

// The centre of the label that writes a line's steps on one of its pieces
// (0 for an arc or a first segment, 1 for a second segment).
CPoint StepLabelCentre(const PravellProgram& program, const BoardLayout& layout, int line, int piece);

// The node whose circle holds the point (strictly inside the radius), or 0.
int NodeAt(const PravellProgram& program, const BoardLayout& layout, CPoint point);

// The units the width table offers, largest last.
inline constexpr std::array<int, 5> kUnits = {8, 10, 12, 16, 20};

// The unit for a client width: 8 up to 640 pixels, 10 to 800, 12 to 1024,
// 16 to 1280, 20 beyond.
int UnitForWidth(int clientWidth);

// The board at unit u, centred in width x height, with the guide bars on a
// pitch of w + barGap centred on it and the star centre starDropUnits units
// below the board's centre. Screen and page differ only in those two numbers.
BoardLayout PlaceBoard(const PravellProgram& program, int unit, int width, int height, int barGap, int starDropUnits);

// The screen's layout at unit u in a client area of width x height.
BoardLayout LayoutBoard(const PravellProgram& program, int unit, int clientWidth, int clientHeight);

// A point on the star at offset (hundredths of u) from (cx, cy): the exact
// value truncated toward zero, whatever the floating-point unit would say.
int StarCoordinate(int centre, int hundredths, int unit);

// True when every node circle, every pixel of the target arrow and every
// place an inspection arrow can appear lies inside the client area: the
// board can then be played even if its frame is clipped.
bool IsPlayable(const PravellProgram& program, const BoardLayout& layout, int clientWidth, int clientHeight);

// True when the whole board, its red frame included, lies inside the client
// area. The frame's two-pixel pen straddles the board's left and top edges
// (one pixel outside them) and runs up to its right and bottom edges.
bool BoardFits(const BoardLayout& layout, int clientWidth, int clientHeight);

// The smallest client area that holds the whole board at unit u, its red
// frame included: ChooseUnit gives it u.
CSize ClientSizeForUnit(int unit);

// The unit for a client area: the largest whole number of pixels, no larger
// than the width table gives, at which the whole board fits; every size the
// board uses follows from the unit, so any unit draws a true board. Where not
// even 8 fits, the largest table unit at which the board can still be played
// (8 when none can).
int ChooseUnit(const PravellProgram& program, int clientWidth, int clientHeight);
