#pragma once

#include "AfxDefs.h"
#include "GuidePalette.h"
#include "PuzzleVariant.h"

#include <array>

// Positions on the star, in hundredths of the size unit from the star's
// centre (y grows downwards). Whole hundredths keep every pixel exact: the
// layout truncates (centre * 100 + offset * u) / 100 in integers.
struct StarOffset
{
    int x;
    int y;
};

// A four-line star's line: one circular arc in its bounding square, run
// counter-clockwise from the ray through its start node to the ray through its end node.
struct ArcBox
{
    StarOffset topLeft;
    StarOffset bottomRight;
    int startNode;
    int endNode;
};

enum class LineShape
{
    Arc,          // one arc per line (four-line star)
    TwoSegments,  // first-to-second and third-to-fourth node (six-line star)
};

// Everything that tells pravell4 from pravell6, in one place. Each program is
// built for one of these tables; one implementation reads it.
struct PravellProgram
{
    const char* name;             // "Pravell4": texts, captions, the about box
    const PuzzleVariant& puzzle;  // N, L, the line table, T, S, C
    const GuidePalette& palette;  // S entries

    // The star.
    std::array<StarOffset, 17> nodes;  // slot 0: the centre
    LineShape shape;
    std::array<ArcBox, 4> arcs;        // LineShape::Arc only

    // Sounds: ids of the "SOUND" resources.
    UINT startSound;
    UINT solvedSound;

    // The welcome text: the first lines of the instructions, and whether it
    // still comes when the display was rejected.
    int welcomeLines;
    bool welcomeAfterRejection;
    // The lines that differ: 1 (the name), 6 (the star), 18 and 19 (the other program).
    const char* line1;
    const char* line6;
    const char* line18;
    const char* line19;

    // The solved display: fill seeds ("petals": centre and four petals, else
    // the centre only) and "OK!" in tenths of the unit.
    bool fillPetals;
    int okHeightTenths;
    int okLeftTenths;
    int okTopTenths;

    // The shell.
    std::uint32_t frameStyle;     // what the main frame's PreCreateWindow sets
    bool paintInInitInstance;     // show maximized and paint before the message loop
};

extern const PravellProgram kPravell4;
extern const PravellProgram kPravell6;
