// The board's arithmetic: the unit for a client area, the board rectangle, the
// guide and the star, reproduced to the pixel from the worked examples.
#include "BoardArrows.h"
#include "BoardLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Reads the pixel positions of nodes 1 to nNodes. Entry 0 is left out because the tests check it
// on its own as the star's centre.
std::vector<std::pair<int, int>> Nodes(const PravellProgram& program, const BoardLayout& b)
{
    std::vector<std::pair<int, int>> nodes;
    for (int k = 1; k <= program.puzzle.nNodes; ++k)
        nodes.emplace_back(b.m_nNodeX[static_cast<std::size_t>(k)], b.m_nNodeY[static_cast<std::size_t>(k)]);
    return nodes;
}

// A height of 1200 never limits the unit, so ChooseUnit must match UnitForWidth for both stars.
// The pairs sit on the table's steps: 640 gives 8 and 641 gives 10, and so on up to 1281 and more,
// which give 20. Widths below the first step, such as 100, stay at 8.
TEST(BoardLayout, UnitFollowsTheWidthTableWhenTheClientIsTallEnough)
{
    struct Case
    {
        int width, unit;
    };
    for (const Case& c : {Case{640, 8}, Case{641, 10}, Case{800, 10}, Case{801, 12}, Case{1024, 12}, Case{1025, 16},
                          Case{1280, 16}, Case{1281, 20}, Case{100, 8}, Case{4000, 20}})
    {
        EXPECT_EQ(UnitForWidth(c.width), c.unit) << c.width;
        for (const PravellProgram* program : {&kPravell4, &kPravell6})
            EXPECT_EQ(ChooseUnit(*program, c.width, 1200), c.unit) << program->name << " at width " << c.width;
    }
}

// Here the height limits the unit. At 1366 by 700 the width table would give 20, but ChooseUnit
// steps down to 12 for both stars.
TEST(BoardLayout, WideShortScreensStepDownToAPlayableUnit)
{
    struct Case
    {
        int width, height, unit;
    };
    for (const Case& c : {Case{1366, 700, 12}, Case{1536, 790, 16}, Case{1920, 1000, 20}, Case{800, 560, 10},
                          Case{640, 440, 8}, Case{1280, 1000, 16}, Case{300, 200, 8}})
    {
        for (const PravellProgram* program : {&kPravell4, &kPravell6})
        {
            const int unit = ChooseUnit(*program, c.width, c.height);
            EXPECT_EQ(unit, c.unit) << program->name << " " << c.width << "x" << c.height;
            const BoardLayout b = LayoutBoard(*program, unit, c.width, c.height);
            // The smallest unit is taken even where the board cannot fit, as 300 by 200 still
            // yields 8. So playability is only required from 640 wide up.
            if (c.width >= 640)
            {
                EXPECT_TRUE(IsPlayable(*program, b, c.width, c.height)) << program->name << " " << c.width;
            }
        }
    }
    // The table's own unit would have put the guide above the window.
    EXPECT_FALSE(IsPlayable(kPravell4, LayoutBoard(kPravell4, 20, 1366, 700), 1366, 700));
}

TEST(BoardLayout, WorkedExampleAtUnit10)
{
    const BoardLayout four = LayoutBoard(kPravell4, 10, 800, 560);
    // At unit 10 the board is 790 by 540, centred in 800 by 560. Its left is (800 - 790) / 2 = 5
    // and its top is (560 - 540) / 2 = 10.
    EXPECT_EQ((std::vector<int>{four.m_nBoardLeft, four.m_nBoardTop, four.m_nBoardRight, four.m_nBoardBottom}),
              (std::vector<int>{5, 10, 795, 550}));
    EXPECT_EQ(four.m_nBarWidth, 14);
    EXPECT_EQ(four.m_nStarDrop, 20);
    EXPECT_EQ(four.m_nNodeX[0], 400);
    // The centre lies on the client's middle column, 400. It sits 20 pixels (the star drop) below
    // the board's middle row 280, which gives 300.
    EXPECT_EQ(four.m_nNodeY[0], 300);
    EXPECT_EQ(four.m_nGuideOrigin, 265);
    // Bars stand 15 pixels apart: bar 1 is at 265 + 15 = 280 and bar 17 at 265 + 17 * 15 = 520.
    // Bar 9 falls on the centre column, 400.
    EXPECT_EQ(four.BarX(1), 280);
    EXPECT_EQ(four.BarX(17), 520);
    EXPECT_EQ(four.BarX(9), 400);
    // Nodes are offset from the centre in truncated hundredths of a unit. Node 1's y, 102, equals
    // StarCoordinate(300, -1980, 10) = (30000 - 19800) / 100.
    EXPECT_EQ(Nodes(kPravell4, four), (std::vector<std::pair<int, int>>{
                                          {400, 102}, {400, 258}, {442, 300}, {598, 300}, {400, 342}, {400, 498},
                                          {358, 300}, {202, 300}}));
    const std::vector<std::vector<int>> arcs = {
        {376, 36, 664, 324}, {376, 276, 664, 564}, {136, 276, 424, 564}, {136, 36, 424, 324}};
    for (std::size_t i = 0; i < 4; ++i)
    {
        const ArcBox& arc = kPravell4.arcs[i];
        // Each corner of line i's arc box, held in hundredths of a unit, is placed around the
        // centre (400, 300) by the same truncating StarCoordinate.
        EXPECT_EQ((std::vector<int>{StarCoordinate(400, arc.topLeft.x, 10), StarCoordinate(300, arc.topLeft.y, 10),
                                    StarCoordinate(400, arc.bottomRight.x, 10),
                                    StarCoordinate(300, arc.bottomRight.y, 10)}),
                  arcs[i])
            << "line " << i + 1;
    }

    const BoardLayout six = LayoutBoard(kPravell6, 10, 800, 560);
    // The six-line guide starts further left but keeps the 15-pixel step: 122 + 36 * 15 = 662 for
    // bar 36.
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
    // At unit 8 the board is 632 by 432, with a 4-pixel margin on every side. Bars are 11 wide and
    // 12 apart, so bar 9 sits at 212 + 9 * 12 = 320.
    EXPECT_EQ((std::vector<int>{four.m_nBoardLeft, four.m_nBoardTop, four.m_nBoardRight, four.m_nBoardBottom}),
              (std::vector<int>{4, 4, 636, 436}));
    EXPECT_EQ(four.m_nBarWidth, 11);
    EXPECT_EQ(four.m_nGuideOrigin, 212);
    EXPECT_EQ(four.BarX(9), 320);
    EXPECT_EQ(four.m_nNodeX[1], 320);
    // The centre's y is the board middle 220 plus a 16-pixel drop, 236. Node 1's y is then (23600
    // - 1980 * 8) / 100 = 77.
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
    // The left edge is (600 - 632) / 2 = -16, so the board is not clamped to the client.
    EXPECT_EQ(b.m_nBoardLeft, -16);
    // The bottom is still the top plus 432, which is one row past the client.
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
    // -41.5 becomes -41 rather than -42, mirroring the positive case.
    EXPECT_EQ(StarCoordinate(0, 415, 10), 41);
}

}  // namespace
