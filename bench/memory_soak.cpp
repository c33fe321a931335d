// Resident memory across a long session: 10,000 swaps, 1,000 repaints and 100
// print-preview openings on a real view (u = 20), with the figure taken at
// checkpoints along the way. A flat line means nothing is left behind.
#include "AfxTesting.h"
#include "PravellView.h"
#include "ProgramResources.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

int main()
{
    AfxTestInitialize();
    AfxSetResourceModule(&kPravell4Resources);
    AfxQuietSeams seams;
    seams.preview = [](AfxPreviewControl& preview) { preview.Command("close"); };
    AfxTestPrintToPdf("/dev/null", "Letter", true, 300);
    {
        auto view = std::make_unique<CPravell4View>();
        AfxTestShowView(view.get(), 1600, 1200);
        AfxTestPumpMessages();
        std::printf("%-28s %8s\n", "checkpoint", "RSS MB");
        std::printf("%-28s %8.1f\n", "after the first paint", ResidentMegabytes());
        for (int i = 1; i <= 10000; ++i)
        {
            view->Drop(2, 3);  // nodes 2 and 3 share a line: never solves
            if (i % 2500 == 0)
                std::printf("%-28s %8.1f\n", (std::to_string(i) + " swaps").c_str(), ResidentMegabytes());
        }
        for (int i = 1; i <= 1000; ++i)
        {
            view->Invalidate();
            view->UpdateWindow();
            if (i % 250 == 0)
                std::printf("%-28s %8.1f\n", (std::to_string(i) + " repaints").c_str(), ResidentMegabytes());
        }
        for (int i = 1; i <= 100; ++i)
        {
            view->OnCmdMsg(ID_FILE_PRINT_PREVIEW, TRUE);
            if (i % 25 == 0)
                std::printf("%-28s %8.1f\n", (std::to_string(i) + " previews").c_str(), ResidentMegabytes());
        }
    }
    AfxTestPrintToPdf("");
    AfxTestShutdown();
    return 0;
}
