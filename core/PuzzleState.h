#pragma once

#include "PuzzleVariant.h"

#include <cstdint>

// The letters on the star and their hidden values. The view owns one of these
// for the whole run; nothing here knows about windows or drawing.
//
// The arrays are 1-based with room for 16 nodes, slot 0 holding 0, because
// node and letter number 0 means "none" throughout the game.
class PuzzleState
{
public:
    static constexpr int kSlots = 17;
    using RandomSource = int (*)();  // results 0..RAND_MAX, like rand()

    explicit PuzzleState(const PuzzleVariant& variant);

    const PuzzleVariant& Variant() const { return m_variant; }

    // Sum of the values on the four nodes of line 1..L; 0 for any other line.
    int LineSum(int line) const;

    // Exchanges the letters on nodes a and b (1..N); values travel with their
    // letters. Node numbers outside 1..N leave the state alone.
    void SwapLetters(int a, int b);

    // Puts letter k back on node k and deals the values 1..N to the letters
    // at random, dealing again until the star is not already solved. The picks
    // are made for letters 1, 2, ... in turn from the values still unused, so
    // the same sequence of random numbers always gives the same deal.
    void NewDeal(RandomSource random);
    void NewDeal();  // with the C library's rand()

    // m_bSolved = 1 when every line sum equals the target, else 0.
    void TestSolved();

    std::int32_t m_nValue[kSlots]{};     // value of letter l in slot l
    std::int32_t m_nLetterAt[kSlots]{};  // letter on node k in slot k
    std::int32_t m_bSolved = 0;
    std::int32_t m_nPool[kSlots]{};      // during a deal: the unused values, ascending

private:
    const PuzzleVariant& m_variant;
};
