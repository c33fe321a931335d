#include "PuzzleState.h"

#include <cstdlib>

PuzzleState::PuzzleState(const PuzzleVariant& variant)
    : m_variant(variant)
{
    // Until the first deal every node holds its own letter number, which is
    // also what the unused slots above N keep for the whole run.
    for (int k = 0; k < kSlots; ++k)
        m_nLetterAt[k] = k;
}

int PuzzleState::LineSum(int line) const
{
    if (line < 1 || line > m_variant.nLines)
        return 0;
    int sum = 0;
    for (int position = 0; position < PuzzleVariant::kNodesPerLine; ++position)
        sum += m_nValue[m_nLetterAt[m_variant.Node(line, position)]];
    return sum;
}

void PuzzleState::SwapLetters(int a, int b)
{
    const int n = m_variant.nNodes;
    if (a < 1 || a > n || b < 1 || b > n)
        return;
    const std::int32_t letter = m_nLetterAt[a];
    m_nLetterAt[a] = m_nLetterAt[b];
    m_nLetterAt[b] = letter;
}

void PuzzleState::NewDeal()
{
    NewDeal(&std::rand);
}

void PuzzleState::NewDeal(RandomSource random)
{
    const int n = m_variant.nNodes;
    for (int k = 0; k <= n; ++k)
        m_nLetterAt[k] = k;

    // A deal that happens to solve the star is thrown away whole; starting
    // from "solved" makes the loop run at least once.
    m_bSolved = 1;
    while (m_bSolved == 1)
    {
        for (int i = 0; i <= n; ++i)
        {
            m_nValue[i] = i;
            m_nPool[i] = i;
        }
        int remaining = n;
        for (int letter = 1; letter < n; ++letter)
        {
            // Unsigned so that a misbehaving source can never pick outside 1..remaining.
            const int picked = static_cast<int>(static_cast<unsigned>(random()) % static_cast<unsigned>(remaining)) + 1;
            m_nValue[letter] = m_nPool[picked];
            // Close the gap so the unused values stay in ascending order in
            // slots 1..remaining-1; the slots above go stale and are never picked.
            for (int j = picked; j < n; ++j)
                m_nPool[j] = m_nPool[j + 1];
            --remaining;
        }
        m_nValue[n] = m_nPool[1];
        TestSolved();
    }
}

void PuzzleState::TestSolved()
{
    for (int line = 1; line <= m_variant.nLines; ++line)
    {
        if (LineSum(line) != m_variant.nTarget)
        {
            m_bSolved = 0;
            return;
        }
    }
    m_bSolved = 1;
}
