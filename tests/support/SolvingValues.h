#pragma once

#include "PuzzleVariant.h"

#include <vector>

// Values for letters 1..N that solve the star with letter k on node k.
inline std::vector<int> SolvingValues(const PuzzleVariant& puzzle)
{
    if (puzzle.nNodes == kFourLineStar.nNodes)
        return {1, 4, 5, 8, 2, 3, 6, 7};
    return {1, 2, 11, 12, 3, 5, 6, 10, 9, 8, 4, 7};
}
