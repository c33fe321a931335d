// A program as it ships, built for the end-to-end tests with one addition: it
// saves what its main window shows, for compositors with no screenshot tool
// (a headless mutter). PRAVELL_GRAB names the picture; without it the program
// is the plain one. Built once per program (PRAVELL_STAR 4 or 6).
#include "AfxTesting.h"
#include "PravellApp.h"
#include "ProgramResources.h"
#include "Resources.h"
#include "WidgetHosts.h"

#include <cstdlib>

#if PRAVELL_STAR == 4
CPravell4App theApp;
#define PRAVELL_RESOURCES kPravell4Resources
#else
CPravell6App theApp;
#define PRAVELL_RESOURCES kPravell6Resources
#endif

int main(int argc, char** argv)
{
    if (const char* path = std::getenv("PRAVELL_GRAB"))
        AfxTestGrabMainWindow(path);
    AfxSetResourceModule(&PRAVELL_RESOURCES);
    return AfxWinMain(argc, argv, AfxWidgetHosts());
}
