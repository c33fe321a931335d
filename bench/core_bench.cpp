// The deal runs once per start; it must stay far below anything a player notices.
#include "PuzzleState.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// One state is reused across passes, and the seed steps 1, 2, 3, ..., so each pass reseeds
// differently while every run uses the same sequence of seeds.
void BM_NewDeal(benchmark::State& bench, const PuzzleVariant* variant)
{
    PuzzleState state(*variant);
    unsigned seed = 1;
    for (auto _ : bench)
    {
        std::srand(seed++);
        state.NewDeal();
        benchmark::DoNotOptimize(state.m_nValue);
    }
}
BENCHMARK_CAPTURE(BM_NewDeal, FourLine, &kFourLineStar);
BENCHMARK_CAPTURE(BM_NewDeal, SixLine, &kSixLineStar);

void BM_SwapAndTest(benchmark::State& bench, const PuzzleVariant* variant)
{
    PuzzleState state(*variant);
    std::srand(7);
    state.NewDeal();
    int a = 1;
    for (auto _ : bench)
    {
        // Swaps node a with its mirror nNodes + 1 - a, so a = 1 pairs with nNodes and a = 2 with
        // nNodes - 1.
        state.SwapLetters(a, variant->nNodes + 1 - a);
        state.TestSolved();
        benchmark::DoNotOptimize(state.m_bSolved);
        // a steps through 1..nNodes and wraps, since at a = nNodes the expression gives nNodes %
        // nNodes + 1 = 1.
        a = a % variant->nNodes + 1;
    }
}
BENCHMARK_CAPTURE(BM_SwapAndTest, FourLine, &kFourLineStar);
BENCHMARK_CAPTURE(BM_SwapAndTest, SixLine, &kSixLineStar);

}  // namespace

BENCHMARK_MAIN();
