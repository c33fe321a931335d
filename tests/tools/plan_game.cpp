// Plans a game for the end-to-end tests: deals as the program does for a given
// seed, finds drops that solve the star, and prints where to press and what the
// screen should show, in pixels from the board's top-left corner at unit u.
//
//   plan_game 4|6 SEED UNIT
//   plan_game layout 4|6 WIDTH HEIGHT
//
// The second form prints the layout a client area of WIDTH x HEIGHT gets at
// the first paint: "unit U board LEFT TOP RIGHT BOTTOM".
//
// Output lines:
//   drop AX AY BX BY           press at A, release at B
//   expect X Y R,G,B           after the drops so far, that pixel has that colour
//   inspect X Y MX MY          a press at (X, Y) puts the marker's tip at (MX, MY)
//   keys KEY...                the same drop made with the keyboard alone, as
//                              xdotool key names: arrows (Tab where no arrow
//                              leads on), space to pick up, Return to drop
//   mark X Y                   after the first keys, the keyboard's mark
//                              covers that pixel in black
//   solved X Y                 the star is solved; (X, Y) is inside its red fill
//   node K X Y                 the centre of node K (the first lines of the plan)
//   steps L X Y                where line L's steps from the target are written
//                              when the N key shows them: one row per label,
//                              two for a line drawn in two segments
//   segment L AX AY BX BY      after such a row: the segment its label sits on
//   line L X Y                 a point on line L
//   bar J X Y                  a point inside guide bar J
#include "BoardLayout.h"
#include "BoardPoints.h"
#include "NodeNavigation.h"
#include "PuzzleState.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <queue>
#include <string>
#include <vector>

namespace {

// The first value order (values on nodes 1..N) that solves the star.
bool FindSolution(PuzzleState& s, std::vector<int>& order, std::vector<bool>& used, int node)
{
    const PuzzleVariant& v = s.Variant();
    if (node > v.nNodes)
    {
        for (int k = 1; k <= v.nNodes; ++k)
            s.m_nValue[k] = order[static_cast<std::size_t>(k)];
        s.TestSolved();
        return s.m_bSolved == 1;
    }
    for (int value = 1; value <= v.nNodes; ++value)
    {
        if (used[static_cast<std::size_t>(value)])
            continue;
        used[static_cast<std::size_t>(value)] = true;
        order[static_cast<std::size_t>(node)] = value;
        if (FindSolution(s, order, used, node + 1))
            return true;
        used[static_cast<std::size_t>(value)] = false;
    }
    return false;
}

// The shortest key path from node `from` to node `to`, arrows first.
std::string KeyPath(const PravellProgram& program, const BoardLayout& b, int from, int to)
{
    static const std::pair<NodeStep, const char*> kSteps[] = {
        {NodeStep::Left, "Left"}, {NodeStep::Right, "Right"}, {NodeStep::Up, "Up"}, {NodeStep::Down, "Down"},
        {NodeStep::Next, "Tab"}};
    std::map<int, std::string> path = {{from, ""}};
    std::queue<int> todo;
    todo.push(from);
    while (!todo.empty() && !path.count(to))
    {
        const int at = todo.front();
        todo.pop();
        for (const auto& [step, name] : kSteps)
        {
            const int next = StepFromNode(program, b, at, step);
            if (!path.count(next))
            {
                path[next] = path[at] + " " + name;
                todo.push(next);
            }
        }
    }
    return path[to];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::string(argv[1]) == "layout")
    {
        const PravellProgram& program = std::atoi(argv[2]) == 6 ? kPravell6 : kPravell4;
        const int width = std::atoi(argv[3]), height = std::atoi(argv[4]);
        const BoardLayout b = LayoutBoard(program, ChooseUnit(program, width, height), width, height);
        std::printf("unit %d board %d %d %d %d\n", b.m_nUnit, b.m_nBoardLeft, b.m_nBoardTop, b.m_nBoardRight,
                    b.m_nBoardBottom);
        return 0;
    }
    if (argc != 4)
    {
        std::fprintf(stderr, "usage: plan_game 4|6 SEED UNIT | plan_game layout 4|6 WIDTH HEIGHT\n");
        return 2;
    }
    const PravellProgram& program = std::atoi(argv[1]) == 6 ? kPravell6 : kPravell4;
    const unsigned seed = static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10));
    const int u = std::atoi(argv[3]);
    const PuzzleVariant& v = program.puzzle;

    PuzzleState game(v);
    std::srand(seed);
    game.NewDeal();

    PuzzleState search(v);
    std::vector<int> order(17, 0);
    std::vector<bool> used(17, false);
    if (!FindSolution(search, order, used, 1))
        return 1;

    // A board whose top-left corner is (0, 0).
    BoardLayout b = LayoutBoard(program, u, 79 * u, 54 * u);

    auto expectLines = [&] {
        for (int line = 1; line <= v.nLines; ++line)
        {
            const CPoint on = PointOnLine(program, b, line);
            const COLORREF c = program.palette[static_cast<std::size_t>(v.GuideIndex(game.LineSum(line)))];
            std::printf("expect %d %d %d,%d,%d\n", on.x, on.y, GetRValue(c), GetGValue(c), GetBValue(c));
        }
    };
    auto inspect = [&](int line) {
        const CPoint on = PointOnLine(program, b, line);
        std::printf("inspect %d %d %d %d\n", on.x, on.y, b.BarX(v.GuideIndex(game.LineSum(line))), 5 * u);
    };

    for (int k = 1; k <= v.nNodes; ++k)
        std::printf("node %d %d %d\n", k, NodePoint(b, k).x, NodePoint(b, k).y);
    // Every label: a line drawn in two segments has one on each.
    for (int line = 1; line <= v.nLines; ++line)
        for (int piece = 0; piece < PiecesPerLine(program); ++piece)
        {
            const CPoint at = StepLabelCentre(program, b, line, piece);
            std::printf("steps %d %d %d\n", line, at.x, at.y);
            if (program.shape == LineShape::TwoSegments)
            {
                // The segment the label sits on, from node to node.
                const CPoint p = NodePoint(b, v.Node(line, 2 * piece)), q = NodePoint(b, v.Node(line, 2 * piece + 1));
                std::printf("segment %d %d %d %d %d\n", line, p.x, p.y, q.x, q.y);
            }
        }
    for (int line = 1; line <= v.nLines; ++line)
    {
        const CPoint on = PointOnLine(program, b, line);
        std::printf("line %d %d %d\n", line, on.x, on.y);
    }
    for (int j = 1; j < v.nGuideSize; ++j)
        std::printf("bar %d %d %d\n", j, b.BarX(j), b.m_nBoardTop + 3 * u / 2);  // above the target arrow
    expectLines();
    inspect(1);
    int keyNode = 0;
    for (int k = 1; k <= v.nNodes && !game.m_bSolved; ++k)
    {
        // The node that should hold the letter whose value the solution puts on k.
        int j = k;
        while (game.m_nValue[game.m_nLetterAt[j]] != order[static_cast<std::size_t>(k)])
            ++j;
        if (j == k)
            continue;
        const CPoint from = NodePoint(b, k), to = NodePoint(b, j);
        std::printf("drop %d %d %d %d\n", from.x, from.y, to.x, to.y);
        if (keyNode == 0)
        {
            // The first play key only shows the mark, on node 1.
            keyNode = 1;
            std::printf("keys Tab\nmark %d %d\n", b.m_nNodeX[1], b.m_nNodeY[1] - 2 * u - 4);
        }
        std::printf("keys%s space%s Return\n", KeyPath(program, b, keyNode, k).c_str(),
                    KeyPath(program, b, k, j).c_str());
        keyNode = j;
        game.SwapLetters(k, j);
        game.TestSolved();
        if (!game.m_bSolved)
            expectLines();
    }
    std::printf("solved %d %d\n", b.m_nNodeX[0], b.m_nNodeY[0] + (program.fillPetals ? 3 * u / 2 : 5 * u));
    return 0;
}
