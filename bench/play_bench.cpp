// The work behind one drop and behind the solved display, at the largest unit
// (u = 20), each against clearing the same surface in the same run.
#include "AfxTesting.h"
#include "ViewFactory.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

void BM_ClearSurface(benchmark::State& state, const PravellProgram* program)
{
    auto view = MakeView(*program, kWidth, kHeight);
    for (auto _ : state)
        AfxBenchClearSurface(view.get());
}

void BM_FirstPaint(benchmark::State& state, const PravellProgram* program)
{
    // A new view's first paint: the set-up (unit, layout, colours, pens, deal)
    // and the whole board, at u = 20.
    for (auto _ : state)
    {
        auto view = MakeView(*program, kWidth, kHeight);
        benchmark::DoNotOptimize(view->Layout().m_nUnit);
    }
}

void BM_Swap(benchmark::State& state, const PravellProgram* program)
{
    auto view = MakeView(*program, kWidth, kHeight);
    state.SetLabel("u=" + std::to_string(view->Layout().m_nUnit));
    for (auto _ : state)
    {
        // Nodes 2 and 3 lie on one common line: the swap never solves a star
        // that was not solved, and two swaps restore it.
        view->Drop(2, 3);
    }
}

void BM_SolvedDisplay(benchmark::State& state, const PravellProgram* program)
{
    auto view = MakeView(*program, kWidth, kHeight);
    // A star solved by a drop, locked and painted: every repaint then draws
    // this display again.
    SolveByDrop(*view);
    view->Invalidate();
    view->UpdateWindow();
    for (auto _ : state)
        view->DrawSolved();
}

void BM_Repaint(benchmark::State& state, const PravellProgram* program)
{
    auto view = MakeView(*program, kWidth, kHeight);
    for (auto _ : state)
    {
        view->Invalidate();
        view->UpdateWindow();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    AfxTestInitialize();
    AfxQuietSeams seams;  // for every benchmark
    for (const PravellProgram* program : {&kPravell4, &kPravell6})
    {
        const std::string name = program->name;
        benchmark::RegisterBenchmark(("BM_ClearSurface/" + name).c_str(), BM_ClearSurface, program)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_FirstPaint/" + name).c_str(), BM_FirstPaint, program)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_Swap/" + name).c_str(), BM_Swap, program)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_SolvedDisplay/" + name).c_str(), BM_SolvedDisplay, program)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_Repaint/" + name).c_str(), BM_Repaint, program)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    AfxTestShutdown();
    return 0;
}
