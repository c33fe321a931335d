#pragma once

#include "AfxDefs.h"
#include "Catalogue.h"
#include "GuidePalette.h"
#include "ProgramIds.h"
#include "PuzzleVariant.h"

#include <array>
#include <cstdint>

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
    // Round the star as it is drawn, clockwise from the top: the way Tab goes.
    std::array<int, 16> roundOrder;
    LineShape shape;
    std::array<ArcBox, 4> arcs{};      // LineShape::Arc only
    // Where each line's steps from the target are written when the player
    // asks for them: a point on each piece the line is drawn as (its arc; each
    // of its two segments), away from the nodes and from every other point.
    // A lone segment with no label could belong to any line of its colour.
    std::array<std::array<StarOffset, 2>, 6> stepLabels;

    // Sounds: ids of the "SOUND" resources.
    UINT startSound;
    UINT solvedSound;

    // The welcome text: the first lines of the instructions, and whether it
    // still comes when the display was rejected.
    int welcomeLines;
    bool welcomeAfterRejection;
    // The instructions' paragraphs that differ: line 6 (the star) and lines
    // 18 and 19 (the other program), in English; the rest name the program.
    const char* starSentence;
    const char* otherProgram;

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

// How many pieces each line is drawn as, each with its label.
constexpr int PiecesPerLine(const PravellProgram& program)
{
    return program.shape == LineShape::TwoSegments ? 2 : 1;
}

inline constexpr PravellProgram kPravell4{
    .name = "Pravell4",
    .puzzle = kFourLineStar,
    .palette = FourLine::kGuidePalette,
    // Tips 19.8 units out, inner nodes 4.2.
    .nodes = {{{0, 0}, {0, -1980}, {0, -420}, {420, 0}, {1980, 0}, {0, 420}, {0, 1980}, {-420, 0}, {-1980, 0}}},
    // The petals from the top tip on, each inner node before the next tip.
    .roundOrder = {1, 2, 3, 4, 5, 6, 7, 8},
    .shape = LineShape::Arc,
    // Circles of radius 14.4 centred 12 units out in each corner, bending in.
    .arcs = {{{{-240, -2640}, {2640, 240}, 1, 4},
              {{-240, -240}, {2640, 2640}, 4, 6},
              {{-2640, -240}, {240, 2640}, 6, 8},
              {{-2640, -2640}, {240, 240}, 8, 1}}},
    // Each arc at the far side of its circle, one petal's edge each, turning
    // with the lines: the right, bottom, left and top petals.
    .stepLabels = {{{{{1200, 240}}}, {{{-240, 1200}}}, {{{-1200, -240}}}, {{{240, -1200}}}}},
    .startSound = IDS_PRAVELL4_START_SOUND,
    .solvedSound = IDS_PRAVELL4_SOLVED_SOUND,
    .welcomeLines = 22,
    .welcomeAfterRejection = false,
    .starSentence = N_("The star has four lines and each of them is made up of three segments."),
    .otherProgram = N_("Pravell4 is an easy puzzle. Once you get the hang of it, try Pravell6.\n"
                       "This is played the same way but is more difficult."),
    .fillPetals = true,
    .okHeightTenths = 25,
    .okLeftTenths = -20,
    .okTopTenths = -13,
    .frameStyle = WS_MAXIMIZE | WS_CAPTION | FWS_ADDTOTITLE,
    .paintInInitInstance = true,
};

inline constexpr PravellProgram kPravell6{
    .name = "Pravell6",
    .puzzle = kSixLineStar,
    .palette = SixLine::kGuidePalette,
    // Six tips 20 units out, 60 degrees apart (17.32 = 20 sin 60); six inner nodes.
    .nodes = {{{0, 0},
               {2000, 0},
               {720, -415},
               {0, -805},
               {-1000, -1732},
               {-720, -415},
               {-720, 415},
               {-1000, 1732},
               {0, 805},
               {720, 415},
               {1000, -1732},
               {-2000, 0},
               {1000, 1732}}},
    // The outline from the inner node at the top: tip and notch in turn.
    .roundOrder = {3, 10, 2, 1, 9, 12, 8, 7, 6, 11, 5, 4},
    .shape = LineShape::TwoSegments,
    // Each segment 0.63 of its way from the tip to the inner node: at the
    // middle the labels by a tip (one from each line that meets there) touch
    // at small units; further in, those by an inner node would.
    .stepLabels = {{{{{1194, -261}, {-370, -1148}}},
                    {{{-824, -902}, {-824, 902}}},
                    {{{-370, 1148}, {1194, 261}}},
                    {{{370, -1148}, {-1194, -261}}},
                    {{{-1194, 261}, {370, 1148}}},
                    {{{824, 902}, {824, -902}}}}},
    .startSound = IDS_PRAVELL6_START_SOUND,
    .solvedSound = IDS_PRAVELL6_SOLVED_SOUND,
    .welcomeLines = 19,
    .welcomeAfterRejection = true,
    .starSentence = N_("The star has six lines and each of them is made up of two segments."),
    .otherProgram = N_("Pravell6 is a somewhat difficult puzzle. Try Pravell4 first. This is\n"
                       "played the same way but is easier."),
    .fillPetals = false,
    .okHeightTenths = 80,
    .okLeftTenths = -70,
    .okTopTenths = -40,
    .frameStyle = FWS_ADDTOTITLE,
    .paintInInitInstance = false,
};
