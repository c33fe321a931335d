// The board when the window changes size after the first paint (a window
// resized, tiled, un-maximized, a panel that comes late): laid out again for
// the new client area, the game itself untouched, none of the first paint's
// set-up run again.
#include "AfxTesting.h"
#include "BoardArrows.h"
#include "BoardPoints.h"
#include "ViewFactory.h"
#include "ViewHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The view's layout is the one its client area asks for, to the pixel.
void ExpectLayoutFor(CPravellView& v, int width, int height)
{
    const BoardLayout want = LayoutBoard(v.Program(), ChooseUnit(v.Program(), width, height), width, height);
    const BoardLayout& got = v.Layout();
    EXPECT_EQ(got.m_nUnit, want.m_nUnit);
    EXPECT_EQ(got.m_nBarWidth, want.m_nBarWidth);
    EXPECT_EQ((std::vector<int>{got.m_nBoardLeft, got.m_nBoardTop, got.m_nBoardRight, got.m_nBoardBottom}),
              (std::vector<int>{want.m_nBoardLeft, want.m_nBoardTop, want.m_nBoardRight, want.m_nBoardBottom}));
    EXPECT_EQ(got.m_nGuideOrigin, want.m_nGuideOrigin);
    EXPECT_EQ(got.m_nNodeX, want.m_nNodeX);
    EXPECT_EQ(got.m_nNodeY, want.m_nNodeY);
}

std::vector<int> Letters(const CPravellView& v)
{
    const PuzzleState& s = v.Puzzle();
    return std::vector<int>(s.m_nLetterAt, s.m_nLetterAt + PuzzleState::kSlots);
}

class Resize : public ::testing::TestWithParam<const PravellProgram*>
{
};

TEST_P(Resize, TheBoardIsLaidOutAgainAndTheGameStays)
{
    const PravellProgram& program = *GetParam();
    ViewHarness h(program, 32, 800, 560);
    CPravellView& v = h.View();
    ASSERT_EQ(v.Layout().m_nUnit, 10);
    // Value k on letter k: far from solved, whatever the clock dealt, so the
    // drop below leaves the board playing.
    for (int k = 1; k <= program.puzzle.nNodes; ++k)
        v.Puzzle().m_nValue[k] = k;
    h.Repaint();
    v.Drop(1, 3);
    AfxTestPressKey(&v, 0, VK_TAB);  // shows the mark on node 1
    AfxTestPressKey(&v, 0, 'I');     // and the inspection arrows of its lines
    const std::vector<int> letters = Letters(v);
    const std::string caption = v.Texts().m_strCaption.Str();
    const std::size_t events = h.events.size();
    const int oldLeft = v.Layout().m_nBoardLeft, oldMidY = (v.Layout().m_nBoardTop + v.Layout().m_nBoardBottom) / 2;

    // A window tiled wider and taller: a larger, odd unit.
    AfxTestResizeView(&v, 1366, 749);
    AfxTestPumpMessages();
    ExpectLayoutFor(v, 1366, 749);
    const BoardLayout& b = v.Layout();
    const int u = b.m_nUnit;
    EXPECT_EQ(u, 13);
    const int midY = (b.m_nBoardTop + b.m_nBoardBottom) / 2;
    EXPECT_EQ(h.Pixel(b.m_nBoardLeft - 1, midY), kRed) << "the frame at its new place";
    EXPECT_EQ(h.Pixel(b.m_nBoardRight - 1, midY), kRed);
    EXPECT_EQ(h.Pixel(oldLeft - 1, oldMidY), kWhite) << "and nothing left at the old one";
    // The guide's bars in the new bar width, the star's lines in their colours.
    const int centre = program.puzzle.nCentre, row = b.m_nBoardTop + u + 2;
    int grey = 0;
    for (int x = b.BarX(centre) - b.m_nBarWidth; x <= b.BarX(centre) + b.m_nBarWidth; ++x)
        grey += h.Pixel(x, row) == RGB(92, 92, 92);
    EXPECT_EQ(grey, b.m_nBarWidth);
    for (int line = 1; line <= program.puzzle.nLines; ++line)
    {
        const CPoint p = PointOnLine(program, b, line);
        const int g = program.puzzle.GuideIndex(v.Puzzle().LineSum(line));
        EXPECT_EQ(h.Pixel(p.x, p.y), program.palette[static_cast<std::size_t>(g)]) << "line " << line;
    }
    // The game: the same letters, the mark on node 1 where it now stands, the
    // inspection arrows under their bars; no sound, box or title again.
    EXPECT_EQ(Letters(v), letters);
    ASSERT_FALSE(v.Overlay().empty());
    EXPECT_EQ(v.Overlay().front().centre, NodePoint(b, 1));
    EXPECT_GT(v.Overlay().front().radius, 2 * u);
    for (int slot : v.State().m_nKeyMarks)
    {
        if (slot > 0)
        {
            EXPECT_EQ(h.Pixel(b.BarX(slot), b.m_nBoardTop + 5 * u), kBlack) << "inspection arrow " << slot;
        }
    }
    EXPECT_EQ(h.events.size(), events);
    EXPECT_EQ(v.Texts().m_strCaption.Str(), caption);

    // The mouse plays on the new layout: a drag from node 2 to node 4.
    AfxTestSendMouse(&v, AfxTestMouse::Press, NodePoint(b, 2).x, NodePoint(b, 2).y);
    AfxTestSendMouse(&v, AfxTestMouse::Release, NodePoint(b, 4).x, NodePoint(b, 4).y);
    EXPECT_EQ(v.Puzzle().m_nLetterAt[2], letters[4]);
    EXPECT_EQ(v.Puzzle().m_nLetterAt[4], letters[2]);

    // Solved, then made smaller: the solved display at the new size, no
    // second solved sound, the board still locked.
    SolveByDrop(v);
    ASSERT_EQ(v.State().m_bLocked, 1);
    const int sounds = h.Count("sound", std::to_string(program.solvedSound));
    AfxTestResizeView(&v, 640, 440);
    AfxTestPumpMessages();
    ExpectLayoutFor(v, 640, 440);
    const BoardLayout& small = v.Layout();
    // Inside the star, clear of "OK!": the four-line star's top petal, the
    // six-line star's lower right.
    const int su = small.m_nUnit;
    const CPoint inside = program.puzzle.nNodes == 8
                              ? CPoint(small.m_nNodeX[0], (small.m_nNodeY[1] + small.m_nNodeY[2]) / 2)
                              : CPoint(small.m_nNodeX[0] + 3 * su, small.m_nNodeY[0] + 5 * su);
    EXPECT_EQ(h.Pixel(inside.x, inside.y), kRed) << "the red fill inside the star";
    EXPECT_EQ(h.Pixel(small.m_nNodeX[1], small.m_nNodeY[1] + small.m_nUnit + 2), kWhite) << "node 1's disc";
    EXPECT_EQ(h.Count("sound", std::to_string(program.solvedSound)), sounds);
    EXPECT_EQ(v.State().m_bLocked, 1);
    EXPECT_TRUE(v.Overlay().empty());
}

TEST_P(Resize, AnInspectionArrowHeldThroughAResizeStandsAtTheNewLayout)
{
    const PravellProgram& program = *GetParam();
    ViewHarness h(program, 32, 800, 560);
    CPravellView& v = h.View();
    const CPoint onLine = PointOnLine(program, v.Layout(), 1);
    AfxTestSendMouse(&v, AfxTestMouse::Press, onLine.x, onLine.y);
    const int mark = v.State().m_nGuideMark;
    ASSERT_GT(mark, 0);

    // The button still down while the window grows: the arrow again under
    // the bar it names, at the bar's new place.
    AfxTestResizeView(&v, 1366, 749);
    AfxTestPumpMessages();
    const BoardLayout& b = v.Layout();
    ASSERT_EQ(b.m_nUnit, 13);
    const auto arrowAt = [&](int slot, COLORREF colour) {
        int found = 0;
        for (const ArrowPixel& a : kMarkerArrow)
            found += h.Pixel(b.BarX(slot) + a.dx, b.m_nBoardTop + 5 * b.m_nUnit + a.dy) == colour;
        return found;
    };
    EXPECT_EQ(arrowAt(mark, kBlack), 12) << "the arrow, whole, under bar " << mark;

    // Released off any node: gone, nothing stale left.
    const CPoint release = PointOnLine(program, b, 1);
    AfxTestSendMouse(&v, AfxTestMouse::Release, release.x, release.y);
    EXPECT_EQ(v.State().m_nGuideMark, 0);
    EXPECT_EQ(arrowAt(mark, kWhite), 12);
}

TEST_P(Resize, ASizeThatComesBehindTheWelcomeBoxIsDrawnBeforeTheBoxCloses)
{
    // A desktop panel that comes up after the program asked for its window:
    // the window shrinks while the welcome box waits at the end of the first
    // paint. The board behind the box is drawn again at the final size.
    const PravellProgram& program = *GetParam();
    AfxSetResourceModule(&ResourcesFor(program));
    AfxTestSeams seams;
    seams.sound = [](const void*, std::size_t) {};
    AfxTestKeepShownCopy(true);
    std::unique_ptr<CPravellView> view;
    int boxes = 0;
    COLORREF shownFrame = 0, shownOldFrame = 0;
    BoardLayout atBox;
    const BoardLayout first = LayoutBoard(program, ChooseUnit(program, 1366, 749), 1366, 749);
    seams.messageBox = [&](const CString&, const CString&) {
        ++boxes;
        AfxTestResizeView(view.get(), 1366, 698);
        AfxTestPumpMessages();
        atBox = view->Layout();
        const int midY = (atBox.m_nBoardTop + atBox.m_nBoardBottom) / 2;
        shownFrame = AfxTestShownPixel(view.get(), atBox.m_nBoardLeft - 1, midY);
        shownOldFrame = AfxTestShownPixel(view.get(), first.m_nBoardLeft - 1, midY);
        return IDOK;
    };
    view = NewView(program);
    AfxTestShowView(view.get(), 1366, 749);
    AfxTestPumpMessages();
    EXPECT_EQ(boxes, 1) << "the welcome box, once";
    EXPECT_EQ(first.m_nUnit, 13);
    EXPECT_EQ(atBox.m_nUnit, 12);
    EXPECT_EQ(shownFrame, kRed) << "the board at the new size behind the box";
    EXPECT_EQ(shownOldFrame, kWhite);
    ExpectLayoutFor(*view, 1366, 698);
    view.reset();
    AfxTestKeepShownCopy(false);
}

INSTANTIATE_TEST_SUITE_P(BothStars, Resize, ::testing::Values(&kPravell4, &kPravell6),
                         [](const auto& param) { return std::string(param.param->name); });

}  // namespace
