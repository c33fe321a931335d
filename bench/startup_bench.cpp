// Start-up to the first paint, in process on Qt's offscreen platform, against
// a bare Qt main window shown and painted once (the floor), in the same run.
#include "AfxTesting.h"
#include "CDocTemplate.h"
#include "CFrameWnd.h"
#include "MainFrame.h"
#include "PravellDoc.h"
#include "PravellView.h"
#include "ProgramResources.h"

#include <benchmark/benchmark.h>

namespace {

// Only the bare-window floor uses this size; the game frames are shown maximized instead.
constexpr int kWidth = 1280;
constexpr int kHeight = 1024;

void BM_BareQtWindow(benchmark::State& state)
{
    for (auto _ : state)
        AfxBenchBareWindow(kWidth, kHeight);
}
BENCHMARK(BM_BareQtWindow)->Unit(benchmark::kMillisecond);

template <class Doc, class View>
void BM_FirstPaint(benchmark::State& state, const AfxResourceModule* resources)
{
    AfxSetResourceModule(resources);
    AfxTestSeams seams;
    // Any message box during start-up returns 1 at once, so no iteration waits on a click.
    seams.messageBox = [](const CString&, const CString&) { return 1; };
    for (auto _ : state)
    {
        // A new template each pass builds the document, frame and view from nothing, as a real
        // start does.
        CSingleDocTemplate tmpl(128, Doc::GetThisClass(), RUNTIME_CLASS(CMainFrame), View::GetThisClass());
        tmpl.OpenDocumentFile(nullptr, FALSE);
        // Maximized and updated inside the iteration, so the first paint at the frame's final size
        // falls within the timing.
        tmpl.GetFrame()->ShowWindow(SW_SHOWMAXIMIZED);
        tmpl.GetFrame()->UpdateWindow();
        // Closing everything at the end of each pass leaves no frame behind for the next one.
        tmpl.CloseAll();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    AfxTestInitialize();
    benchmark::RegisterBenchmark("BM_FirstPaint/pravell4", BM_FirstPaint<CPravell4Doc, CPravell4View>, &kPravell4Resources)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_FirstPaint/pravell6", BM_FirstPaint<CPravell6Doc, CPravell6View>, &kPravell6Resources)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    AfxTestShutdown();
    return 0;
}
