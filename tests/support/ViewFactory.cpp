/*
 * Builds views for tests. It picks the program's resource module and view class by comparing the
 * program object's address, shows the view and pumps messages once, and can solve a view's star
 * through its own drop handling. Any program other than kPravell4 gets the six-line resources and
 * class.
 */
#include "ViewFactory.h"

#include "AfxTesting.h"
#include "ProgramResources.h"
#include "SolvingValues.h"

const AfxResourceModule& ResourcesFor(const PravellProgram& program)
{
    // This is an address comparison, so only the kPravell4 object itself selects the four-line
    // module.
    return &program == &kPravell4 ? kPravell4Resources : kPravell6Resources;
}

std::unique_ptr<CPravellView> NewView(const PravellProgram& program)
{
    if (&program == &kPravell4)
        return std::make_unique<CPravell4View>();
    return std::make_unique<CPravell6View>();
}

std::unique_ptr<CPravellView> MakeView(const PravellProgram& program, int width, int height)
{
    // The module is made current before the view is created and shown.
    AfxSetResourceModule(&ResourcesFor(program));
    std::unique_ptr<CPravellView> view = NewView(program);
    AfxTestShowView(view.get(), width, height);
    // Pumping runs the first paint before the view is returned.
    AfxTestPumpMessages();
    return view;
}

void SolveByDrop(CPravellView& view)
{
    const std::vector<int> values = SolvingValues(view.Program().puzzle);
    PuzzleState& puzzle = view.Puzzle();
    for (int k = 1; k <= view.Program().puzzle.nNodes; ++k)
    {
        // Each letter sits on its own node with its solving value; values are indexed from 0 and
        // nodes from 1.
        puzzle.m_nLetterAt[k] = k;
        puzzle.m_nValue[k] = values[static_cast<std::size_t>(k - 1)];
    }
    // Exchanging the letters on nodes 1 and 2 unsolves the star, so Drop(1, 2) puts it back
    // through the normal play path.
    std::swap(puzzle.m_nLetterAt[1], puzzle.m_nLetterAt[2]);
    view.Drop(1, 2);
}
