// The picture page at 600 dpi on Letter landscape (6600 x 5100 dots), drawn
// as a print job draws it, against making and clearing the same page surface
// in the same run. Peak resident memory is reported alongside.
#include "AfxTesting.h"
#include "CPrintInfo.h"
#include "PravellView.h"
#include "ProgramResources.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 6600;
constexpr int kHeight = 5100;

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void BM_PageSurfaceClear(benchmark::State& state)
{
    for (auto _ : state)
    {
        CSurfaceDC dc(kWidth, kHeight, 32, 600, true);
        benchmark::DoNotOptimize(dc.GetPixel(0, 0));
    }
    state.counters["peak_MB"] = PeakMegabytes();
}

void BM_PicturePage(benchmark::State& state, const PravellProgram* program)
{
    AfxSetResourceModule(program == &kPravell4 ? &kPravell4Resources : &kPravell6Resources);
    AfxSetMessageBoxHook([](const CString&, const CString&) { return 1; });
    AfxSetSoundSink([](const void*, std::size_t) {});
    std::unique_ptr<CPravellView> view;
    if (program == &kPravell4)
        view = std::make_unique<CPravell4View>();
    else
        view = std::make_unique<CPravell6View>();
    AfxTestShowView(view.get(), 1280, 1000);
    AfxTestPumpMessages();
    const std::vector<int> four = {1, 4, 5, 8, 2, 3, 6, 7};
    const std::vector<int> six = {1, 2, 11, 12, 3, 5, 6, 10, 9, 8, 4, 7};
    for (int k = 1; k <= program->puzzle.nNodes; ++k)
    {
        view->Puzzle().m_nLetterAt[k] = k;
        view->Puzzle().m_nValue[k] = (program == &kPravell4 ? four : six)[static_cast<std::size_t>(k - 1)];
    }
    view->Puzzle().TestSolved();
    view->m_bLocked = 1;
    CPrintInfo info;
    info.m_rectDraw = CRect(0, 0, kWidth, kHeight);
    for (auto _ : state)
    {
        CSurfaceDC dc(kWidth, kHeight, 32, 600, true);
        view->OnPrint(&dc, &info);
        benchmark::DoNotOptimize(dc.GetPixel(0, 0));
    }
    state.counters["peak_MB"] = PeakMegabytes();
    view.reset();
    AfxSetMessageBoxHook({});
    AfxSetSoundSink({});
}

}  // namespace

int main(int argc, char** argv)
{
    AfxTestInitialize();
    benchmark::RegisterBenchmark("BM_PageSurfaceClear/Letter600", BM_PageSurfaceClear)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PicturePage/Pravell4/Letter600", BM_PicturePage, &kPravell4)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PicturePage/Pravell6/Letter600", BM_PicturePage, &kPravell6)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    AfxTestShutdown();
    return 0;
}
