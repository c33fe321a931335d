#pragma once

#include "PravellProgram.h"

#include <array>

// The game's instructions: 25 lines, broken in advance so nothing wraps at run
// time. Lines 1, 6, 18 and 19 are the program's own; the rest both share.
// The first lines are also the welcome box's text.
inline constexpr int kInstructionLines = 25;

std::array<const char*, kInstructionLines> InstructionLines(const PravellProgram& program);
