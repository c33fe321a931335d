// Draws each program's window as a player sees it (a fixed deal, in a frame
// of 1000 x 700 with our caption bar and the menu bar) on Qt's offscreen
// platform and saves it as PNG files: the screenshots the AppStream metadata
// shows. Three for each program: the fresh board, the same with the steps
// from the target written on the lines (N), and the solved star on a dark
// desktop.
//
//   make_screenshots OUTPUT_DIR
#include "AfxOffscreen.h"
#include "PravellView.h"
#include "ProgramResources.h"
#include "SolvingValues.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 700;
// The caption names the time of the deal: the shots name one time, whenever
// they are made.
constexpr const char* kShownTime = "Sat Dec 12 12:00:00 2026";

std::string Caption(const CPravellView& view, const char* program)
{
    std::string caption = view.Texts().m_strCaption.Str();
    const std::string time = view.Texts().m_strFirstPaintTime.Str();
    if (const auto at = caption.find(time); !time.empty() && at != std::string::npos)
        caption.replace(at, time.size(), kShownTime);
    return caption + " - " + program;
}

template <class View>
bool Shoot(const AfxResourceModule& resources, const PravellProgram& program, const std::string& dir)
{
    AfxSetResourceModule(&resources);
    auto view = std::make_unique<View>();
    std::srand(20261212);  // the same deal on every build
    AfxTestShowFramedView(view.get(), 128, kWidth, kHeight);
    AfxTestPumpMessages();
    std::string name = program.name;
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    name = dir + "/" + name;
    const std::string caption = Caption(*view, program.name);
    if (!AfxTestSaveFramedView(view.get(), caption.c_str(), false, (name + "-board.png").c_str()))
        return false;

    view->OnKeyDown('N', 1, 0);
    AfxTestPumpMessages();
    if (!AfxTestSaveFramedView(view.get(), caption.c_str(), false, (name + "-steps.png").c_str()))
        return false;
    view->OnKeyDown('N', 1, 0);

    // The last swap of a solved game: every letter where the solution puts
    // its value, the letters of nodes 1 and 2 having just changed places.
    PuzzleState& puzzle = view->Puzzle();
    const std::vector<int> values = SolvingValues(program.puzzle);
    for (int k = 1; k <= program.puzzle.nNodes; ++k)
        for (int letter = 1; letter <= program.puzzle.nNodes; ++letter)
            if (puzzle.m_nValue[letter] == values[static_cast<std::size_t>(k - 1)])
                puzzle.m_nLetterAt[k] = letter;
    view->Drop(1, 2);
    AfxTestPumpMessages();
    return AfxTestSaveFramedView(view.get(), caption.c_str(), true, (name + "-solved-dark.png").c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: make_screenshots OUTPUT_DIR\n");
        return 2;
    }
    AfxTestInitialize();
    AfxQuietSeams seams;
    const std::string dir = argv[1];
    const bool ok = Shoot<CPravell4View>(kPravell4Resources, kPravell4, dir) &&
                    Shoot<CPravell6View>(kPravell6Resources, kPravell6, dir);
    AfxTestShutdown();
    return ok ? 0 : 1;
}
