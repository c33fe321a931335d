// Play on a real view: the press/release/double-click state machine, line
// inspection by colour, and the solved display, at depth 32 and 16.
#include "BoardArrows.h"
#include "BoardPoints.h"
#include "SolvingValues.h"
#include "ViewHarness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Pixel reads are compared with these exact values. Palette colours instead go through h.Nearest,
// which gives what the display depth can show.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Letter k on node k and the given values for letters 1..N, drawn.
void Arrange(CPravellView& v, const std::vector<int>& values)
{
    PuzzleState& s = v.Puzzle();
    for (int k = 1; k <= v.Program().puzzle.nNodes; ++k)
    {
        s.m_nLetterAt[k] = k;
        s.m_nValue[k] = values[static_cast<std::size_t>(k - 1)];
    }
    // The invalidate and message pump repaint the view, so pixel checks see the new values.
    v.Invalidate();
    AfxTestPumpMessages();
}

// Returns the letters on nodes 1 to nNodes. Slot 0 is skipped, so entry i belongs to node i + 1.
std::vector<int> Letters(const CPravellView& v)
{
    return std::vector<int>(v.Puzzle().m_nLetterAt + 1, v.Puzzle().m_nLetterAt + v.Program().puzzle.nNodes + 1);
}

CPoint Node(const CPravellView& v, int k)
{
    return NodePoint(v.Layout(), k);
}

CPoint OnLine(const CPravellView& v, int line)
{
    return PointOnLine(v.Program(), v.Layout(), line);
}

// One mouse event: D press, U release, C double-click; at a named place.
struct Step
{
    char kind;
    const char* where;  // "n3" node 3, "n3+2u" exactly 2u right of node 3, "line2", "bg", "frame"
};

// "bg" is 30 pixels inside the board's bottom-right corner. "frame" is the board's left edge at
// mid height, which the inspection test reads as pure red.
CPoint Where(const CPravellView& v, const std::string& where)
{
    if (where == "bg")
        return CPoint(v.Layout().m_nBoardRight - 30, v.Layout().m_nBoardBottom - 30);
    if (where == "frame")
        return CPoint(v.Layout().m_nBoardLeft, (v.Layout().m_nBoardTop + v.Layout().m_nBoardBottom) / 2);
    if (where.rfind("line", 0) == 0)
        return OnLine(v, std::stoi(where.substr(4)));
    // std::stoi stops at the first non-digit, so "n3+2u" yields node 3.
    const int k = std::stoi(where.substr(1));
    CPoint p = Node(v, k);
    if (where.find("+2u") != std::string::npos)
        p.x += 2 * v.Layout().m_nUnit;
    // "+2u-1" also contains "+2u", so both adjustments apply, giving 2u - 1 to the right.
    if (where.find("+2u-1") != std::string::npos)
        p.x -= 1;
    return p;
}

// Any kind other than 'D' or 'U' is sent as a double-click. Releases pass no button flags.
void Play(CPravellView& v, const std::vector<Step>& steps)
{
    for (const Step& s : steps)
    {
        const CPoint p = Where(v, s.where);
        if (s.kind == 'D')
            v.OnLButtonDown(MK_LBUTTON, p);
        else if (s.kind == 'U')
            v.OnLButtonUp(0, p);
        else
            v.OnLButtonDblClk(MK_LBUTTON, p);
    }
}

// Each case plays a mouse sequence on a freshly arranged board. It then checks the letters against
// the listed swaps and whether an inspection arrow remains. The release node must always be
// cleared.
TEST(PickAndDrop, EventSequences)
{
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::pair<int, int>> swaps;  // the swaps that should have happened, in order
        bool markerLeft;                         // an inspection arrow still on the screen
    };
    const Case cases[] = {
        {"swap", {{'D', "n3"}, {'U', "n5"}}, {{3, 5}}, false},
        {"same node", {{'D', "n3"}, {'U', "n3"}}, {}, false},
        {"release off every node", {{'D', "n3"}, {'U', "bg"}, {'D', "n3"}, {'U', "line1"}}, {}, false},
        {"press off the nodes, release on one", {{'D', "bg"}, {'U', "n5"}}, {}, false},
        {"press on a line, release on a node", {{'D', "line2"}, {'U', "n5"}}, {}, false},
        {"exactly 2u from a centre is off the node", {{'D', "n3+2u"}, {'U', "n5"}}, {}, false},
        {"just inside 2u is on the node", {{'D', "n3+2u-1"}, {'U', "n5"}}, {{3, 5}}, false},
        {"double click on a node", {{'D', "n3"}, {'U', "n3"}, {'C', "n3"}, {'U', "n3"}}, {}, false},
        {"press, release, press within the double-click time",
         {{'D', "n3"}, {'U', "n5"}, {'C', "n3"}, {'U', "n5"}},
         {{3, 5}},
         false},
        {"release whose press came outside the window", {{'U', "n5"}}, {}, false},
        {"a press node survives a release never seen", {{'D', "n3"}, {'U', "n1"}}, {{3, 1}}, false},
        {"a marker survives a release never seen; the next release only removes it",
         {{'D', "line2"}, {'D', "n3"}, {'U', "n5"}},
         {},
         false},
        {"press on a line, release never seen", {{'D', "line2"}}, {}, true},
    };
    // A new harness is built for every case and star, so no state carries from one sequence to the
    // next.
    for (const PravellProgram* program : {&kPravell4, &kPravell6})
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(program->name) + ": " + c.name);
            ViewHarness h(*program);
            CPravellView& v = h.View();
            std::vector<int> values(static_cast<std::size_t>(program->puzzle.nNodes));
            for (std::size_t i = 0; i < values.size(); ++i)
                values[i] = static_cast<int>(i) + 1;
            Arrange(v, values);
            std::vector<int> expected = Letters(v);
            // Swaps are applied in order to the letters before play. Node a is at index a - 1
            // because Letters starts at node 1.
            for (auto [a, b] : c.swaps)
                std::swap(expected[static_cast<std::size_t>(a - 1)], expected[static_cast<std::size_t>(b - 1)]);
            Play(v, c.steps);
            EXPECT_EQ(Letters(v), expected);
            EXPECT_EQ(v.State().m_nGuideMark > 0, c.markerLeft);
            EXPECT_EQ(v.State().m_nReleaseNode, 0);
        }
    }
}

TEST(PickAndDrop, ASwapRedrawsTheLettersAndTheLinesAtOnce)
{
    ViewHarness h(kPravell4);
    CPravellView& v = h.View();
    Arrange(v, {1, 2, 3, 4, 5, 6, 7, 8});  // sums 10, 18, 26, 18
    const CPoint line1 = OnLine(v, 1), line2 = OnLine(v, 2);
    EXPECT_EQ(h.Pixel(line1.x, line1.y), h.Nearest(kPravell4.palette[1]));
    // Nodes 1 and 6 (values 1 and 6): line 1 (1,2,3,4) and line 3 change, line 2 (4,3,5,6) too.
    Play(v, {{'D', "n1"}, {'U', "n6"}});
    EXPECT_EQ(v.Puzzle().LineSum(1), 15);
    EXPECT_EQ(h.Pixel(line1.x, line1.y), h.Nearest(kPravell4.palette[6]));
    EXPECT_EQ(h.Pixel(line2.x, line2.y), h.Nearest(kPravell4.palette[4]));
    // AfxTestShownPixel reads what is on screen, so this proves the drop draws directly instead of
    // waiting for a paint message.
    EXPECT_EQ(AfxTestShownPixel(&v, line1.x, line1.y), h.Nearest(kPravell4.palette[6])) << "shown without a paint";
}

// The view has never been painted and has no harness, so all three handlers must leave the press
// node, the double-click flag and the marker at zero.
TEST(PickAndDrop, PressesBeforeTheFirstPaintAreIgnored)
{
    CPravell4View view;
    view.OnLButtonDown(0, CPoint(0, 0));
    view.OnLButtonDblClk(0, CPoint(0, 0));
    view.OnLButtonUp(0, CPoint(0, 0));
    EXPECT_EQ(view.State().m_nPressNode, 0);
    EXPECT_EQ(view.State().m_bDblClk, 0);
    EXPECT_EQ(view.State().m_nGuideMark, 0);
}

// The parameter is a star program and a colour depth (32 or 16) passed to the harness.
class Inspection : public ::testing::TestWithParam<std::pair<const PravellProgram*, int>>
{
};

TEST_P(Inspection, ArrowUnderTheBarOfThePressedColour)
{
    const PravellProgram& program = *GetParam().first;
    ViewHarness h(program, GetParam().second);
    CPravellView& v = h.View();
    const PuzzleVariant& puzzle = program.puzzle;
    const BoardLayout b = v.Layout();
    const int u = v.Layout().m_nUnit;

    // This presses at p and reads the marked bar. If a bar is marked, it checks the twelve black
    // arrow pixels, 5u below the board top, and a white pixel just outside them on each side.
    // Releasing on node 1 must then clear the mark and whiten the arrow again. With no mark, the
    // area under bar 1 is checked instead.
    auto markAfterPress = [&](CPoint p) {
        v.OnLButtonDown(MK_LBUTTON, p);
        const int mark = v.State().m_nGuideMark;
        if (mark > 0)
        {
            // Exactly the twelve pixels, black, under bar `mark`.
            for (const ArrowPixel& a : kMarkerArrow)
                EXPECT_EQ(h.Pixel(b.BarX(mark) + a.dx, b.m_nBoardTop + 5 * u + a.dy), kBlack);
            EXPECT_EQ(h.Pixel(b.BarX(mark) - 1, b.m_nBoardTop + 5 * u), kWhite);
            EXPECT_EQ(h.Pixel(b.BarX(mark), b.m_nBoardTop + 5 * u + 6), kWhite);
        }
        v.OnLButtonUp(0, Node(v, 1));
        EXPECT_EQ(v.State().m_nGuideMark, 0);
        for (const ArrowPixel& a : kMarkerArrow)
            EXPECT_EQ(h.Pixel(b.BarX(mark > 0 ? mark : 1) + a.dx, b.m_nBoardTop + 5 * u + a.dy), kWhite)
                << "arrow left behind";
        return mark;
    };

    for (int line = 1; line <= puzzle.nLines; ++line)
        EXPECT_EQ(markAfterPress(OnLine(v, line)), puzzle.GuideIndex(v.Puzzle().LineSum(line))) << "line " << line;
    for (int j : {1, puzzle.nCentre, puzzle.nGuideSize - 1})
        EXPECT_EQ(markAfterPress(CPoint(b.BarX(j), b.m_nBoardTop + 2 * u - 3)), j) << "guide bar " << j;
    // Exactly 2u from node 1's centre is off the node, as the event-sequence cases show. The press
    // therefore inspects the rim's colour instead of picking the node.
    const CPoint rim(v.Layout().m_nNodeX[1] + 2 * u, v.Layout().m_nNodeY[1]);
    EXPECT_EQ(markAfterPress(rim), puzzle.nCentre) << "outer half of a rim";
    EXPECT_EQ(markAfterPress(Where(v, "frame")), puzzle.GuideIndex(28) == 21 ? 21 : 10) << "pure red";
    EXPECT_EQ(markAfterPress(Where(v, "bg")), 0) << "white background";
    // This is the same point used as a white disc pixel in the solved test.
    EXPECT_EQ(markAfterPress(CPoint(v.Layout().m_nNodeX[2] - u, v.Layout().m_nNodeY[2] + u + 2)), 0)
        << "inside a circle";
    // A letter: the first black pixel in node 2's cell.
    CPoint ink(-1, -1);
    // This scans node 2's 2u square for the first black pixel. The ink.x < 0 check stops both
    // loops once one is found.
    for (int y = v.Layout().m_nNodeY[2] - u; y < v.Layout().m_nNodeY[2] + u && ink.x < 0; ++y)
        for (int x = v.Layout().m_nNodeX[2] - u; x < v.Layout().m_nNodeX[2] + u && ink.x < 0; ++x)
            if (h.Pixel(x, y) == kBlack)
                ink = CPoint(x, y);
    ASSERT_GE(ink.x, 0);
    // The letter is within 2u of its node: a press there picks the node instead.
    EXPECT_EQ(v.NodeAt(ink), 2);
    EXPECT_EQ(markAfterPress(CPoint(-50, 10000)), 0) << "outside the window";
}

// This yields test names such as the program's name followed by "_depth32".
INSTANTIATE_TEST_SUITE_P(BothStars, Inspection,
                         ::testing::Values(std::pair{&kPravell4, 32}, std::pair{&kPravell4, 16},
                                           std::pair{&kPravell6, 32}, std::pair{&kPravell6, 16}),
                         [](const auto& param) {
                             return std::string(param.param.first->name) + "_depth" +
                                    std::to_string(param.param.second);
                         });

class Solved : public ::testing::TestWithParam<std::pair<const PravellProgram*, int>>
{
};

// The board is set one drop away from solved. Moves that do not solve it must change nothing, and
// the solving drop must lock the board and play the solved sound once. Later drops and inspections
// must then be ignored, and a repaint must restore the display without a second sound.
TEST_P(Solved, RealSwapsSolveTheStarWhichThenStaysSolved)
{
    const PravellProgram& program = *GetParam().first;
    const bool four = &program == &kPravell4;
    ViewHarness h(program, GetParam().second);
    CPravellView& v = h.View();
    const int u = v.Layout().m_nUnit, x0 = v.Layout().m_nNodeX[0], y0 = v.Layout().m_nNodeY[0];
    // Sound events recorded by the harness are counted under this name.
    const char* solvedSound = four ? "130" : "131";

    // The solving values, with the letters of two nodes exchanged: one real drop
    // away from the solution. (Nodes 1 and 6, or 1 and 7, change some line sums.)
    Arrange(v, SolvingValues(program.puzzle));
    const char* other = four ? "n6" : "n7";
    // other + 1 skips the 'n' to give the node number. SwapLetters exchanges the letters directly,
    // without a drop, so DrawStar and TestSolved bring the display and the solved flag up to date.
    v.Puzzle().SwapLetters(1, std::stoi(other + 1));
    v.DrawStar();
    v.Puzzle().TestSolved();
    ASSERT_EQ(v.Puzzle().m_bSolved, 0);
    // Swapping nodes 2 and 3 twice restores the same unsolved arrangement. Neither drop may sound
    // or lock.
    Play(v, {{'D', "n2"}, {'U', "n3"}, {'D', "n2"}, {'U', "n3"}});  // there and back: still unsolved
    EXPECT_EQ(h.Count("sound", solvedSound), 0);
    EXPECT_EQ(v.State().m_bLocked, 0);

    // This drop undoes the earlier exchange and restores the solving arrangement.
    Play(v, {{'D', "n1"}, {'U', other}});
    EXPECT_EQ(v.Puzzle().m_bSolved, 1);
    EXPECT_EQ(v.State().m_bLocked, 1);

    auto checkDisplay = [&](const char* when) {
        SCOPED_TRACE(when);
        const COLORREF red = h.Nearest(RGB(255, 0, 0)), yellow = h.Nearest(RGB(255, 255, 0));
        // Inside the star: red, between "OK!" and the nodes.
        EXPECT_EQ(h.Pixel(x0, y0 + (four ? 3 * u / 2 : 5 * u)), red);
        if (four)
        {
            EXPECT_EQ(h.Pixel(x0, (v.Layout().m_nNodeY[1] + v.Layout().m_nNodeY[2]) / 2), red) << "upper petal";
            EXPECT_EQ(h.Pixel((v.Layout().m_nNodeX[7] + v.Layout().m_nNodeX[8]) / 2, y0), red) << "left petal";
        }
        else
        {
            // The average of nodes 1, 2 and 9 falls inside the six-line star's right point.
            EXPECT_EQ(h.Pixel((v.Layout().m_nNodeX[1] + v.Layout().m_nNodeX[2] + v.Layout().m_nNodeX[9]) / 3, y0), red)
                << "right point";
        }
        // Outside the star: the board's white. No fill leaked.
        EXPECT_EQ(h.Pixel(v.Layout().m_nBoardRight - 20, v.Layout().m_nBoardBottom - 20), kWhite);
        EXPECT_EQ(h.Pixel(v.Layout().m_nBoardLeft + 20, v.Layout().m_nBoardTop + 6 * u), kWhite);
        // Every disc white, with its letter.
        for (int k = 1; k <= program.puzzle.nNodes; ++k)
        {
            // (x - u, y + u + 2) lies inside the disc, below the letter.
            EXPECT_EQ(h.Pixel(v.Layout().m_nNodeX[k] - u, v.Layout().m_nNodeY[k] + u + 2), kWhite) << "node " << k;
            int ink = 0;
            for (int y = v.Layout().m_nNodeY[k] - u; y < v.Layout().m_nNodeY[k] + u; ++y)
                for (int x = v.Layout().m_nNodeX[k] - u; x < v.Layout().m_nNodeX[k] + u; ++x)
                    ink += h.Pixel(x, y) == kBlack;
            // More than u black pixels in the node's 2u square count as a drawn letter.
            EXPECT_GT(ink, u) << "letter of node " << k;
        }
        // "OK!" in yellow inside its cell.
        const int left = four ? x0 - 2 * u : x0 - 7 * u;
        const int top = four ? (10 * y0 - 13 * u) / 10 : y0 - 4 * u;
        const int height = four ? 25 * u / 10 : 8 * u;
        int yellowInk = 0, yellowOutside = 0;
        // The scan covers one height beyond the cell on each side, and more to the right. Any
        // yellow outside the cell counts as a leak.
        for (int y = top - height; y < top + 2 * height; ++y)
            for (int x = left - height; x < left + 4 * height; ++x)
            {
                const bool inCell = y >= top && y < top + height && x >= left && x < left + 3 * height;
                if (h.Pixel(x, y) == yellow)
                    ++(inCell ? yellowInk : yellowOutside);
            }
        EXPECT_GT(yellowInk, height) << "no OK!";
        EXPECT_EQ(yellowOutside, 0) << "OK! outside its cell";
    };
    checkDisplay("after the solving drop");
    EXPECT_EQ(h.Count("sound", solvedSound), 1);

    // Locked: drops and inspections do nothing.
    const std::vector<int> letters = Letters(v);
    // Drops, a press on a line and a double-click all arrive while locked, and none may act.
    Play(v, {{'D', "n2"}, {'U', "n3"}, {'D', "line1"}, {'C', "n2"}, {'U', "n3"}});
    EXPECT_EQ(Letters(v), letters);
    EXPECT_EQ(v.State().m_nGuideMark, 0);

    // A repaint brings the display back, without the sound.
    h.Repaint();
    // The harness repaint must restore the whole solved display.
    checkDisplay("after a repaint");
    EXPECT_EQ(h.Count("sound", solvedSound), 1);
}

// These are the same four combinations and names as the inspection suite.
INSTANTIATE_TEST_SUITE_P(BothStars, Solved,
                         ::testing::Values(std::pair{&kPravell4, 32}, std::pair{&kPravell4, 16},
                                           std::pair{&kPravell6, 32}, std::pair{&kPravell6, 16}),
                         [](const auto& param) {
                             return std::string(param.param.first->name) + "_depth" +
                                    std::to_string(param.param.second);
                         });

}  // namespace
