// Keyboard play and the board as screen readers read it, on the real frame
// of each program: key events go where the keyboard's would.
#include "AfxTesting.h"
#include "BoardArrows.h"
#include "BoardPoints.h"
#include "BoardWords.h"
#include "CDocTemplate.h"
#include "CFrameWnd.h"
#include "NodeNavigation.h"
#include "PravellApp.h"
#include "PravellView.h"
#include "SolvingValues.h"
#include "ViewFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

// Starts the real application for each star through its app class, with test seams catching
// message boxes and sounds, and drives play by synthetic key presses sent to the main frame. SetUp
// arranges a known board (letter k on node k, value k), and helpers read back letters, surface and
// window pixels, the keyboard mark's ring and marker arrows. The tests cover picking up and
// dropping by keys, the mark and the step labels being drawn on the window but never on the
// surface, one paint per key, inspection arrows, locking on a solve, Tab order and arrow
// navigation, and the parts screen readers read.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Parameterised by program, so every test runs on both stars through the same fixture.
class KeyPlay : public ::testing::TestWithParam<const PravellProgram*>
{
protected:
    void SetUp() override
    {
        const PravellProgram& program = *GetParam();
        // Resources and seams are set before the app starts, so any box or sound raised during
        // startup and the first paint goes to these seams.
        AfxSetResourceModule(&ResourcesFor(program));
        seams.messageBox = [](const CString&, const CString&) { return 1; };
        seams.sound = [this](const void*, std::size_t) { ++sounds; };
        if (&program == &kPravell4)
            app = std::make_unique<CPravell4App>();
        else
            app = std::make_unique<CPravell6App>();
        // The program's name becomes the app name; tests below look up their per-star tables by
        // that same name.
        app->m_pszAppName = program.name;
        ASSERT_TRUE(app->InitInstance());
        // Pumping lets the startup paint run now, before the board is rearranged and the sound
        // count is zeroed.
        AfxTestPumpMessages();
        frame = app->m_pMainWnd;
        view = dynamic_cast<CPravellView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
        // Letter k on node k with value k: every case starts from the same
        // known board, far from solved.
        std::vector<int> values(static_cast<std::size_t>(program.puzzle.nNodes));
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = static_cast<int>(i) + 1;
        Arrange(values);
        // The first paint's start sound has already been counted by now, so tests count only the
        // sounds their own keys cause.
        sounds = 0;
    }
    // Writes letters and values straight into the puzzle state, then invalidates and pumps so the
    // surface is redrawn from them; values must hold at least nNodes entries.
    void Arrange(const std::vector<int>& values)
    {
        for (int k = 1; k <= GetParam()->puzzle.nNodes; ++k)
        {
            view->Puzzle().m_nLetterAt[k] = k;
            view->Puzzle().m_nValue[k] = values[static_cast<std::size_t>(k - 1)];
        }
        view->Invalidate();
        AfxTestPumpMessages();
    }
    void TearDown() override
    {
        // Returns at once when no app is held, so a second call without a SetUp between them does
        // nothing.
        if (!app)
            return;
        app->GetDocTemplate()->CloseAll();
        app.reset();
    }

    // Keys by name: "Tab", "S-Tab", "Left", "Right", "Up", "Down", "Space",
    // "Enter", "Esc", "I", "C-Tab", "N".
    void Keys(std::initializer_list<const char*> names)
    {
        // Each name maps to a modifier flag and a virtual key; at() throws on a name missing from
        // this table.
        static const std::map<std::string, std::pair<unsigned, unsigned>> keys = {
            {"Tab", {0, VK_TAB}},        {"S-Tab", {FSHIFT, VK_TAB}}, {"Left", {0, VK_LEFT}},
            {"Right", {0, VK_RIGHT}},    {"Up", {0, VK_UP}},          {"Down", {0, VK_DOWN}},
            {"Space", {0, VK_SPACE}},    {"Enter", {0, VK_RETURN}},   {"Esc", {0, VK_ESCAPE}},
            {"I", {0, 'I'}},             {"C-Tab", {FCONTROL, VK_TAB}}, {"N", {0, 'N'}}};
        for (const char* name : names)
        {
            const auto [modifiers, key] = keys.at(name);
            AfxTestPressKey(frame, modifiers, key);
            // Pumping after every press makes each key's effect land before the next key is sent.
            AfxTestPumpMessages();
        }
    }
    std::vector<int> Letters() const
    {
        // Copies m_nLetterAt[1..nNodes], so entry i of the result belongs to node i + 1.
        return std::vector<int>(view->Puzzle().m_nLetterAt + 1,
                                view->Puzzle().m_nLetterAt + GetParam()->puzzle.nNodes + 1);
    }
    // What the view's surface holds, read through a client DC; AfxTestWindowPixel gives what the
    // window shows, which differs wherever something is drawn only on the window.
    COLORREF SurfacePixel(int x, int y) { return CClientDC(view).GetPixel(x, y); }
    // The top pixel of the ring the keyboard's mark draws about node k.
    CPoint RingTop(int k) const
    {
        const BoardLayout& b = view->Layout();
        // 2u + 4 above the node's centre: four pixels outside the node disc of radius 2u, where
        // only the mark's ring can be.
        return CPoint(b.m_nNodeX[static_cast<std::size_t>(k)], b.m_nNodeY[static_cast<std::size_t>(k)] - 2 * b.m_nUnit - 4);
    }
    bool ArrowShown(int slot)
    {
        // The marker arrow is anchored at the slot's bar, 5u below the board's top, just under the
        // guide; a single non-black offset means no arrow there.
        const int x = view->Layout().BarX(slot), y = view->Layout().m_nBoardTop + 5 * view->Layout().m_nUnit;
        for (const ArrowPixel& p : kMarkerArrow)
            if (SurfacePixel(x + p.dx, y + p.dy) != kBlack)
                return false;
        return true;
    }
    // The node `steps` Tab presses after node 1 (Shift+Tab presses, for
    // negative steps): round the star as drawn, clockwise from the top.
    int After(int steps) const
    {
        // Nodes in drawn clockwise order from the top, one list per star, looked up by program
        // name.
        static const std::map<std::string, std::vector<int>> kClockwise = {
            {"Pravell4", {1, 2, 3, 4, 5, 6, 7, 8}}, {"Pravell6", {3, 10, 2, 1, 9, 12, 8, 7, 6, 11, 5, 4}}};
        const std::vector<int>& round = kClockwise.at(GetParam()->name);
        const int n = static_cast<int>(round.size());
        const int first = static_cast<int>(std::find(round.begin(), round.end(), 1) - round.begin());
        // The double modulo keeps negative steps in range. On the six-line star node 1 sits at
        // index 3, so After(2) is index 5, node 12, and After(-1) is index 2, node 2.
        return round[static_cast<std::size_t>(((first + steps) % n + n) % n)];
    }
    int SlotOfLine(int line) const
    {
        const PuzzleVariant& v = GetParam()->puzzle;
        // The guide slot the line's current sum maps to: where its inspection arrow should stand.
        return v.GuideIndex(view->Puzzle().LineSum(line));
    }

    // First, so it goes last, after the program it stands in for the user of.
    AfxTestSeams seams;
    std::unique_ptr<CPravellApp> app;
    CFrameWnd* frame = nullptr;
    CPravellView* view = nullptr;
    int sounds = 0;
};

TEST_P(KeyPlay, KeySequences)
{
    struct Case
    {
        const char* name;
        std::initializer_list<const char*> keys;
        std::vector<std::pair<int, int>> swaps;
        // node -1 takes the expected mark node from the view after the keys run; in swaps, a
        // second member of 0 stands for that final mark node.
        int node, picked;
    };
    // Tab, Tab, Tab, Shift+Tab ends on After(1): the first Tab only shows the mark on node 1, two
    // more reach After(2) and Shift+Tab steps back one. In the Esc case the final Space picks up
    // After(1) again, which is why picked is After(1).
    const Case cases[] = {
        {"no key: no mark", {}, {}, 0, 0},
        {"the first key only shows the mark", {"Space"}, {}, 1, 0},
        {"Tab on, Shift+Tab back", {"Tab", "Tab", "Tab", "S-Tab"}, {}, After(1), 0},
        {"Shift+Tab from the first node goes round to the other side", {"Tab", "S-Tab"}, {}, After(-1), 0},
        {"pick up, move, drop: a swap", {"Tab", "Space", "Tab", "Tab", "Space"}, {{1, After(2)}}, After(2), 0},
        {"Enter as Space", {"Tab", "Enter", "Tab", "Enter"}, {{1, After(1)}}, After(1), 0},
        {"Esc puts the letter back", {"Tab", "Space", "Tab", "Esc", "Space"}, {}, After(1), After(1)},
        {"dropped where it was picked: put back", {"Tab", "Space", "Space"}, {}, 1, 0},
        {"two drops in turn",
         {"Tab", "Space", "Tab", "Space", "Space", "Tab", "Space"},
         {{1, After(1)}, {After(1), After(2)}},
         After(2),
         0},
        {"keys with Ctrl are not play keys", {"Tab", "C-Tab", "Space", "C-Tab", "Space"}, {}, 1, 0},
        {"arrows move too", {"Tab", "Space", "Down", "Space"}, {{1, 0}}, -1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(GetParam()->name) + ": " + c.name);
        // Restarts the whole program, so no mark, pick or sound is carried over from one case into
        // the next.
        TearDown();  // a fresh program for each case
        SetUp();
        std::vector<int> expected = Letters();
        Keys(c.keys);
        const int node = c.node >= 0 ? c.node : view->State().m_nKeyNode;
        for (auto [a, b] : c.swaps)
            std::swap(expected[static_cast<std::size_t>(a - 1)], expected[static_cast<std::size_t>((b ? b : node) - 1)]);
        EXPECT_EQ(Letters(), expected);
        EXPECT_EQ(view->State().m_nKeyNode, node);
        EXPECT_EQ(view->State().m_nKeyPicked, c.picked);
        // The overlay holds one item for the mark and one more while a letter is picked up.
        EXPECT_EQ(view->Overlay().size(), static_cast<std::size_t>((node > 0) + (c.picked > 0)));
        // No sequence here solves the board, so none may lock it.
        EXPECT_EQ(view->State().m_bLocked, 0);
    }
}

TEST_P(KeyPlay, TheMarkIsOnTheWindowNeverOnTheSurface)
{
    // The ring's top pixel for node 1, where the first Tab puts the mark.
    const CPoint top = RingTop(1);
    const COLORREF before = SurfacePixel(top.x, top.y);
    EXPECT_EQ(AfxTestWindowPixel(view, top.x, top.y), before) << "a fresh board shows no mark";
    Keys({"Tab"});
    EXPECT_EQ(AfxTestWindowPixel(view, top.x, top.y), kBlack);
    // The mark is on the window only; the surface keeps its earlier pixel while the window shows
    // black.
    EXPECT_EQ(SurfacePixel(top.x, top.y), before) << "the surface, which inspection reads, never holds the mark";
    Keys({"Tab"});
    // The second Tab moves the mark off node 1, and the window there returns to the surface's
    // colour.
    EXPECT_EQ(AfxTestWindowPixel(view, top.x, top.y), before) << "the mark moved on";
}

TEST_P(KeyPlay, EveryKeyReachesTheScreenInOnePaint)
{
    // A drop with inspection on redraws the two letters, the lines through
    // them and the inspection's arrows: one paint shows it all, the same as
    // the surface holds.
    AfxTestKeepShownCopy(true);
    // Mixes marking, inspection on and off, a pick, a drop and an arrow move, so each kind of
    // redraw is covered.
    for (const char* key : {"Tab", "I", "Space", "Tab", "Tab", "Space", "Right", "I"})
    {
        const int before = AfxTestShownPaints(view);
        Keys({key});
        // At most one paint per key; a key that changes nothing drawn may cause none.
        EXPECT_LE(AfxTestShownPaints(view) - before, 1) << key;
    }
    const BoardLayout& b = view->Layout();
    for (int k = 1; k <= GetParam()->puzzle.nNodes; ++k)
    {
        // Half a unit above each node's centre, inside the letter's cell.
        const CPoint letter(b.NodeCentre(k).x, b.NodeCentre(k).y - b.m_nUnit / 2);
        // After the last key, every letter on screen matches the surface, so no change was left
        // for a later paint.
        EXPECT_EQ(AfxTestShownPixel(view, letter.x, letter.y), SurfacePixel(letter.x, letter.y)) << "node " << k;
    }
    AfxTestKeepShownCopy(false);
}

TEST_P(KeyPlay, InspectionArrowsOfTheLinesThroughTheMarkedNode)
{
    const PuzzleVariant& v = GetParam()->puzzle;
    // Two lines off target, so their arrows stand apart from the centre bar.
    Keys({"Tab", "Space", "Tab", "Space", "Tab", "Tab", "I"});
    const int node = view->State().m_nKeyNode;
    std::set<int> slots;
    // Collects the guide slots of every line through the marked node; two lines can share a slot,
    // so the set may hold fewer entries than the lines.
    for (int line = 1; line <= v.nLines; ++line)
        for (int position = 0; position < PuzzleVariant::kNodesPerLine; ++position)
            if (v.Node(line, position) == node)
                slots.insert(SlotOfLine(line));
    ASSERT_FALSE(slots.empty());
    for (int slot : slots)
        EXPECT_TRUE(ArrowShown(slot)) << "slot " << slot;

    // They follow the mark, survive a repaint and go with I again.
    Keys({"Tab"});
    const int nextNode = view->State().m_nKeyNode;
    ASSERT_NE(nextNode, node);
    std::set<int> next;
    for (int line = 1; line <= v.nLines; ++line)
        for (int position = 0; position < PuzzleVariant::kNodesPerLine; ++position)
            if (v.Node(line, position) == nextNode)
                next.insert(SlotOfLine(line));
    view->Invalidate();
    AfxTestPumpMessages();
    for (int slot : next)
        EXPECT_TRUE(ArrowShown(slot)) << "slot " << slot << " after moving and a repaint";
    for (int slot : slots)
        EXPECT_TRUE(next.count(slot) || !ArrowShown(slot)) << "slot " << slot << " left behind";
    Keys({"I"});
    for (int slot : next)
        EXPECT_FALSE(ArrowShown(slot));
}

TEST_P(KeyPlay, AKeyDropSolvesAndLocksAsTheMouseDoes)
{
    const PuzzleVariant& v = GetParam()->puzzle;
    // One swap from solved: node 1 and the node two Tabs on exchanged (the
    // next one would not do on the four-line star: nodes 1 and 2 share both
    // their lines, so their exchange changes no sum).
    const int other = After(2);
    Arrange(SolvingValues(v));
    std::swap(view->Puzzle().m_nLetterAt[1], view->Puzzle().m_nLetterAt[other]);
    view->Invalidate();
    AfxTestPumpMessages();
    // Marks node 1, turns inspection on, picks node 1 up and moves to After(2); nothing is dropped
    // yet, so the board stays unlocked.
    Keys({"Tab", "I", "Space", "Tab", "Tab"});
    EXPECT_EQ(view->State().m_bLocked, 0);
    Keys({"Space"});
    EXPECT_EQ(view->State().m_bLocked, 1);
    EXPECT_EQ(view->Puzzle().m_bSolved, 1);
    // Exactly one sound, from the solving drop; the sound count was zeroed in SetUp.
    EXPECT_EQ(sounds, 1);
    // For screen readers: the news is the solve, no node keeps the focus.
    const auto parts = AfxTestReadAccessible(view);
    EXPECT_EQ(parts.back().name.Str(), "Solved: every line on target");
    EXPECT_FALSE(parts.back().invisible);
    EXPECT_EQ(parts[0].description.Str(), "Solved: every line on target");
    for (int k = 1; k <= v.nNodes; ++k)
        EXPECT_FALSE(parts[static_cast<std::size_t>(k)].focused) << "node " << k;
    EXPECT_TRUE(view->Overlay().empty()) << "the mark goes when the board locks";
    EXPECT_FALSE(ArrowShown(v.nCentre)) << "and so do the inspection arrows";
    const CPoint top = RingTop(other);
    // The ring at the drop's node now shows only what the surface holds.
    EXPECT_EQ(AfxTestWindowPixel(view, top.x, top.y), SurfacePixel(top.x, top.y));

    // Locked: no key moves, picks, or inspects.
    const std::vector<int> letters = Letters();
    // Every kind of play key at once; the letters, overlay, arrows and sound count must all stay
    // as they were.
    Keys({"Tab", "Space", "Tab", "Space", "I", "Down", "Enter"});
    EXPECT_EQ(Letters(), letters);
    EXPECT_TRUE(view->Overlay().empty());
    EXPECT_FALSE(ArrowShown(v.nCentre));
    EXPECT_EQ(sounds, 1);
}

TEST_P(KeyPlay, TabGoesRoundTheStarClockwiseFromTheTop)
{
    // Where each Tab lands, in the words a screen reader gives the node.
    const std::map<std::string, std::vector<std::string>> kRound = {
        {"Pravell4",
         {"outer point, top", "inner point, top", "inner point, right", "outer point, right", "inner point, bottom",
          "outer point, bottom", "inner point, left", "outer point, left"}},
        {"Pravell6",
         {"inner point, top", "outer point, upper right", "inner point, upper right", "outer point, right",
          "inner point, lower right", "outer point, lower right", "inner point, bottom", "outer point, lower left",
          "inner point, lower left", "outer point, left", "inner point, upper left", "outer point, upper left"}}};
    const std::vector<std::string>& round = kRound.at(GetParam()->name);
    const int n = GetParam()->puzzle.nNodes;
    ASSERT_EQ(static_cast<int>(round.size()), n);
    Keys({"Tab"});  // the mark, on node 1
    const auto place = [&] { return NodePlaceWords(*GetParam(), view->Layout(), view->State().m_nKeyNode); };
    // The start is looked up by the words for node 1 rather than assumed, so the table can begin
    // at the top of the drawn star.
    const auto start = std::find(round.begin(), round.end(), place());
    ASSERT_NE(start, round.end());
    const auto first = static_cast<int>(start - round.begin());
    for (int step = 1; step <= n; ++step)
    {
        Keys({"Tab"});
        // n Tabs go once round the star and come back to the starting place.
        EXPECT_EQ(place(), round[static_cast<std::size_t>((first + step) % n)]) << "Tab " << step;
    }
    for (int step = 1; step <= n; ++step)
    {
        Keys({"S-Tab"});
        // step never exceeds n, so first - step % n + n stays non-negative; with first 0 and step
        // 1 it gives n - 1, the last place in the table.
        EXPECT_EQ(place(), round[static_cast<std::size_t>((first - step % n + n) % n)]) << "Shift+Tab " << step;
    }
}

TEST_P(KeyPlay, TheNKeyWritesEachLinesStepsBesideIt)
{
    const PravellProgram& program = *GetParam();
    const PuzzleVariant& v = program.puzzle;
    const auto expectSteps = [&](const char* when) {
        // Every piece of every line carries its line's label, in line order.
        const auto& labels = view->OverlayLabels();
        const int pieces = PiecesPerLine(program);
        ASSERT_EQ(static_cast<int>(labels.size()), v.nLines * pieces) << when;
        for (std::size_t i = 0; i < labels.size(); ++i)
        {
            const CView::OverlayLabel& label = labels[i];
            const int line = static_cast<int>(i) / pieces + 1;
            const int sum = view->Puzzle().LineSum(line);
            // Each label holds the line's distance from the target in steps, as GuideStepText
            // writes it.
            EXPECT_EQ(label.text.Str(), GuideStepText(sum - v.nTarget)) << when << ", line " << line;
            EXPECT_GE(label.height, 12);
            // On the line itself, which the surface holds under it; the window
            // shows the label there, and inspection would still read the line.
            const COLORREF line_colour = program.palette[static_cast<std::size_t>(v.GuideIndex(sum))];
            // The surface under a label keeps the line's colour while the window shows something
            // else there, so the labels live only on the window.
            EXPECT_EQ(SurfacePixel(label.centre.x, label.centre.y), line_colour) << when << ", line " << line;
            EXPECT_NE(AfxTestWindowPixel(view, label.centre.x, label.centre.y), line_colour) << when << ", line " << line;
        }
    };
    EXPECT_TRUE(view->OverlayLabels().empty()) << "nothing until asked for";
    Keys({"N"});
    EXPECT_EQ(view->State().m_nKeyNode, 0) << "N is no play key: no mark";
    expectSteps("shown");
    // Up to date after a drop, by keys and by the mouse.
    Keys({"Tab", "Space", "Tab", "Tab", "Space"});
    expectSteps("after a key drop");
    // A mouse drag from node 1's point to the last node's point, to check that a mouse drop
    // refreshes the labels too.
    const CPoint a = NodePoint(view->Layout(), 1), b = NodePoint(view->Layout(), v.nNodes);
    AfxTestSendMouse(view, AfxTestMouse::Press, a.x, a.y);
    AfxTestSendMouse(view, AfxTestMouse::Release, b.x, b.y, 50);
    expectSteps("after a mouse drop");
    view->Invalidate();
    AfxTestPumpMessages();
    expectSteps("after a repaint");
    // N toggles: a second press removes every label.
    Keys({"N"});
    EXPECT_TRUE(view->OverlayLabels().empty());
    const CPoint at = view->Overlay().front().centre;
    // A point beside the mark's ring, where a label had been drawn, must now show only what the
    // surface holds.
    EXPECT_EQ(AfxTestWindowPixel(view, at.x + 2 * view->Layout().m_nUnit + 20, at.y),
              SurfacePixel(at.x + 2 * view->Layout().m_nUnit + 20, at.y))
        << "gone again";
    // Solved: every line reads 0.
    Keys({"N"});
    Arrange(SolvingValues(v));
    std::swap(view->Puzzle().m_nLetterAt[1], view->Puzzle().m_nLetterAt[After(2)]);
    // Drop is called straight on the view, without keys or mouse, to undo the hand-made swap; the
    // board must then be locked and the labels still shown.
    view->Drop(1, After(2));
    ASSERT_EQ(view->State().m_bLocked, 1);
    ASSERT_EQ(static_cast<int>(view->OverlayLabels().size()), v.nLines * PiecesPerLine(program));
    for (const CView::OverlayLabel& label : view->OverlayLabels())
        EXPECT_EQ(label.text.Str(), "0");
}

TEST_P(KeyPlay, ArrowsReachEveryNodeAndAlwaysMoveThatWay)
{
    const PravellProgram& program = *GetParam();
    const BoardLayout& b = view->Layout();
    const int n = program.puzzle.nNodes;
    std::set<int> reached = {1};
    std::vector<int> todo = {1};
    // Walks every node reachable from node 1 by the four arrow steps, checking each single step as
    // it goes.
    while (!todo.empty())
    {
        const int from = todo.back();
        todo.pop_back();
        for (NodeStep step : {NodeStep::Left, NodeStep::Right, NodeStep::Up, NodeStep::Down})
        {
            const int to = StepFromNode(program, b, from, step);
            const auto f = static_cast<std::size_t>(from), t = static_cast<std::size_t>(to);
            // A step that returns the same node means there is no neighbour that way and is not
            // counted as a move.
            if (to == from)
                continue;
            switch (step)
            {
            // Every real step must move strictly in its direction on screen: smaller x for Left,
            // larger x for Right, smaller y for Up, larger y for Down.
            case NodeStep::Left: EXPECT_LT(b.m_nNodeX[t], b.m_nNodeX[f]); break;
            case NodeStep::Right: EXPECT_GT(b.m_nNodeX[t], b.m_nNodeX[f]); break;
            case NodeStep::Up: EXPECT_LT(b.m_nNodeY[t], b.m_nNodeY[f]); break;
            default: EXPECT_GT(b.m_nNodeY[t], b.m_nNodeY[f]); break;
            }
            if (reached.insert(to).second)
                todo.push_back(to);
        }
    }
    // Every node must be reachable by arrow keys alone.
    EXPECT_EQ(static_cast<int>(reached.size()), n);
    // The outermost nodes have nowhere further to go.
    EXPECT_EQ(StepFromNode(program, b, 1, &program == &kPravell4 ? NodeStep::Up : NodeStep::Right), 1);
}

TEST_P(KeyPlay, ScreenReadersReadTheNodesAndTheLines)
{
    const PravellProgram& program = *GetParam();
    const PuzzleVariant& v = program.puzzle;
    auto parts = AfxTestReadAccessible(view);
    // One canvas part, one part per node, one per line and one notice, in that order.
    ASSERT_EQ(parts.size(), static_cast<std::size_t>(1 + v.nNodes + v.nLines + 1));
    EXPECT_EQ(parts[0].role.Str(), "canvas");
    int onTarget = 0;
    for (int line = 1; line <= v.nLines; ++line)
        onTarget += view->Puzzle().LineSum(line) == v.nTarget;
    // How far the board is, and which keys play, in one short sentence.
    EXPECT_EQ(parts[0].description.Str(), std::to_string(onTarget) + " of " + std::to_string(v.nLines) +
                                              " lines on target. Arrows or Tab move, Space picks up and drops, Escape "
                                              "puts back, N writes each line's steps.");
    // The news of a drop: none yet.
    EXPECT_EQ(parts.back().role.Str(), "notice");
    EXPECT_TRUE(parts.back().invisible);
    std::set<std::string> places;
    for (int k = 1; k <= v.nNodes; ++k)
    {
        const AfxAccessiblePart& node = parts[static_cast<std::size_t>(k)];
        // Letter k sits on node k after SetUp, so node k is named by the k-th capital letter.
        EXPECT_EQ(node.name.Str(), std::string(1, static_cast<char>('A' + k - 1)));
        EXPECT_EQ(node.role.Str(), "button");
        places.insert(node.description.Str());
        const auto i = static_cast<std::size_t>(k);
        // Each node's area must hold the node's centre strictly inside it.
        EXPECT_TRUE(node.area.left < view->Layout().m_nNodeX[i] && view->Layout().m_nNodeX[i] < node.area.right &&
                    node.area.top < view->Layout().m_nNodeY[i] && view->Layout().m_nNodeY[i] < node.area.bottom)
            << "node " << k;
        EXPECT_FALSE(node.focused);
    }
    EXPECT_EQ(static_cast<int>(places.size()), v.nNodes) << "every node has a place of its own";
    EXPECT_EQ(parts[1].description.Str(), &program == &kPravell4 ? "outer point, top" : "outer point, right");

    // A swap by keys: the letters move, the lines say where they stand now.
    Keys({"Tab", "Space", "Tab", "Tab"});
    parts = AfxTestReadAccessible(view);
    EXPECT_TRUE(parts[1].selected) << "the picked-up letter";
    EXPECT_NE(parts[1].description.Str().find("picked up"), std::string::npos);
    Keys({"Space"});
    parts = AfxTestReadAccessible(view);
    const int other = After(2);
    EXPECT_EQ(parts[1].name.Str(), std::string(1, static_cast<char>('A' + other - 1)));
    EXPECT_EQ(parts[static_cast<std::size_t>(other)].name.Str(), "A");
    // The news a reader speaks: the letters and where each moved line stands.
    std::string news = std::string("A and ") + static_cast<char>('A' + other - 1) + " swapped";
    const char* joint = "; ";
    for (int line = 1; line <= v.nLines; ++line)
    {
        bool through1 = false, throughOther = false;
        for (int position = 0; position < PuzzleVariant::kNodesPerLine; ++position)
            through1 |= v.Node(line, position) == 1, throughOther |= v.Node(line, position) == other;
        if (through1 != throughOther)
            news += joint + std::string("line ") + std::to_string(line) + " " +
                    GuidePlaceWords(view->Puzzle().LineSum(line) - v.nTarget), joint = ", ";
    }
    EXPECT_EQ(parts.back().name.Str(), news);
    EXPECT_FALSE(parts.back().invisible);
    EXPECT_FALSE(parts[1].selected);
    for (int line = 1; line <= v.nLines; ++line)
    {
        // Line parts follow the node parts, so line l is part nNodes + l.
        const AfxAccessiblePart& l = parts[static_cast<std::size_t>(v.nNodes + line)];
        EXPECT_EQ(l.role.Str(), "label");
        EXPECT_EQ(l.description.Str(), GuidePlaceWords(view->Puzzle().LineSum(line) - v.nTarget));
        std::string letters;
        for (int position = 0; position < PuzzleVariant::kNodesPerLine; ++position)
            letters += std::string(position ? ", " : " ") +
                       static_cast<char>('A' + view->Puzzle().m_nLetterAt[v.Node(line, position)] - 1);
        EXPECT_EQ(l.name.Str(), "Line " + std::to_string(line) + ":" + letters);
    }
}

INSTANTIATE_TEST_SUITE_P(BothStars, KeyPlay, ::testing::Values(&kPravell4, &kPravell6),
                         [](const auto& param) { return std::string(param.param->name); });

TEST(BoardWords, PlaceOnTheGuide)
{
    const std::pair<int, const char*> cases[] = {
        {0, "on target"},          {-1, "one step below"},      {1, "one step above"},
        {-2, "two steps below"},   {3, "three steps above"},    {-16, "sixteen steps below"},
        {16, "sixteen steps above"}, {40, "40 steps above"}};
    // Step counts from one to sixteen are written out in words, with a singular "step" for one; at
    // 40 digits are used. The sign chooses between below and above, and 0 reads as on target.
    for (auto [steps, words] : cases)
        EXPECT_EQ(GuidePlaceWords(steps), words) << steps;
}

}  // namespace
