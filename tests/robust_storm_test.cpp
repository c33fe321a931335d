// An event storm on the real frame of both programs: long random sequences of
// presses, releases and double clicks (inside, on the edge, far outside),
// play keys, paints, resizes, new documents and previews. After every step
// the letters are still a permutation, the line sums still add up, the
// keyboard's mark stands on a node, the board is laid out for the client
// area it has, and a locked board stays locked and shows no mark. The seed is printed; PRAVELL_STORM_SEED repeats a run.
#include "AfxTesting.h"
#include "BoardPoints.h"
#include "CDocTemplate.h"
#include "CFrameWnd.h"
#include "PravellApp.h"
#include "PravellView.h"
#include "ProgramResources.h"
#include "SolvingValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>

namespace {

template <class App>
void Storm(const AfxResourceModule* resources, const char* name, int total, unsigned seed, int steps)
{
    SCOPED_TRACE(std::string(name) + " seed " + std::to_string(seed));
    std::printf("event storm: %s, seed %u, %d steps\n", name, seed, steps);
    AfxSetResourceModule(resources);
    // Whatever way the storm ends, a failed assertion included, the seams go
    // with it, and the page goes back to printers: later tests meet real
    // boxes, sounds and printers.
    AfxQuietSeams seams;
    seams.preview = [](AfxPreviewControl& preview) { preview.Command("close"); };
    AfxTestPrintToPdf("/dev/null");
    struct BackToPrinters
    {
        ~BackToPrinters() { AfxTestPrintToPdf(""); }
    } backToPrinters;

    App app;
    app.m_pszAppName = name;
    ASSERT_TRUE(app.InitInstance());
    AfxTestPumpMessages();
    CFrameWnd* frame = app.m_pMainWnd;
    auto* view = dynamic_cast<CPravellView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    const int n = view->Program().puzzle.nNodes;

    std::mt19937 gen(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    auto point = [&] {
        CRect client;
        view->GetClientRect(&client);
        switch (pick(0, 5))
        {
        case 0:  // on a node, or just off it
        {
            const int k = pick(1, n);
            const int d = 2 * view->Layout().m_nUnit + pick(-2, 1);
            const CPoint node = NodePoint(view->Layout(), k);
            return CPoint(node.x + (pick(0, 1) ? d : 0), node.y + (pick(0, 1) ? 0 : -d));
        }
        case 1:  // the edge of the client area
            return CPoint(pick(0, 1) ? 0 : client.right - 1, pick(0, client.bottom));
        case 2:  // far outside, negative and huge
            return CPoint(pick(0, 1) ? -pick(1, 2000000000) : pick(0, 2000000000),
                          pick(0, 1) ? -pick(1, 2000000000) : pick(0, 2000000000));
        default:
            return CPoint(pick(-10, client.right + 10), pick(-10, client.bottom + 10));
        }
    };

    int wasLocked = 0, solvedAt = -1;
    // What the storm did, for its report: mouse, keys, paints, resizes, commands.
    int mouse = 0, keys = 0, paints = 0, resizes = 0, commands = 0;
    for (int step = 0; step < steps; ++step)
    {
        const int action = pick(0, 99);
        mouse += action < 74;
        keys += (action >= 74 && action < 80) || action >= 98;
        paints += action >= 80 && action < 88;
        resizes += action >= 88 && action < 92;
        commands += action >= 92 && action < 98;
        if (action < 30)
            view->OnLButtonDown(MK_LBUTTON, point());
        else if (action < 60)
            view->OnLButtonUp(0, point());
        else if (action < 68)
            view->OnLButtonDblClk(MK_LBUTTON, point());
        else if (action < 74)
            AfxTestSendMouse(view, static_cast<AfxTestMouse>(pick(0, 2)), point().x % 5000, point().y % 5000);
        else if (action < 80)
        {
            static constexpr std::pair<unsigned, unsigned> kKeys[] = {
                {0, VK_LEFT},   {0, VK_RIGHT},  {0, VK_UP},      {0, VK_DOWN},       {0, VK_TAB},
                {FSHIFT, VK_TAB}, {0, VK_SPACE}, {0, VK_RETURN}, {0, VK_ESCAPE},     {0, 'I'},
                {FCONTROL, VK_TAB}, {0, 'Q'},   {FSHIFT, VK_SPACE}, {0, VK_F6},       {FALT, VK_DOWN}};
            const auto& [modifiers, key] = kKeys[pick(0, static_cast<int>(std::size(kKeys)) - 1)];
            AfxTestPressKey(frame, modifiers, key);
        }
        else if (action < 88)
        {
            view->Invalidate();
            AfxTestPumpMessages();
        }
        else if (action < 92)
        {
            const int sizes[][2] = {{1, 1}, {0, 0}, {300, 200}, {800, 560}, {1366, 700}, {2200, 1600}, {640, 440}};
            const auto& s = sizes[pick(0, 6)];
            AfxTestResizeView(view, s[0], s[1]);
            AfxTestPumpMessages();
        }
        else if (action < 95)
            frame->RouteCommand(ID_FILE_NEW);
        else if (action < 97)
            frame->RouteCommand(ID_FILE_PRINT_PREVIEW);
        else if (action < 98)
            frame->RouteCommand(ID_FILE_PRINT_DIRECT);
        else
            AfxTestPressKey(frame, 0, pick(0, 1) ? VK_SPACE : VK_RETURN);
        // Two thirds of the way through, the drop that solves (the rest of the
        // storm then beats on a locked board): give the letters values that
        // solve the star once nodes 1 and 6 (or 1 and 7) swap, and drop.
        if (step == steps * 2 / 3 && !view->State().m_bLocked)
        {
            PuzzleState& s = view->Puzzle();
            std::vector<int> onNodes = SolvingValues(view->Program().puzzle);
            const int other = n == 8 ? 6 : 7;
            std::swap(onNodes[0], onNodes[static_cast<std::size_t>(other - 1)]);
            for (int k = 1; k <= n; ++k)
                s.m_nValue[s.m_nLetterAt[k]] = onNodes[static_cast<std::size_t>(k - 1)];
            // End a double click and an inspection first: one release ends
            // each, so a double click over a shown marker takes two.
            view->OnLButtonUp(0, CPoint(-1, -1));
            view->OnLButtonUp(0, CPoint(-1, -1));
            view->OnLButtonDown(MK_LBUTTON, NodePoint(view->Layout(), 1));
            view->OnLButtonUp(0, NodePoint(view->Layout(), other));
        }

        const PuzzleState& s = view->Puzzle();
        std::vector<int> letters(s.m_nLetterAt + 1, s.m_nLetterAt + n + 1);
        std::sort(letters.begin(), letters.end());
        std::vector<int> expected(static_cast<std::size_t>(n));
        std::iota(expected.begin(), expected.end(), 1);
        ASSERT_EQ(letters, expected) << "step " << step;
        int sum = 0;
        for (int line = 1; line <= view->Program().puzzle.nLines; ++line)
            sum += s.LineSum(line);
        ASSERT_EQ(sum, total) << "step " << step;
        ASSERT_GE(view->State().m_bLocked, wasLocked) << "step " << step << ": the board came unlocked";
        ASSERT_TRUE(view->State().m_nKeyNode >= 0 && view->State().m_nKeyNode <= n) << "step " << step;
        ASSERT_TRUE(view->State().m_nKeyPicked >= 0 && view->State().m_nKeyPicked <= n) << "step " << step;
        ASSERT_TRUE(!view->State().m_bLocked || view->Overlay().empty())
            << "step " << step << ": a locked board shows the keyboard's mark";
        // The board stands where its client area puts it, and so does the mark.
        CRect client;
        view->GetClientRect(&client);
        const BoardLayout want =
            LayoutBoard(view->Program(), ChooseUnit(view->Program(), client.right, client.bottom), client.right,
                        client.bottom);
        ASSERT_EQ(view->Layout().m_nUnit, want.m_nUnit) << "step " << step;
        ASSERT_EQ(view->Layout().m_nNodeX, want.m_nNodeX) << "step " << step;
        ASSERT_EQ(view->Layout().m_nNodeY, want.m_nNodeY) << "step " << step;
        if (!view->Overlay().empty())
        {
            ASSERT_EQ(view->Overlay().front().centre, NodePoint(want, view->State().m_nKeyNode)) << "step " << step;
        }
        if (view->State().m_bLocked && !wasLocked)
            solvedAt = step;
        wasLocked = view->State().m_bLocked;
    }
    std::printf("event storm: %s: %d mouse, %d keys, %d paints, %d resizes, %d commands; %s\n", name, mouse, keys,
                paints, resizes, commands,
                solvedAt >= 0 ? ("solved at step " + std::to_string(solvedAt)).c_str() : "unsolved");
    app.GetDocTemplate()->CloseAll();
}

// A fixed seed unless told otherwise, so that every run checks the same
// storm; PRAVELL_STORM_SEED=random (with a larger PRAVELL_STORM_STEPS) goes
// looking for new trouble.
unsigned Seed()
{
    const char* seed = std::getenv("PRAVELL_STORM_SEED");
    if (!seed || !*seed)
        return 20261212u;
    if (std::string(seed) == "random")
        return std::random_device{}();
    return static_cast<unsigned>(std::strtoul(seed, nullptr, 10));
}

int Steps()
{
    const char* steps = std::getenv("PRAVELL_STORM_STEPS");
    return steps ? std::atoi(steps) : 1500;
}

TEST(EventStorm, FourLineStar)
{
    Storm<CPravell4App>(&kPravell4Resources, "Pravell4", 72, Seed(), Steps());
}

TEST(EventStorm, SixLineStar)
{
    Storm<CPravell6App>(&kPravell6Resources, "Pravell6", 156, Seed(), Steps());
}

}  // namespace
