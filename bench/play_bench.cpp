// The work behind one drop and behind the solved display, at the largest unit
// (u = 20), each against clearing the same surface in the same run.
#include "AfxTesting.h"
#include "PravellView.h"
#include "ProgramResources.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

std::unique_ptr<CPravellView> MakeView(const PravellProgram& program)
{
    AfxSetResourceModule(&program == &kPravell4 ? &kPravell4Resources : &kPravell6Resources);
    AfxSetMessageBoxHook([](const CString&, const CString&) { return 1; });
    AfxSetSoundSink([](const void*, std::size_t) {});
    std::unique_ptr<CPravellView> view;
    if (&program == &kPravell4)
        view = std::make_unique<CPravell4View>();
    else
        view = std::make_unique<CPravell6View>();
    AfxTestShowView(view.get(), kWidth, kHeight);
    AfxTestPumpMessages();
    return view;
}

void BM_ClearSurface(benchmark::State& state, const PravellProgram* program)
{
    auto view = MakeView(*program);
    for (auto _ : state)
        AfxBenchClearSurface(view.get());
}

void BM_FirstPaint(benchmark::State& state, const PravellProgram* program)
{
    // A new view's first paint: the set-up (unit, layout, colours, pens, deal)
    // and the whole board, at u = 20.
    for (auto _ : state)
    {
        auto view = MakeView(*program);
        benchmark::DoNotOptimize(view->m_nUnit);
    }
}

void BM_Swap(benchmark::State& state, const PravellProgram* program)
{
    auto view = MakeView(*program);
    state.SetLabel("u=" + std::to_string(view->m_nUnit));
    for (auto _ : state)
    {
        // Nodes 2 and 3 lie on one common line: the swap never solves a star
        // that was not solved, and two swaps restore it.
        view->m_nPressNode = 2;
        view->m_nReleaseNode = 3;
        view->UpdateAfterSwap();
    }
}

void BM_SolvedDisplay(benchmark::State& state, const PravellProgram* program)
{
    auto view = MakeView(*program);
    // A solved star (letter k on node k with values that solve it), locked
    // and painted: every repaint then runs this display again.
    const std::vector<int> four = {1, 4, 5, 8, 2, 3, 6, 7};
    const std::vector<int> six = {1, 2, 11, 12, 3, 5, 6, 10, 9, 8, 4, 7};
    const std::vector<int>& values = program == &kPravell4 ? four : six;
    for (int k = 1; k <= program->puzzle.nNodes; ++k)
    {
        view->Puzzle().m_nLetterAt[k] = k;
        view->Puzzle().m_nValue[k] = values[static_cast<std::size_t>(k - 1)];
    }
    view->Puzzle().TestSolved();
    view->m_bLocked = 1;
    view->m_bSolvedSoundPlayed = 1;
    view->Invalidate();
    view->UpdateWindow();
    for (auto _ : state)
        view->UpdateAfterSwap();
}

void BM_Repaint(benchmark::State& state, const PravellProgram* program)
{
    auto view = MakeView(*program);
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
    for (const PravellProgram* program : {&kPravell4, &kPravell6})
    {
        const std::string name = program->name;
        benchmark::RegisterBenchmark(("BM_ClearSurface/" + name).c_str(), BM_ClearSurface, program)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_FirstPaint/" + name).c_str(), BM_FirstPaint, program)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_Swap/" + name).c_str(), BM_Swap, program)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_SolvedDisplay/" + name).c_str(), BM_SolvedDisplay, program)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_Repaint/" + name).c_str(), BM_Repaint, program)->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    AfxSetMessageBoxHook({});
    AfxSetSoundSink({});
    AfxTestShutdown();
    return 0;
}
