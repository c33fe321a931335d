// The picture page at 600 dpi on Letter landscape (6600 x 5100 dots), drawn
// as a print job draws it (recorded, its fill found on a mask) and played into
// a PDF, against making and clearing a page surface of that size in the same
// run. Peak resident memory is reported alongside; the page runs first, since
// the peak only ever grows.
#include "AfxTesting.h"
#include "CPrintInfo.h"
#include "ViewFactory.h"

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
    auto view = MakeView(*program, 1280, 1000);
    SolveByDrop(*view);
    CPrintInfo info;
    info.m_rectDraw = CRect(0, 0, kWidth, kHeight);
    for (auto _ : state)
    {
        CPageDC dc(kWidth, kHeight, 600);
        view->OnPrint(&dc, &info);
        AfxBenchPlayPageToPdf(dc, "/dev/null");
    }
    state.counters["peak_MB"] = PeakMegabytes();
    view.reset();
}

}  // namespace

int main(int argc, char** argv)
{
    AfxTestInitialize();
    AfxQuietSeams seams;  // for every benchmark
    benchmark::RegisterBenchmark("BM_PicturePage/Pravell4/Letter600", BM_PicturePage, &kPravell4)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PicturePage/Pravell6/Letter600", BM_PicturePage, &kPravell6)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PageSurfaceClear/Letter600", BM_PageSurfaceClear)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    AfxTestShutdown();
    return 0;
}
