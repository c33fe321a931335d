// The puzzle rules on both stars: line sums, swaps, the deal and the solved test.
#include "PuzzleState.h"
#include "SolvingValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <random>
#include <vector>

namespace {

// One row per star, passed to every StarTest case; a sharedPair of {0, 0} makes the shared-pair
// swap check skip that star.
struct StarCase
{
    const char* name;
    const PuzzleVariant* variant;
    std::vector<int> identitySums;  // letter k on node k, value k
    int totalOfSums;                // twice 1+2+...+N
    std::pair<int, int> sharedPair; // two nodes that lie on the same two lines, or none
};

// Each total is twice 1+…+N, and the identity sums add up to it: 10+18+26+18 = 72 = 2·36, and
// 10+22+25+29+37+33 = 156 = 2·78.
const StarCase kStars[] = {
    {"FourLine", &kFourLineStar, {10, 18, 26, 18}, 72, {3, 4}},
    {"SixLine", &kSixLineStar, {10, 22, 25, 29, 37, 33}, 156, {0, 0}},
};

// GoogleTest calls this to show the parameter in failure output, so a failing case is named by its
// star rather than printed as raw bytes.
void PrintTo(const StarCase& star, std::ostream* os)
{
    *os << star.name;
}

class StarTest : public ::testing::TestWithParam<StarCase>
{
protected:
    // Letter k on node k with the given values for letters 1..N.
    static PuzzleState WithValues(const StarCase& star, const std::vector<int>& values)
    {
        // Values fill slots 1..N, so values[0] goes to node 1; slot 0 is left as the constructor
        // set it.
        PuzzleState state(*star.variant);
        for (std::size_t i = 0; i < values.size(); ++i)
            state.m_nValue[i + 1] = values[i];
        return state;
    }
    static std::vector<int> Identity(int n)
    {
        std::vector<int> v(static_cast<std::size_t>(n));
        // Gives 1, 2, …, n, the values for letter k on node k.
        std::iota(v.begin(), v.end(), 1);
        return v;
    }
    static std::vector<int> Sums(const PuzzleState& state)
    {
        std::vector<int> sums;
        for (int line = 1; line <= state.Variant().nLines; ++line)
            sums.push_back(state.LineSum(line));
        return sums;
    }
};

TEST_P(StarTest, LineSumsWithLetterAndValueKOnNodeK)
{
    const StarCase& star = GetParam();
    EXPECT_EQ(Sums(WithValues(star, Identity(star.variant->nNodes))), star.identitySums);
}

TEST_P(StarTest, SwapsThatKeepEverySum)
{
    const StarCase& star = GetParam();
    PuzzleState state = WithValues(star, Identity(star.variant->nNodes));
    const std::vector<int> before = Sums(state);

    // A node swapped with itself must change nothing.
    state.SwapLetters(5, 5);
    EXPECT_EQ(Sums(state), before) << "swap of a node with itself";

    if (star.sharedPair.first != 0)
    {
        // For the four-line star, nodes 3 and 4 lie on the same two lines, so exchanging their
        // letters moves no value off either line.
        state.SwapLetters(star.sharedPair.first, star.sharedPair.second);
        EXPECT_EQ(Sums(state), before) << "swap of the two nodes two lines share";
        // After the swap, node 3 holds letter 4.
        EXPECT_EQ(state.m_nLetterAt[star.sharedPair.first], star.sharedPair.second);
    }
}

TEST_P(StarTest, SwapMovesLettersNotValuesAndIgnoresBadNodes)
{
    const StarCase& star = GetParam();
    const int n = star.variant->nNodes;
    PuzzleState state = WithValues(star, Identity(n));
    state.SwapLetters(1, n);
    EXPECT_EQ(state.m_nLetterAt[1], n);
    EXPECT_EQ(state.m_nLetterAt[n], 1);
    EXPECT_EQ(state.m_nValue[1], 1);

    const PuzzleState copy = state;
    // Every pair has a node outside 1..n for both stars (n is 8 or 12), so each swap must be
    // ignored and the letters must match the copy.
    for (auto [a, b] : {std::pair{0, 1}, {1, n + 1}, {-3, 2}, {16, 2}, {1, 1000}})
        state.SwapLetters(a, b);
    EXPECT_TRUE(std::equal(std::begin(state.m_nLetterAt), std::end(state.m_nLetterAt), std::begin(copy.m_nLetterAt)));
    // A line number outside 1..nLines sums to 0 instead of reading past the tables.
    EXPECT_EQ(state.LineSum(0), 0);
    EXPECT_EQ(state.LineSum(star.variant->nLines + 1), 0);
}

TEST_P(StarTest, SumOfLineSumsSurvivesAnySwaps)
{
    const StarCase& star = GetParam();
    const int n = star.variant->nNodes;
    PuzzleState state = WithValues(star, Identity(n));
    // A fixed seed makes the 2000 swaps the same on every run, so a failing step can be
    // reproduced.
    std::mt19937 gen(20261212);
    std::uniform_int_distribution<int> node(1, n);
    for (int step = 0; step < 2000; ++step)
    {
        state.SwapLetters(node(gen), node(gen));
        const std::vector<int> sums = Sums(state);
        // Every node lies on two lines, so any swap keeps the total; ASSERT stops at the first
        // step that breaks it.
        ASSERT_EQ(std::accumulate(sums.begin(), sums.end(), 0), star.totalOfSums) << "step " << step;
    }
    // After all the swaps, the letters on nodes 1..n must still be each of 1..n exactly once.
    std::vector<int> letters(state.m_nLetterAt + 1, state.m_nLetterAt + n + 1);
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(letters, Identity(n));
}

TEST_P(StarTest, SolvedTestOnTheSolvingValuesAndAfterASwap)
{
    const StarCase& star = GetParam();
    PuzzleState state = WithValues(star, SolvingValues(*star.variant));
    // Cleared first, so the expected 1 can only come from TestSolved itself.
    state.m_bSolved = 0;
    state.TestSolved();
    EXPECT_EQ(state.m_bSolved, 1);

    state.SwapLetters(1, 3);  // in both stars exactly one line holds 1 and 3: the others move
    state.TestSolved();
    EXPECT_EQ(state.m_bSolved, 0);
}

TEST_P(StarTest, DealIsAPermutationNeverSolvedWithLettersReset)
{
    const StarCase& star = GetParam();
    const int n = star.variant->nNodes;
    PuzzleState state(*star.variant);
    for (unsigned seed = 1; seed <= 300; ++seed)
    {
        // Disturbs the letters before each deal, so the check below shows that NewDeal puts letter
        // k back on node k.
        state.SwapLetters(1, 2);  // a played arrangement must not survive the deal
        std::srand(seed);
        // Seeding std::srand with each value in turn checks 300 different deals.
        state.NewDeal();
        ASSERT_EQ(state.m_bSolved, 0);
        for (int k = 0; k <= n; ++k)
            ASSERT_EQ(state.m_nLetterAt[k], k);
        // Slot 0 is not a node and keeps value 0.
        EXPECT_EQ(state.m_nValue[0], 0);
        std::vector<int> values(state.m_nValue + 1, state.m_nValue + n + 1);
        std::sort(values.begin(), values.end());
        ASSERT_EQ(values, Identity(n)) << "seed " << seed;
    }
}

TEST_P(StarTest, SameSeedSameDeal)
{
    const StarCase& star = GetParam();
    PuzzleState first(*star.variant), second(*star.variant);
    // The same seed given twice must give the same value arrays.
    std::srand(1765550000);
    first.NewDeal();
    std::srand(1765550000);
    second.NewDeal();
    EXPECT_TRUE(std::equal(std::begin(first.m_nValue), std::end(first.m_nValue), std::begin(second.m_nValue)));
}

TEST_P(StarTest, GeneratorOfZerosDealsOneToNInOrder)
{
    const StarCase& star = GetParam();
    PuzzleState state(*star.variant);
    // Every zero takes the smallest value left, so the values come out 1..N in order; the identity
    // sums are unequal, so this first attempt stands unsolved.
    state.NewDeal([] { return 0; });
    EXPECT_EQ(std::vector<int>(state.m_nValue + 1, state.m_nValue + star.variant->nNodes + 1),
              Identity(star.variant->nNodes));
    EXPECT_EQ(state.m_bSolved, 0);
}

INSTANTIATE_TEST_SUITE_P(Stars, StarTest, ::testing::ValuesIn(kStars),
                         [](const auto& param) { return std::string(param.param.name); });

// A scripted generator: hands out the given results in turn, then repeats the last.
std::vector<int> g_script;
// Keeps counting past the end of the script, so tests can read how many times the generator was
// called.
std::size_t g_scriptPos = 0;
int Scripted()
{
    // The index is clamped to the last entry; the script must not be empty, or size() - 1 wraps
    // around.
    const int r = g_script[std::min(g_scriptPos, g_script.size() - 1)];
    ++g_scriptPos;
    return r;
}

TEST(NewDeal, PicksFromTheShrinkingPoolInLetterOrder)
{
    // r runs 8, 7, ..., 2: results 7 (pos 8 of 8 -> 8), 0 (pos 1 -> 1), 5 % 6 = 5 (pos 6 of
    // {2..7} -> 7), then zeros take the smallest left: 2, 3, 4, 5, and the last letter gets 6.
    g_script = {7, 0, 5, 0};
    // The script and its position are globals shared between tests, so each test resets both
    // before dealing.
    g_scriptPos = 0;
    PuzzleState state(kFourLineStar);
    state.NewDeal(&Scripted);
    EXPECT_EQ(std::vector<int>(state.m_nValue + 1, state.m_nValue + 9), (std::vector<int>{8, 1, 7, 2, 3, 4, 5, 6}));
    // Eight letters take seven calls: the last letter gets the only value left without a call.
    EXPECT_EQ(g_scriptPos, 7u);
}

TEST(NewDeal, SolvedDealIsDealtAgainFromScratch)
{
    // The first 7 picks give 1, 4, 5, 8, 2, 3, 6 and leave 7: the solving list of the
    // four-line star. It must be thrown away; the next attempt (all zeros) stands.
    // Pools: {1..8} pick 1 -> idx0; {2..8} pick 4 -> idx2; {2,3,5..8} pick 5 -> idx2;
    // {2,3,6,7,8} pick 8 -> idx4; {2,3,6,7} pick 2 -> 0; {3,6,7} pick 3 -> 0; {6,7} pick 6 -> 0.
    g_script = {0, 2, 2, 4, 0, 0, 0, 0};
    g_scriptPos = 0;
    PuzzleState state(kFourLineStar);
    state.NewDeal(&Scripted);
    // Both attempts make seven calls each; the second uses only the trailing zero, which the clamp
    // repeats.
    EXPECT_EQ(g_scriptPos, 14u) << "two attempts of seven picks each";
    EXPECT_EQ(std::vector<int>(state.m_nValue + 1, state.m_nValue + 9), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(state.m_bSolved, 0);
}

TEST(NewDeal, MisbehavingGeneratorStaysInsideThePool)
{
    PuzzleState state(kSixLineStar);
    // A negative result on every call must still leave each of 1..12 used exactly once.
    state.NewDeal([] { return -7; });
    std::vector<int> values(state.m_nValue + 1, state.m_nValue + 13);
    std::sort(values.begin(), values.end());
    std::vector<int> expected(12);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(values, expected);
}

}  // namespace
