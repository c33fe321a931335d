// Draws each program's board as a player first sees it (a fixed deal, at
// 1280 x 900) on Qt's offscreen platform and saves it as a PNG: the
// screenshots the AppStream metadata shows.
//
//   make_screenshots OUTPUT_DIR
#include "AfxOffscreen.h"
#include "PravellView.h"
#include "ProgramResources.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

template <class View>
bool Shoot(const AfxResourceModule& resources, const std::string& path)
{
    AfxSetResourceModule(&resources);
    auto view = std::make_unique<View>();
    std::srand(20261212);  // the same deal on every build
    AfxTestShowView(view.get(), 1280, 900);
    AfxTestPumpMessages();
    return AfxTestSaveView(view.get(), path.c_str());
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
    const bool ok = Shoot<CPravell4View>(kPravell4Resources, dir + "/pravell4-board.png") &&
                    Shoot<CPravell6View>(kPravell6Resources, dir + "/pravell6-board.png");
    AfxTestShutdown();
    return ok ? 0 : 1;
}
