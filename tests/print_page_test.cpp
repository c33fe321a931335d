// The printed page: its metrics from the page rectangle, the text page and the
// picture page to the pixel on the worked examples, and the page pens.
#include "BoardArrows.h"
#include "CDocTemplate.h"
#include "CDocument.h"
#include "CPrintInfo.h"
#include "MainFrame.h"
#include "PageLayout.h"
#include "PravellDoc.h"
#include "ProgramResources.h"
#include "ViewHarness.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(92, 92, 92);

TEST(PageLayout, WorkedExamples)
{
    const PageLayout four = LayoutPage(kPravell4, 6400, 4900);
    EXPECT_EQ(four.textUnit, 56);
    EXPECT_EQ(four.unit, 81);
    EXPECT_EQ((std::vector<int>{four.left, four.top, four.right, four.bottom}), (std::vector<int>{0, 263, 6399, 4637}));
    EXPECT_EQ(four.barWidth, 120);
    EXPECT_EQ(four.guideOrigin, 2092);
    EXPECT_EQ(four.BarX(1), 2215);
    EXPECT_EQ(four.BarX(2) - four.BarX(1), 123);
    EXPECT_EQ(four.BarX(9), 3199);
    EXPECT_EQ(four.BarX(17), 4183);
    EXPECT_EQ(four.nodeX[0], 3199);
    EXPECT_EQ(four.nodeY[0], 2693);
    EXPECT_EQ(four.nodeX[1], 3199);
    EXPECT_EQ(four.nodeY[1], 1089);

    const PageLayout six = LayoutPage(kPravell6, 6400, 4900);
    EXPECT_EQ(six.BarX(1), 1047);
    EXPECT_EQ(six.BarX(19), 3261);
    EXPECT_EQ(six.BarX(36), 1047 + 35 * 123);

    const PageLayout upright = LayoutPage(kPravell4, 4900, 6400);
    EXPECT_EQ(upright.textUnit, 56);
    EXPECT_EQ(upright.unit, 62);
    EXPECT_EQ(upright.top, 1526);
}

TEST(PageLayout, HeadingStaysOnFlatPaper)
{
    // A4 landscape at 600 dpi, and a few flatter and taller pages.
    for (auto [right, bottom] : {std::pair{7016, 4961}, std::pair{6600, 5100}, std::pair{9000, 3000},
                                 std::pair{4961, 7016}, std::pair{640, 480}})
    {
        const PageLayout p = LayoutPage(kPravell4, right, bottom);
        EXPECT_GE(p.top - 3 * p.unit, 0) << right << "x" << bottom;
        EXPECT_LE(p.right, right);
        EXPECT_LE(p.bottom, bottom);
    }
    // The width alone would put A4 landscape's heading above the paper.
    const int widthUnit = 7016 / 79;
    EXPECT_LT((4961 - 54 * widthUnit) / 2 - 3 * widthUnit, 0);
}

// A view with a document titled as given, laid out on an 800 x 560 screen.
struct PrintedView
{
    PrintedView(const PravellProgram& program, int depth = 32)
        : harness(program, depth)
    {
    }
    CPravellView& View() { return harness.View(); }
    ViewHarness harness;
};

void Solve(CPravellView& v)
{
    const bool four = &v.Program() == &kPravell4;
    const std::vector<int> values =
        four ? std::vector<int>{1, 4, 5, 8, 2, 3, 6, 7} : std::vector<int>{1, 2, 11, 12, 3, 5, 6, 10, 9, 8, 4, 7};
    for (int k = 1; k <= v.Program().puzzle.nNodes; ++k)
    {
        v.Puzzle().m_nLetterAt[k] = k;
        v.Puzzle().m_nValue[k] = values[static_cast<std::size_t>(k - 1)];
    }
    v.Puzzle().TestSolved();
    v.m_bLocked = 1;
    v.m_bSolvedSoundPlayed = 1;
}

struct Page
{
    Page(CPravellView& view, int right, int bottom, int depth = 32)
        : dc(right, bottom, depth, 600, true)
    {
        info.m_rectDraw = CRect(0, 0, right, bottom);
        dc.SetTextTrace(&texts);
        view.OnPrint(&dc, &info);
    }
    const CDC::TextRecord* Find(const std::string& text) const
    {
        for (const auto& t : texts)
            if (t.text.Str() == text)
                return &t;
        return nullptr;
    }
    CSurfaceDC dc;
    CPrintInfo info;
    std::vector<CDC::TextRecord> texts;
};

TEST(PrintedPage, TextPageWhileUnsolved)
{
    for (const PravellProgram* program : {&kPravell4, &kPravell6})
    {
        ViewHarness h(*program);
        CPravellView& v = h.View();
        // Without a document the heading is empty; the lines stand where they should.
        Page page(v, 6400, 4900);
        ASSERT_EQ(page.texts.size(), 26u);
        EXPECT_EQ(page.texts[0].y, 112) << "heading at 2t";
        EXPECT_EQ(page.texts[1].y, 280) << "line 1 at 5t";
        EXPECT_EQ(page.texts[25].y, 2968) << "line 25 at 53t";
        EXPECT_EQ(page.texts[1].text, v.m_strLine[0]);
        const int c1 = page.dc.GetTextExtent(v.m_strLine[0]).cx;
        EXPECT_EQ(page.texts[1].x, (6400 - c1) / 2) << "line 1 centred";
        for (std::size_t i = 2; i < 26; ++i)
            EXPECT_EQ(page.texts[i].x, page.texts[1].x) << "line " << i;
        // Nothing but text: no frame, no guide.
        EXPECT_EQ(page.dc.GetPixel(0, 3000), kWhite);
        EXPECT_EQ(page.dc.GetPixel(2215, 263 + 2 * 81), kWhite);

        // Upright paper keeps the text unit: the same heights.
        Page upright(v, 4900, 6400);
        EXPECT_EQ(upright.texts[1].y, 280);
        EXPECT_EQ(upright.texts[25].y, 2968);
    }
}

TEST(PrintedPage, HeadingIsTheTitleLessItsLastThreeCharacters)
{
    AfxSetResourceModule(&kPravell4Resources);
    AfxSetMessageBoxHook([](const CString&, const CString&) { return 1; });
    CSingleDocTemplate tmpl(128, CPravell4Doc::GetThisClass(), CMainFrame::GetThisClass(), CPravell4View::GetThisClass());
    tmpl.OpenDocumentFile(nullptr, FALSE);
    auto* view = dynamic_cast<CPravellView*>(tmpl.GetFrame()->GetActiveView());
    for (auto [title, heading] : {std::pair{"Untitled", "Untit"}, std::pair{"abc", ""}, std::pair{"ab", ""},
                                  std::pair{"notes.txt", "notes."}})
    {
        tmpl.GetDocument()->SetTitle(title);
        Page page(*view, 6400, 4900);
        EXPECT_EQ(page.texts[0].text, heading) << title;
    }
    tmpl.CloseAll();
    AfxSetMessageBoxHook({});
}

class PicturePage : public ::testing::TestWithParam<int>
{
};

TEST_P(PicturePage, WorkedExampleOnceSolved)
{
    for (const PravellProgram* program : {&kPravell4, &kPravell6})
    {
        SCOPED_TRACE(program->name);
        const bool four = program == &kPravell4;
        // The screen's depth must not matter to the page.
        ViewHarness h(*program, GetParam());
        CPravellView& v = h.View();
        Solve(v);
        Page page(v, 6400, 4900);
        const PageLayout p = LayoutPage(*program, 6400, 4900);
        CDC& dc = page.dc;

        ASSERT_FALSE(page.texts.empty());
        EXPECT_EQ(page.texts[0].y, 20) << "heading at T - 3u";
        const CDC::TextRecord* ok = page.Find("OK!");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->x, four ? 3037 : 2632);
        EXPECT_EQ(ok->y, four ? 2587 : 2369);
        EXPECT_EQ(ok->fontHeight, four ? 202 : 648);

        // The frame, 6 pixels of red centred on the board's edge.
        EXPECT_EQ(dc.GetPixel(p.left + 1, 3000), RGB(255, 0, 0));
        EXPECT_EQ(dc.GetPixel(p.left + 4, 3000), kWhite);
        // Bars on a pitch of w + 3, each w wide, in the guide's true colours.
        for (int k = 1; k < program->puzzle.nGuideSize; ++k)
        {
            int width = 0;
            for (int x = p.BarX(k) - 130; x < p.BarX(k) + 130; ++x)
                width += dc.GetPixel(x, p.top + 2 * p.unit) == program->palette[static_cast<std::size_t>(k)];
            EXPECT_EQ(width, 120) << "bar " << k;
        }
        // The target arrow in device pixels on bar C.
        const int xc = p.BarX(program->puzzle.nCentre);
        for (const ArrowPixel& a : kTargetArrow)
            EXPECT_EQ(dc.GetPixel(xc + a.dx, p.top + 3 * p.unit + a.dy), kWhite);
        EXPECT_EQ(dc.GetPixel(xc, p.top + 3 * p.unit - 10), kGrey);
        // Node discs: grey 6-pixel rims, white inside; node 1 where the example says.
        for (int k = 1; k <= program->puzzle.nNodes; ++k)
        {
            const int x = p.nodeX[static_cast<std::size_t>(k)], y = p.nodeY[static_cast<std::size_t>(k)];
            EXPECT_EQ(dc.GetPixel(x + 2 * p.unit, y), kGrey) << "node " << k;
            EXPECT_EQ(dc.GetPixel(x - p.unit, y + p.unit + 5), kWhite) << "node " << k;
        }
        // The fill: red around the centre, never outside the star.
        EXPECT_EQ(dc.GetPixel(p.nodeX[0], p.nodeY[0] + (four ? 3 * p.unit / 2 : 5 * p.unit)), RGB(255, 0, 0));
        EXPECT_EQ(dc.GetPixel(p.left + 100, p.bottom - 100), kWhite);
        EXPECT_EQ(dc.GetPixel(p.right - 100, p.top + 6 * p.unit), kWhite);
        // Drawing a page changes no game state and no screen layout.
        EXPECT_EQ(v.m_nUnit, 10);
        EXPECT_EQ(v.m_bLocked, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenDepths, PicturePage, ::testing::Values(32, 16),
                         [](const auto& param) { return "Depth" + std::to_string(param.param); });

TEST(PrintedPage, PagePensKeepTheFirstPagesWidth)
{
    ViewHarness h(kPravell4);
    CPravellView& v = h.View();
    Solve(v);
    { Page first(v, 6400, 4900); }
    Page second(v, 4900, 6400);  // u = 62 would give w = 92
    const PageLayout p = LayoutPage(kPravell4, 4900, 6400);
    ASSERT_EQ(p.barWidth, 92);
    // Bar 1's left half shows whole: 60 pixels of the first page's pen, not 46.
    EXPECT_EQ(second.dc.GetPixel(p.BarX(1) - 60, p.top + 2 * p.unit), kPravell4.palette[1]);
    EXPECT_EQ(second.dc.GetPixel(p.BarX(1) - 61, p.top + 2 * p.unit), kWhite);
}

}  // namespace
