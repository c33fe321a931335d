// The board's arithmetic: the unit for a client area, the board rectangle, the
// guide and the star, reproduced to the pixel from the worked examples.
#include "BoardArrows.h"
#include "BoardLayout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::pair<int, int>> Nodes(const PravellProgram& program, const BoardLayout& b)
{
    std::vector<std::pair<int, int>> nodes;
    for (int k = 1; k <= program.puzzle.nNodes; ++k)
        nodes.emplace_back(b.m_nNodeX[static_cast<std::size_t>(k)], b.m_nNodeY[static_cast<std::size_t>(k)]);
    return nodes;
}

TEST(BoardLayout, NodeAtTakesPointsStrictlyInsideTheCircle)
{
    const BoardLayout b = LayoutBoard(kPravell4, 10, 800, 600);
    const CPoint c = b.NodeCentre(3);
    const int r = b.NodeRadius();
    ASSERT_EQ(r, 20);
    struct Case
    {
        CPoint point;
        int node;
    };
    const Case cases[] = {
        {c, 3},
        {CPoint(c.x + r - 1, c.y), 3},
        {CPoint(c.x + r, c.y), 0},  // exactly 2u away is off the node
        {CPoint(c.x + 14, c.y + 14), 3},  // 19.8 away
        {CPoint(c.x + 15, c.y + 14), 0},  // 20.5 away
        {CPoint(INT32_MIN, INT32_MIN), 0},  // far away: no overflow
        {CPoint(INT32_MAX, INT32_MAX), 0},
    };
    for (const Case& k : cases)
        EXPECT_EQ(NodeAt(kPravell4, b, k.point), k.node) << k.point.x - c.x << "," << k.point.y - c.y;
    EXPECT_EQ(b.NodeBox(3), CRect(c.x - r, c.y - r, c.x + r, c.y + r));
}

TEST(BoardLayout, WidthTable)
{
    struct Case
    {
        int width, unit;
    };
    for (const Case& c : {Case{640, 8}, Case{641, 10}, Case{800, 10}, Case{801, 12}, Case{1024, 12}, Case{1025, 16},
                          Case{1280, 16}, Case{1281, 20}, Case{100, 8}, Case{4000, 20}})
        EXPECT_EQ(UnitForWidth(c.width), c.unit) << c.width;
}

// The whole board and every guide bar inside the client area, and one pixel
// more of unit would not fit (or the width table allows no more).
void ExpectLargestWholeBoard(const PravellProgram& program, int width, int height, int unit)
{
    const std::string where = std::string(program.name) + " " + std::to_string(width) + "x" + std::to_string(height);
    const BoardLayout b = LayoutBoard(program, unit, width, height);
    // The frame's 2-pixel pen covers one pixel outside the left and top edges.
    EXPECT_GE(b.m_nBoardLeft - 1, 0) << where;
    EXPECT_GE(b.m_nBoardTop - 1, 0) << where;
    EXPECT_LE(b.m_nBoardRight, width) << where;
    EXPECT_LE(b.m_nBoardBottom, height) << where;
    const int half = (b.m_nBarWidth + 1) / 2;  // round caps reach half a pen past each end
    for (int j = 1; j < program.puzzle.nGuideSize; ++j)
    {
        EXPECT_GE(b.BarX(j) - half, 0) << where << " bar " << j;
        EXPECT_LT(b.BarX(j) + half, width) << where << " bar " << j;
    }
    EXPECT_GE(b.m_nBoardTop + unit - half, 0) << where;
    EXPECT_LT(b.m_nBoardTop + 4 * unit + half, height) << where;
    if (unit < UnitForWidth(width))
    {
        EXPECT_FALSE(BoardFits(LayoutBoard(program, unit + 1, width, height), width, height)) << where;
    }
}

TEST(BoardLayout, TheLargestUnitAtWhichTheWholeBoardFits)
{
    // Client areas of common screens: without a window manager the menu bar
    // (19 pixels) takes the top; under a window manager with a 32-pixel
    // panel, the panel, the title bar (19) and the menu bar take 70.
    struct Case
    {
        int screenWidth, screenHeight, bare, panel;  // the units
    };
    for (const Case& c : {Case{1366, 768, 13, 12}, Case{1536, 864, 15, 14}, Case{1440, 900, 16, 15},
                          Case{1600, 900, 16, 15}, Case{1920, 1080, 19, 18}, Case{1920, 1200, 20, 20},
                          Case{2560, 1440, 20, 20}, Case{3840, 2160, 20, 20},
                          // The classic sizes, as the width table had them.
                          Case{800, 600, 10, 9}, Case{1024, 768, 12, 12}, Case{1280, 1024, 16, 16}})
    {
        for (const PravellProgram* program : {&kPravell4, &kPravell6})
        {
            const int w = c.screenWidth, bareHeight = c.screenHeight - 19, panelHeight = c.screenHeight - 70;
            EXPECT_EQ(ChooseUnit(*program, w, bareHeight), c.bare) << program->name << " " << w << "x" << bareHeight;
            EXPECT_EQ(ChooseUnit(*program, w, panelHeight), c.panel) << program->name << " " << w << "x" << panelHeight;
            ExpectLargestWholeBoard(*program, w, bareHeight, c.bare);
            ExpectLargestWholeBoard(*program, w, panelHeight, c.panel);
        }
    }
}

TEST(BoardLayout, NarrowOrShortClientAreas)
{
    struct Case
    {
        int width, height, unit;
    };
    // Just past a step of the width table the board of the table's unit is
    // wider than the client: the unit below fits. The worked examples' areas
    // keep their units. Where not even unit 8 fits, the largest playable
    // table unit (8 when none is).
    for (const Case& c : {Case{641, 1200, 8}, Case{801, 1200, 10}, Case{1025, 1200, 12}, Case{1281, 1200, 16},
                          Case{800, 560, 10}, Case{640, 440, 8}, Case{4000, 1200, 20}, Case{1366, 700, 12},
                          Case{300, 200, 8}, Case{100, 1200, 8}})
        for (const PravellProgram* program : {&kPravell4, &kPravell6})
            EXPECT_EQ(ChooseUnit(*program, c.width, c.height), c.unit)
                << program->name << " " << c.width << "x" << c.height;
    // The table's own unit would have put the guide above the window.
    EXPECT_FALSE(IsPlayable(kPravell4, LayoutBoard(kPravell4, 20, 1366, 700), 1366, 700));
    EXPECT_FALSE(BoardFits(LayoutBoard(kPravell4, 10, 800, 540), 800, 540));
    EXPECT_TRUE(BoardFits(LayoutBoard(kPravell4, 10, 792, 542), 792, 542));
}

// The client areas the frame asks for (un-maximized, and at the least) get
// exactly their unit, and a pixel less either way a smaller one.
TEST(BoardLayout, TheClientSizeForAUnitIsTheSmallestThatGetsIt)
{
    for (const PravellProgram* program : {&kPravell4, &kPravell6})
        for (int u = 8; u <= 20; ++u)
        {
            const CSize size = ClientSizeForUnit(u);
            EXPECT_EQ(ChooseUnit(*program, size.cx, size.cy), u) << program->name << " u = " << u;
            EXPECT_TRUE(BoardFits(LayoutBoard(*program, u, size.cx, size.cy), size.cx, size.cy));
            if (u > 8)
            {
                EXPECT_LT(ChooseUnit(*program, size.cx - 1, size.cy), u) << program->name << " u = " << u;
                EXPECT_LT(ChooseUnit(*program, size.cx, size.cy - 1), u) << program->name << " u = " << u;
            }
        }
}

TEST(BoardLayout, WorkedExampleAtUnit10)
{
    const BoardLayout four = LayoutBoard(kPravell4, 10, 800, 560);
    EXPECT_EQ((std::vector<int>{four.m_nBoardLeft, four.m_nBoardTop, four.m_nBoardRight, four.m_nBoardBottom}),
              (std::vector<int>{5, 10, 795, 550}));
    EXPECT_EQ(four.m_nBarWidth, 14);
    EXPECT_EQ(four.m_nStarDrop, 20);
    EXPECT_EQ(four.m_nNodeX[0], 400);
    EXPECT_EQ(four.m_nNodeY[0], 300);
    EXPECT_EQ(four.m_nGuideOrigin, 265);
    EXPECT_EQ(four.BarX(1), 280);
    EXPECT_EQ(four.BarX(17), 520);
    EXPECT_EQ(four.BarX(9), 400);
    EXPECT_EQ(Nodes(kPravell4, four), (std::vector<std::pair<int, int>>{
                                          {400, 102}, {400, 258}, {442, 300}, {598, 300}, {400, 342}, {400, 498},
                                          {358, 300}, {202, 300}}));
    const std::vector<std::vector<int>> arcs = {
        {376, 36, 664, 324}, {376, 276, 664, 564}, {136, 276, 424, 564}, {136, 36, 424, 324}};
    for (std::size_t i = 0; i < 4; ++i)
    {
        const ArcBox& arc = kPravell4.arcs[i];
        EXPECT_EQ((std::vector<int>{StarCoordinate(400, arc.topLeft.x, 10), StarCoordinate(300, arc.topLeft.y, 10),
                                    StarCoordinate(400, arc.bottomRight.x, 10),
                                    StarCoordinate(300, arc.bottomRight.y, 10)}),
                  arcs[i])
            << "line " << i + 1;
    }

    const BoardLayout six = LayoutBoard(kPravell6, 10, 800, 560);
    EXPECT_EQ(six.m_nGuideOrigin, 122);
    EXPECT_EQ(six.BarX(1), 137);
    EXPECT_EQ(six.BarX(36), 662);
    EXPECT_EQ(six.BarX(19), 407);
    EXPECT_EQ(Nodes(kPravell6, six), (std::vector<std::pair<int, int>>{
                                         {600, 300}, {472, 258}, {400, 219}, {300, 126}, {328, 258}, {328, 341},
                                         {300, 473}, {400, 380}, {472, 341}, {500, 126}, {200, 300}, {500, 473}}));
}

TEST(BoardLayout, WorkedExampleAtUnit8)
{
    const BoardLayout four = LayoutBoard(kPravell4, 8, 640, 440);
    EXPECT_EQ((std::vector<int>{four.m_nBoardLeft, four.m_nBoardTop, four.m_nBoardRight, four.m_nBoardBottom}),
              (std::vector<int>{4, 4, 636, 436}));
    EXPECT_EQ(four.m_nBarWidth, 11);
    EXPECT_EQ(four.m_nGuideOrigin, 212);
    EXPECT_EQ(four.BarX(9), 320);
    EXPECT_EQ(four.m_nNodeX[1], 320);
    EXPECT_EQ(four.m_nNodeY[1], 77);

    const BoardLayout six = LayoutBoard(kPravell6, 8, 640, 440);
    EXPECT_EQ(six.m_nGuideOrigin, 98);
    EXPECT_EQ(six.BarX(19), 326);
    EXPECT_EQ(six.m_nNodeX[4], 240);
    EXPECT_EQ(six.m_nNodeY[4], 97);
}

TEST(BoardLayout, ClientSmallerThanTheBoardGivesNegativeEdges)
{
    const BoardLayout b = LayoutBoard(kPravell4, 8, 600, 430);
    EXPECT_EQ(b.m_nBoardTop, -1);  // (430 - 432) / 2 truncates toward zero
    EXPECT_EQ(b.m_nBoardLeft, -16);
    EXPECT_EQ(b.m_nBoardBottom, 431);
}

TEST(BoardLayout, FractionalOffsetsAreExactForEveryUnit)
{
    // (centre * 100 + hundredths * u) / 100, truncated toward zero, by hand.
    for (int unit : kUnits)
    {
        EXPECT_EQ(StarCoordinate(300, -1980, unit), (30000 - 1980 * unit) / 100);
        EXPECT_EQ(StarCoordinate(300, -415, unit), (30000 - 415 * unit) / 100);
        EXPECT_EQ(StarCoordinate(400, 2640, unit), (40000 + 2640 * unit) / 100);
    }
    // Truncation toward zero, also for negative results.
    EXPECT_EQ(StarCoordinate(0, -415, 10), -41);
    EXPECT_EQ(StarCoordinate(0, 415, 10), 41);
}

}  // namespace
