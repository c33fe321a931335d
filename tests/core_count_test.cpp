// Counts the value orders that solve each star. 768 of 8! and 960 of 12! are known
// properties of the two stars, so the counts check the line tables as a whole.
#include "PuzzleState.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Depth-first over node values, letter k staying on node k. A line is checked with
// the real LineSum as soon as its last node has a value, which prunes the search
// to a few thousand nodes instead of 12! leaves.
class SolutionCounter
{
public:
    explicit SolutionCounter(const PuzzleVariant& variant)
        : m_state(variant)
        , m_n(variant.nNodes)
    {
        // Every line's last node in numbering order: the depth at which it is complete.
        for (int line = 1; line <= variant.nLines; ++line)
        {
            int last = 0;
            for (int position = 0; position < PuzzleVariant::kNodesPerLine; ++position)
                last = std::max(last, variant.Node(line, position));
            m_completedAt[static_cast<std::size_t>(last)].push_back(line);
        }
    }

    long Count()
    {
        m_used.fill(false);
        m_leavesChecked = 0;
        m_visited = 0;
        return Place(1);
    }

    long LeavesChecked() const { return m_leavesChecked; }
    long Visited() const { return m_visited; }

private:
    long Place(int node)
    {
        ++m_visited;
        if (node > m_n)
        {
            // Every line has been checked on the way; confirm with the real solved test.
            ++m_leavesChecked;
            m_state.m_bSolved = 0;
            m_state.TestSolved();
            return m_state.m_bSolved;
        }
        long count = 0;
        for (int value = 1; value <= m_n; ++value)
        {
            if (m_used[static_cast<std::size_t>(value)])
                continue;
            m_used[static_cast<std::size_t>(value)] = true;
            m_state.m_nValue[node] = value;
            bool linesHold = true;
            for (int line : m_completedAt[static_cast<std::size_t>(node)])
                linesHold = linesHold && m_state.LineSum(line) == m_state.Variant().nTarget;
            if (linesHold)
                count += Place(node + 1);
            m_used[static_cast<std::size_t>(value)] = false;
        }
        return count;
    }

    PuzzleState m_state;
    int m_n;
    std::array<std::vector<int>, PuzzleState::kSlots> m_completedAt;
    std::array<bool, PuzzleState::kSlots> m_used{};
    long m_leavesChecked = 0;
    long m_visited = 0;
};

TEST(SolutionCount, BothStars)
{
    struct Case
    {
        const PuzzleVariant* variant;
        long solutions;
    };
    for (const Case& c : {Case{&kFourLineStar, 768}, Case{&kSixLineStar, 960}})
    {
        SolutionCounter counter(*c.variant);
        EXPECT_EQ(counter.Count(), c.solutions) << c.variant->nLines << "-line star";
        EXPECT_EQ(counter.LeavesChecked(), c.solutions) << "pruning let a wrong order through";
        // The work, not the clock, shows the pruning: 12! is 479 million orders.
        EXPECT_LT(counter.Visited(), 2'000'000) << "the search no longer prunes";
    }
}

}  // namespace
