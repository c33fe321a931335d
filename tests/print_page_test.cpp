// The printed page: its metrics from the page rectangle, the text page and the
// picture page to the pixel on the worked examples, and the page pens.
#include "BoardArrows.h"
#include "BoardPoints.h"
#include "CDocTemplate.h"
#include "CDocument.h"
#include "CPrintInfo.h"
#include "MainFrame.h"
#include "PageLayout.h"
#include "PravellDoc.h"
#include "ProgramResources.h"
#include "ViewFactory.h"
#include "ViewHarness.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(92, 92, 92);

TEST(PageLayout, WorkedExamples)
{
    const PageLayout four = LayoutPage(kPravell4, 6400, 4900);
    EXPECT_EQ(four.textUnit, 56);
    EXPECT_EQ(four.m_nUnit, 81);
    EXPECT_EQ((std::vector<int>{four.m_nBoardLeft, four.m_nBoardTop, four.m_nBoardRight, four.m_nBoardBottom}),
              (std::vector<int>{0, 263, 6399, 4637}));
    EXPECT_EQ(four.m_nBarWidth, 120);
    EXPECT_EQ(four.m_nGuideOrigin, 2092);
    EXPECT_EQ(four.BarX(1), 2215);
    EXPECT_EQ(four.BarX(2) - four.BarX(1), 123);
    EXPECT_EQ(four.BarX(9), 3199);
    EXPECT_EQ(four.BarX(17), 4183);
    EXPECT_EQ(four.m_nNodeX[0], 3199);
    EXPECT_EQ(four.m_nNodeY[0], 2693);
    EXPECT_EQ(four.m_nNodeX[1], 3199);
    EXPECT_EQ(four.m_nNodeY[1], 1089);

    const PageLayout six = LayoutPage(kPravell6, 6400, 4900);
    EXPECT_EQ(six.BarX(1), 1047);
    EXPECT_EQ(six.BarX(19), 3261);
    EXPECT_EQ(six.BarX(36), 1047 + 35 * 123);

    const PageLayout upright = LayoutPage(kPravell4, 4900, 6400);
    EXPECT_EQ(upright.textUnit, 56);
    EXPECT_EQ(upright.m_nUnit, 62);
    EXPECT_EQ(upright.m_nBoardTop, 1526);
}

TEST(PageLayout, HeadingStaysOnFlatPaper)
{
    // A4 landscape at 600 dpi, and a few flatter and taller pages.
    for (auto [right, bottom] : {std::pair{7016, 4961}, std::pair{6600, 5100}, std::pair{9000, 3000},
                                 std::pair{4961, 7016}, std::pair{640, 480}})
    {
        const PageLayout p = LayoutPage(kPravell4, right, bottom);
        EXPECT_GE(p.m_nBoardTop - 3 * p.m_nUnit, 0) << right << "x" << bottom;
        EXPECT_LE(p.m_nBoardRight, right);
        EXPECT_LE(p.m_nBoardBottom, bottom);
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

struct Page
{
    Page(CPravellView& view, int right, int bottom, int depth = 32)
        : dc(right, bottom, depth, 600, true)
    {
        info.m_rectDraw = CRect(0, 0, right, bottom);
        view.OnPrint(&dc, &info);
    }
    const AfxTextRecord* Find(const std::string& text) const
    {
        for (const auto& t : texts)
            if (t.text.Str() == text)
                return &t;
        return nullptr;
    }
    CTracingDC dc;
    CPrintInfo info;
    const std::vector<AfxTextRecord>& texts = dc.texts;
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
        EXPECT_EQ(page.texts[1].text, v.Texts().m_strLine[0]);
        const int c1 = page.dc.GetTextExtent(v.Texts().m_strLine[0]).cx;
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
    AfxTestSeams seams;
    seams.messageBox = [](const CString&, const CString&) { return 1; };
    CSingleDocTemplate tmpl(128, CPravell4Doc::GetThisClass(), CMainFrame::GetThisClass(),
                            CPravell4View::GetThisClass());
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
        SolveByDrop(v);
        Page page(v, 6400, 4900);
        const PageLayout p = LayoutPage(*program, 6400, 4900);
        CDC& dc = page.dc;

        ASSERT_FALSE(page.texts.empty());
        EXPECT_EQ(page.texts[0].y, 20) << "heading at T - 3u";
        const AfxTextRecord* ok = page.Find("OK!");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->x, four ? 3037 : 2632);
        EXPECT_EQ(ok->y, four ? 2587 : 2369);
        EXPECT_EQ(ok->fontHeight, four ? 202 : 648);

        // The frame, 6 pixels of red centred on the board's edge.
        EXPECT_EQ(dc.GetPixel(p.m_nBoardLeft + 1, 3000), RGB(255, 0, 0));
        EXPECT_EQ(dc.GetPixel(p.m_nBoardLeft + 4, 3000), kWhite);
        // Bars on a pitch of w + 3, each w wide, in the guide's true colours.
        for (int k = 1; k < program->puzzle.nGuideSize; ++k)
        {
            int width = 0;
            for (int x = p.BarX(k) - 130; x < p.BarX(k) + 130; ++x)
                width += dc.GetPixel(x, p.m_nBoardTop + 2 * p.m_nUnit) == program->palette[static_cast<std::size_t>(k)];
            EXPECT_EQ(width, 120) << "bar " << k;
        }
        // The target arrow in device pixels on bar C.
        const int xc = p.BarX(program->puzzle.nCentre);
        for (const ArrowPixel& a : kTargetArrow)
            EXPECT_EQ(dc.GetPixel(xc + a.dx, p.m_nBoardTop + 3 * p.m_nUnit + a.dy), kWhite);
        EXPECT_EQ(dc.GetPixel(xc, p.m_nBoardTop + 3 * p.m_nUnit - 10), kGrey);
        // Node discs: grey 6-pixel rims, white inside; node 1 where the example says.
        for (int k = 1; k <= program->puzzle.nNodes; ++k)
        {
            const int x = p.m_nNodeX[static_cast<std::size_t>(k)], y = p.m_nNodeY[static_cast<std::size_t>(k)];
            EXPECT_EQ(dc.GetPixel(x + 2 * p.m_nUnit, y), kGrey) << "node " << k;
            EXPECT_EQ(dc.GetPixel(x - p.m_nUnit, y + p.m_nUnit + 5), kWhite) << "node " << k;
        }
        // The fill: red around the centre, never outside the star.
        EXPECT_EQ(dc.GetPixel(p.m_nNodeX[0], p.m_nNodeY[0] + (four ? 3 * p.m_nUnit / 2 : 5 * p.m_nUnit)),
                  RGB(255, 0, 0));
        EXPECT_EQ(dc.GetPixel(p.m_nBoardLeft + 100, p.m_nBoardBottom - 100), kWhite);
        EXPECT_EQ(dc.GetPixel(p.m_nBoardRight - 100, p.m_nBoardTop + 6 * p.m_nUnit), kWhite);
        // Drawing a page changes no game state and no screen layout.
        EXPECT_EQ(v.Layout().m_nUnit, 10);
        EXPECT_EQ(v.State().m_bLocked, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenDepths, PicturePage, ::testing::Values(32, 16),
                         [](const auto& param) { return "Depth" + std::to_string(param.param); });

// The solved picture page drawn small (a preview, a large page under the
// memory bound): the outlines stay closed at every page scale, so the one fill
// from the star's centre covers the same share of the board as at full size,
// and the discs stay white and the lines grey.
TEST(PicturePage, TheFillStaysInsideTheStarAtEveryScale)
{
    struct Paper
    {
        const char* name;
        int width, height;  // portrait, 600 dpi
    };
    const Paper papers[] = {{"Letter", 5100, 6600}, {"A4", 4961, 7016}, {"A0", 19866, 28087}};
    for (const PravellProgram* program : {&kPravell4, &kPravell6})
    {
        ViewHarness h(*program);
        CPravellView& v = h.View();
        SolveByDrop(v);
        for (const Paper& paper : papers)
        {
            for (bool landscape : {false, true})
            {
                const int width = landscape ? paper.height : paper.width;
                const int height = landscape ? paper.width : paper.height;
                const PageLayout p = LayoutPage(*program, width, height);
                CPrintInfo info;
                info.m_rectDraw = CRect(0, 0, width, height);
                auto expectFillInsideTheStar = [&](CDC& dc) {
                    const int below = program->fillPetals ? 3 * p.m_nUnit / 2 : 5 * p.m_nUnit;
                    EXPECT_EQ(dc.GetPixel(p.m_nNodeX[0], p.m_nNodeY[0] + below), RGB(255, 0, 0)) << "the fill";
                    EXPECT_EQ(dc.GetPixel(p.m_nBoardLeft + 3 * p.m_nUnit, p.m_nBoardBottom - 3 * p.m_nUnit), kWhite);
                    EXPECT_EQ(dc.GetPixel(p.m_nBoardRight - 3 * p.m_nUnit, p.m_nBoardTop + 6 * p.m_nUnit), kWhite);
                    for (int k = 1; k <= program->puzzle.nNodes; ++k)
                        EXPECT_EQ(dc.GetPixel(p.m_nNodeX[static_cast<std::size_t>(k)] - p.m_nUnit,
                                              p.m_nNodeY[static_cast<std::size_t>(k)] + p.m_nUnit),
                                  kWhite)
                            << "inside node " << k;
                    for (int line = 1; line <= program->puzzle.nLines; ++line)
                    {
                        const CPoint on = PointOnLine(*program, p, line);
                        EXPECT_EQ(dc.GetPixel(on.x, on.y), kGrey) << "line " << line;
                    }
                };
                const std::string name = std::string(program->name) + " " + paper.name +
                                         (landscape ? " landscape" : " portrait");
                {
                    // The print job's own page: the fill found on its mask
                    // (held smaller than an A0 page) reaches the page as a region.
                    SCOPED_TRACE(name + " as the job records it");
                    CPageDC dc(width, height, 600);
                    v.OnPrint(&dc, &info);
                    expectFillInsideTheStar(dc);
                }
                double reference = -1;
                for (int denominator : {1, 3, 6, 10, 20})
                {
                    const double scale = 1.0 / denominator;
                    if (scale * width * scale * height > 36.5e6)
                        continue;  // more than a page surface may hold
                    SCOPED_TRACE(name + " at 1/" + std::to_string(denominator));
                    CSurfaceDC dc(width, height, 32, 600, true, scale);
                    v.OnPrint(&dc, &info);
                    expectFillInsideTheStar(dc);
                    // Inside the board's frame, below the guide.
                    const CRect inside(p.m_nBoardLeft + p.m_nUnit, p.m_nBoardTop + 5 * p.m_nUnit,
                                       p.m_nBoardRight - p.m_nUnit, p.m_nBoardBottom - p.m_nUnit);
                    const double red = AfxTestColourShare(dc, RGB(255, 0, 0), inside);
                    if (reference < 0)
                        reference = red;
                    EXPECT_NEAR(red, reference, 0.2 * reference) << "the fill's share of the board";
                }
            }
        }
    }
}

TEST(PrintedPage, PagePensKeepTheFirstPagesWidth)
{
    ViewHarness h(kPravell4);
    CPravellView& v = h.View();
    SolveByDrop(v);
    { Page first(v, 6400, 4900); }
    Page second(v, 4900, 6400);  // u = 62 would give w = 92
    const PageLayout p = LayoutPage(kPravell4, 4900, 6400);
    ASSERT_EQ(p.m_nBarWidth, 92);
    // Bar 1's left half shows whole: 60 pixels of the first page's pen, not 46.
    EXPECT_EQ(second.dc.GetPixel(p.BarX(1) - 60, p.m_nBoardTop + 2 * p.m_nUnit), kPravell4.palette[1]);
    EXPECT_EQ(second.dc.GetPixel(p.BarX(1) - 61, p.m_nBoardTop + 2 * p.m_nUnit), kWhite);
}

}  // namespace
