// The board on a real view surface: the worked examples to the pixel at depth
// 32 and 16, the display check, the first paint's title, welcome and sound.
#include "BoardArrows.h"
#include "BoardPoints.h"
#include "CDocTemplate.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "InstructionText.h"
#include "MainFrame.h"
#include "PravellDoc.h"
#include "ProgramResources.h"
#include "ViewHarness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds each program's view on a harness surface of a given colour depth and size, then reads
// pixels back to check that the frame, guide bars, target arrow, node discs, letters and line
// colours sit where LayoutBoard and the palette put them. Pure white and black are compared
// directly, and every other colour after passing through the harness's Nearest. The parameterised
// Board suite pairs both stars with depths 32 and 16 across four window sizes. Separate tests
// drive the first paint through the harness and through a document template, and check the order
// of sound, rejection and welcome boxes, the document title stamped with the first paint's time,
// and the instruction texts.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// One parameter set: the program, the surface's colour depth in bits, and the client width and
// height given to ViewHarness.
struct BoardCase
{
    const PravellProgram* program;
    int depth;
    int width, height;
};

std::string CaseName(const BoardCase& c)
{
    // Gives names such as Pravell4_800x560_depth32, so each instantiated case reports which star,
    // size and depth failed.
    return std::string(c.program->name) + "_" + std::to_string(c.width) + "x" + std::to_string(c.height) + "_depth" +
           std::to_string(c.depth);
}

class Board : public ::testing::TestWithParam<BoardCase>
{
};

TEST_P(Board, FrameGuideAndArrowStandWhereTheLayoutSays)
{
    const BoardCase& c = GetParam();
    ViewHarness h(*c.program, c.depth, c.width, c.height);
    CPravellView& v = h.View();
    // An independent layout computed with the view's own unit; every field compared below must
    // agree with what the view laid out for itself.
    const BoardLayout b = LayoutBoard(*c.program, v.Layout().m_nUnit, c.width, c.height);
    const int u = v.Layout().m_nUnit;
    // The worked examples' units, and odd units where today's screens need them.
    EXPECT_EQ(u, c.width == 800 ? 10 : c.width == 640 ? 8 : c.width == 1366 ? 13 : 19);
    EXPECT_EQ(v.Layout().m_nBoardLeft, b.m_nBoardLeft);
    EXPECT_EQ(v.Layout().m_nBoardTop, b.m_nBoardTop);
    EXPECT_EQ(v.Layout().m_nGuideOrigin, b.m_nGuideOrigin);
    // Runs from index 0 through nNodes inclusive, so entry 0 is compared as well as the real nodes
    // 1..nNodes.
    for (int k = 0; k <= c.program->puzzle.nNodes; ++k)
    {
        EXPECT_EQ(v.Layout().m_nNodeX[k], b.m_nNodeX[static_cast<std::size_t>(k)]);
        EXPECT_EQ(v.Layout().m_nNodeY[k], b.m_nNodeY[static_cast<std::size_t>(k)]);
    }

    // The red frame, two pixels wide, centred on the board's edge.
    const int midY = (b.m_nBoardTop + b.m_nBoardBottom) / 2;
    // The frame's two pixels are the edge column and the one to its left; the columns one further
    // out on either side must be white, so a frame that widens or shifts by a pixel fails.
    EXPECT_EQ(h.Pixel(b.m_nBoardLeft, midY), h.Nearest(RGB(255, 0, 0)));
    EXPECT_EQ(h.Pixel(b.m_nBoardLeft - 1, midY), h.Nearest(RGB(255, 0, 0)));
    EXPECT_EQ(h.Pixel(b.m_nBoardLeft + 1, midY), kWhite);
    EXPECT_EQ(h.Pixel(b.m_nBoardLeft - 2, midY), kWhite);

    // Every bar in its guide colour, from one unit to four below the top.
    const int slots = c.program->puzzle.nGuideSize;
    // Slot 0 is skipped here and checked on its own after the loop; each bar is first sampled 2u -
    // 4 below the board's top.
    for (int j = 1; j < slots; ++j)
    {
        const COLORREF colour = h.Nearest(c.program->palette[static_cast<std::size_t>(j)]);
        EXPECT_EQ(h.Pixel(b.BarX(j), b.m_nBoardTop + 2 * u - 4), colour) << "bar " << j;
        // w pixels of the bar's colour, then a white gap before the next bar.
        // (Sampled above the target arrow's shaft.)
        const int row = b.m_nBoardTop + u + 2;
        int width = 0, white = 0;
        // Counts bar-coloured pixels in a window 2 * m_nBarWidth + 1 wide, centred on BarX(j);
        // exactly m_nBarWidth of them must match, wherever the bar sits within that window.
        for (int x = b.BarX(j) - b.m_nBarWidth; x <= b.BarX(j) + b.m_nBarWidth; ++x)
            width += h.Pixel(x, row) == colour;
        // Between one bar's x and the next bar's x exactly one white pixel is expected: a
        // single-pixel gap.
        for (int x = b.BarX(j); x < b.BarX(j + 1); ++x)
            white += h.Pixel(x, row) == kWhite;
        EXPECT_EQ(width, b.m_nBarWidth) << "bar " << j;
        // The last bar has no next bar, so its gap count is computed but never asserted.
        if (j + 1 < slots)
        {
            EXPECT_EQ(white, 1) << "gap after bar " << j;
        }
        // 5u below the top lies past the bars, which reach only four units down.
        EXPECT_EQ(h.Pixel(b.BarX(j), b.m_nBoardTop + 5 * u), kWhite) << "below bar " << j;
    }
    EXPECT_EQ(h.Pixel(b.BarX(0), b.m_nBoardTop + 2 * u), kWhite) << "slot 0 is never drawn";
    // The target arrow, white in the centre bar.
    const int xc = b.BarX(c.program->puzzle.nCentre);
    // kTargetArrow holds offsets from an anchor at the centre bar's x and 3u below the top; every
    // one of them must be white.
    for (const ArrowPixel& p : kTargetArrow)
        EXPECT_EQ(h.Pixel(xc + p.dx, b.m_nBoardTop + 3 * u + p.dy), kWhite) << p.dx << "," << p.dy;
    // Two grey probes, 10 pixels above the anchor and at (+2, +3), in the same grey as the node
    // rims checked in the next test.
    EXPECT_EQ(h.Pixel(xc, b.m_nBoardTop + 3 * u - 10), h.Nearest(RGB(92, 92, 92)));
    EXPECT_EQ(h.Pixel(xc + 2, b.m_nBoardTop + 3 * u + 3), h.Nearest(RGB(92, 92, 92)));
}

TEST_P(Board, CirclesLettersAndLineColours)
{
    const BoardCase& c = GetParam();
    ViewHarness h(*c.program, c.depth, c.width, c.height);
    CPravellView& v = h.View();
    // n picks the values below: 8 nodes means the four-line star, any other count the six-line
    // star.
    const int u = v.Layout().m_nUnit, n = c.program->puzzle.nNodes;

    // Known values: letter k on node k with value k, except that the six-line
    // star gets a line of sum 42 (line 1) and one of sum 10 (line 5).
    PuzzleState& s = v.Puzzle();
    // Values are indexed by node minus one, so each vector must hold at least n entries.
    const std::vector<int> fourValues = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<int> sixValues = {12, 11, 10, 9, 5, 2, 6, 3, 7, 8, 1, 4};
    const std::vector<int>& values = n == 8 ? fourValues : sixValues;
    for (int k = 1; k <= n; ++k)
    {
        s.m_nLetterAt[k] = k;
        s.m_nValue[k] = values[static_cast<std::size_t>(k - 1)];
    }
    v.DrawStar();
    const std::vector<int> expectedSlots =
        n == 8 ? std::vector<int>{1, 9, 17, 9} : std::vector<int>{35, 15, 21, 17, 3, 23};
    for (int line = 1; line <= c.program->puzzle.nLines; ++line)
    {
        // GuideIndex is checked against the fixed slots before its result chooses the palette
        // colour for the pixel check.
        const int g = c.program->puzzle.GuideIndex(s.LineSum(line));
        EXPECT_EQ(g, expectedSlots[static_cast<std::size_t>(line - 1)]) << "line " << line;
        // A point on the drawn line; the pixel there must take the colour of that line's guide
        // slot.
        const CPoint p = PointOnLine(v.Program(), v.Layout(), line);
        EXPECT_EQ(h.Pixel(p.x, p.y), h.Nearest(c.program->palette[static_cast<std::size_t>(g)])) << "line " << line;
    }

    for (int k = 1; k <= n; ++k)
    {
        // Node centres come from the view's layout, which the first test proves equal to
        // LayoutBoard.
        const int x = v.Layout().m_nNodeX[k], y = v.Layout().m_nNodeY[k];
        // A white disc of radius 2u with a grey rim straddling the radius.
        EXPECT_EQ(h.Pixel(x + 2 * u, y), h.Nearest(RGB(92, 92, 92))) << "node " << k;
        EXPECT_EQ(h.Pixel(x, y - 2 * u), h.Nearest(RGB(92, 92, 92))) << "node " << k;
        EXPECT_EQ(h.Pixel(x - u, y + u + 2), kWhite) << "inside node " << k;
        // The letter's ink stays in its cell, 2u high from (x - u/2, y - u).
        int inkTop = 1 << 20, inkBottom = -1, inkLeft = 1 << 20;
        // Scans the square just inside the rim, two pixels in at the top and left and one at the
        // bottom and right, so the grey rim itself is never counted as ink.
        for (int py = y - 2 * u + 2; py < y + 2 * u - 1; ++py)
            for (int px = x - 2 * u + 2; px < x + 2 * u - 1; ++px)
                if (h.Pixel(px, py) == kBlack)
                {
                    inkTop = std::min(inkTop, py);
                    inkBottom = std::max(inkBottom, py);
                    inkLeft = std::min(inkLeft, px);
                }
        EXPECT_GE(inkTop, y - u) << "node " << k;
        EXPECT_LT(inkBottom, y + u) << "node " << k;
        EXPECT_GE(inkLeft, x - u / 2) << "node " << k;
        // Ink taller than half a unit is required, so a node left without its letter fails here
        // rather than passing the bounds checks vacuously.
        EXPECT_GT(inkBottom - inkTop, u / 2) << "node " << k << " has no letter";
    }
}

// Both stars at both depths for 800x560 and 640x440; at 1366x749 and 1920x1061 each star meets
// each depth once across the two sizes.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, Board,
                         ::testing::Values(BoardCase{&kPravell4, 32, 800, 560}, BoardCase{&kPravell4, 16, 800, 560},
                                           BoardCase{&kPravell6, 32, 800, 560}, BoardCase{&kPravell6, 16, 800, 560},
                                           BoardCase{&kPravell4, 32, 640, 440}, BoardCase{&kPravell4, 16, 640, 440},
                                           BoardCase{&kPravell6, 32, 640, 440}, BoardCase{&kPravell6, 16, 640, 440},
                                           BoardCase{&kPravell4, 32, 1366, 749}, BoardCase{&kPravell6, 16, 1366, 749},
                                           BoardCase{&kPravell4, 16, 1920, 1061}, BoardCase{&kPravell6, 32, 1920, 1061}),
                         [](const auto& param) { return CaseName(param.param); });

TEST(FirstPaint, DisplayCheckWelcomeAndStartSound)
{
    struct Case
    {
        const PravellProgram* program;
        int depth;
        bool rejected;
        bool welcome;
        const char* sound;
    };
    // Depth 8 is the rejected case for both programs; the four-line star then shows no welcome,
    // while the six-line star still does. Each program has its own start sound, expected exactly
    // once.
    for (const Case& c : {Case{&kPravell4, 32, false, true, "131"}, Case{&kPravell4, 16, false, true, "131"},
                          Case{&kPravell6, 32, false, true, "101"}, Case{&kPravell6, 16, false, true, "101"},
                          Case{&kPravell4, 8, true, false, "131"}, Case{&kPravell6, 8, true, true, "101"}})
    {
        SCOPED_TRACE(std::string(c.program->name) + " at depth " + std::to_string(c.depth));
        ViewHarness h(*c.program, c.depth);
        CPravellView& v = h.View();
        const std::string welcome = v.Texts().m_strWelcome.Str();
        // Counts message boxes whose text is the view's rejection message; any count above zero
        // counts as rejected.
        const int rejections = h.Count("box", CPravellView::kDisplayRejected);
        EXPECT_EQ(v.State().m_bDisplayRejected, c.rejected ? 1 : 0);
        EXPECT_EQ(rejections > 0, c.rejected);
        EXPECT_EQ(h.Count("box", welcome), c.welcome ? 1 : 0);
        EXPECT_EQ(h.Count("sound", c.sound), 1);
        // events records every sound and box in order, so front and back show what came first and
        // last.
        ASSERT_FALSE(h.events.empty());
        EXPECT_EQ(h.events.front().kind, "sound") << "the start sound comes first";
        if (c.welcome)
        {
            EXPECT_EQ(h.events.back().text, welcome) << "the welcome comes last, after any rejection";
            EXPECT_EQ(h.events.back().frameShown, h.Nearest(RGB(255, 0, 0))) << "and over the drawn board";
        }
        // The board was drawn once, rejection or not.
        EXPECT_EQ(h.Pixel(v.Layout().m_nBoardLeft, 200), h.Nearest(RGB(255, 0, 0)));

        // A later paint: the message alone on a rejected display, the board otherwise.
        h.events.clear();
        // A second paint on the same view: none of the first paint's one-time events may come
        // back.
        h.Repaint();
        EXPECT_EQ(h.Count("box", CPravellView::kDisplayRejected), c.rejected ? 1 : 0);
        EXPECT_EQ(h.Count("box", welcome), 0);
        EXPECT_EQ(h.Count("sound", c.sound), 0);
        EXPECT_EQ(h.Pixel(v.Layout().m_nBoardLeft, 200), c.rejected ? kWhite : h.Nearest(RGB(255, 0, 0)));
        // A rejected display shows exactly one event on a later paint, the rejection box; any
        // other display shows none.
        EXPECT_EQ(h.events.size(), c.rejected ? 1u : 0u) << "dismissing the message caused another paint";
    }
}

TEST(FirstPaint, TitleCarriesTheTimeAndTheCaptionFollows)
{
    // The view's texts come from the six-line star's resources, so the welcome and the caption
    // belong to that program.
    AfxSetResourceModule(&kPravell6Resources);
    std::vector<std::string> boxes;
    AfxTestSeams seams;
    // Each box is recorded as its caption, ": " and the first 20 characters of its text, and is
    // answered with 1. "Welcome to Pravell6." is exactly 20 characters long, which the last check
    // relies on.
    seams.messageBox = [&](const CString& text, const CString& caption) {
        boxes.push_back(caption.Str() + ": " + text.Str().substr(0, 20));
        return 1;
    };
    // Ties the six-line document, the main frame and the six-line view together, so the title goes
    // through the same document-and-frame path as in the application.
    CSingleDocTemplate tmpl(128, CPravell6Doc::GetThisClass(), CMainFrame::GetThisClass(),
                            CPravell6View::GetThisClass());
    // No file path: a new untitled document, which is why the frame reads "Untitled - Pravell6"
    // before any paint.
    ASSERT_NE(tmpl.OpenDocumentFile(nullptr, FALSE), nullptr);
    CFrameWnd* frame = tmpl.GetFrame();
    EXPECT_EQ(frame->GetWindowText(), "Untitled - Pravell6") << "until the first paint";
    // Showing the frame and then UpdateWindow forces the first paint, which titles the document.
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    frame->UpdateWindow();
    auto* view = dynamic_cast<CPravellView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    // The title must start with the program name, hold the first paint's time in %c format and end
    // in " of", and the caption text must match it exactly.
    const std::string title = tmpl.GetDocument()->GetTitle().Str();
    EXPECT_EQ(title, view->Texts().m_strCaption.Str());
    EXPECT_EQ(title.rfind("Pravell6", 0), 0u) << title;
    EXPECT_NE(title.find(view->Texts().m_timeFirstPaint.Format("%c").Str()), std::string::npos) << title;
    EXPECT_EQ(title.substr(title.size() - 3), " of");
    EXPECT_EQ(frame->GetWindowText(), CString(title + " - Pravell6"));
    EXPECT_EQ(boxes.size(), 1u) << "the welcome text, once";
    EXPECT_EQ(boxes.front(), "Pravell6: Welcome to Pravell6.") << "captioned with the application title";

    // Later paints do not title the document again.
    tmpl.GetDocument()->SetTitle("Untitled");
    view->Invalidate();
    AfxTestPumpMessages();
    EXPECT_EQ(frame->GetWindowText(), "Untitled - Pravell6");
    EXPECT_EQ(boxes.size(), 1u);
    tmpl.CloseAll();
}

TEST(InstructionText, LinesAndWelcome)
{
    struct Case
    {
        const PravellProgram* program;
        int lineFeeds;
        const char* lastWelcomeLine;
        const char* firstLine;
    };
    // The welcome texts differ per program: 21 line feeds for the four-line star, 18 for the
    // six-line star; the first line is checked up to its first line feed and the last one after
    // its final line feed.
    for (const Case& c :
         {Case{&kPravell4, 21, "Works.", "Welcome to Pravell4. In this puzzle the object is to turn all the lines"},
          Case{&kPravell6, 18, "played the same way but is easier.",
               "Welcome to Pravell6. In this puzzle the object is to turn all the lines"}})
    {
        ViewHarness h(*c.program);
        const CPravellView& v = h.View();
        const std::string welcome = v.Texts().m_strWelcome.Str();
        EXPECT_EQ(std::count(welcome.begin(), welcome.end(), '\n'), c.lineFeeds);
        EXPECT_EQ(welcome.substr(welcome.rfind('\n') + 1), c.lastWelcomeLine);
        EXPECT_EQ(welcome.substr(0, welcome.find('\n')), c.firstLine);
        // 25 instruction lines are filled and entries 26 to 50 stay empty, so m_strLine must hold
        // at least 50 entries.
        EXPECT_EQ(v.Texts().m_nLineCount, 25);
        EXPECT_EQ(v.Texts().m_strLine[3], "along the top of your sreen is a color guide. It shows you how far or");
        for (int i = 0; i < 25; ++i)
            EXPECT_FALSE(v.Texts().m_strLine[i].IsEmpty()) << "line " << i + 1;
        for (int i = 25; i < 50; ++i)
            EXPECT_TRUE(v.Texts().m_strLine[i].IsEmpty());
        // Entry 0 is "?"; entries 1..nNodes hold the letters, ending at H for 8 nodes and L for
        // 12, and the entry after the last node is empty.
        EXPECT_EQ(v.Texts().m_strLetter[0], "?");
        EXPECT_EQ(v.Texts().m_strLetter[c.program->puzzle.nNodes], c.program == &kPravell4 ? "H" : "L");
        EXPECT_TRUE(v.Texts().m_strLetter[c.program->puzzle.nNodes + 1].IsEmpty());
    }
}

}  // namespace
