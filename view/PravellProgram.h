#pragma once

#include "PuzzleVariant.h"

#include <cstdint>

// Everything that tells pravell4 from pravell6, in one place. Each program is
// built for one of these tables; one implementation reads it.
struct PravellProgram
{
    const char* name;             // "Pravell4": texts, captions, the about box
    const PuzzleVariant& puzzle;  // N, L, the line table, T, S, C

    // The shell.
    std::uint32_t frameStyle;     // what the main frame's PreCreateWindow sets
    bool paintInInitInstance;     // show maximized and paint before the message loop
};

extern const PravellProgram kPravell4;
extern const PravellProgram kPravell6;
