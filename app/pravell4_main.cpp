#include "PravellApp.h"
#include "ProgramResources.h"

#include "Resources.h"
#include "WidgetHosts.h"

// The one application object, built before main as the framework expects.
CPravell4App theApp;

int main(int argc, char** argv)
{
    AfxSetResourceModule(&kPravell4Resources);
    return AfxWinMain(argc, argv, AfxWidgetHosts());
}
