#pragma once

#include "BoardLayout.h"
#include "PravellProgram.h"

#include <string>

// The board in words, for those who listen to it rather than look at it.

// Where a line's sum stands on the guide: "on target", "one step below",
// "three steps above". Below means a sum under the target.
std::string GuidePlaceWords(int stepsFromTarget);

// The same place as the board writes it beside a line when asked to: "0" on
// target, "−3" (a minus sign, UTF-8) three steps below, "+2" two above.
// Readable without colour.
std::string GuideStepText(int stepsFromTarget);

// The keys in one short sentence, which a reader hears with the board.
std::string KeysSentence();

// The short help behind Help > Keys and Labels (F1): the keys sentence, then
// each key, what the step labels show, and the mouse's drag and inspection.
std::string KeysAndLabelsHelp();

// Where a node is on the star: "outer point, top", "inner point, lower left".
// Outer and inner are told by the distance from the star centre, the side by
// the nearest of eight directions.
std::string NodePlaceWords(const PravellProgram& program, const BoardLayout& layout, int node);
