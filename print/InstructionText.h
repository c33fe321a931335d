#pragma once

#include "PravellProgram.h"

#include <string>
#include <vector>

// The game's instructions, in the player's language. The English text has
// 25 lines, broken in advance so nothing wraps at run time, and keeps them
// exactly. A translation comes in paragraphs of whole sentences (the
// translator may break them anywhere), and a line longer than the English
// text's longest (kInstructionColumns characters) is wrapped at a space, or,
// in a text written without spaces, at that width.
// The first lines are also the welcome box's text: as many of the paragraphs
// as fill the program's welcomeLines English lines.
inline constexpr int kInstructionColumns = 75;

struct InstructionText
{
    std::vector<std::string> lines;
    std::size_t welcomeLines = 0;
};

InstructionText MakeInstructionText(const PravellProgram& program);

// The welcome box's text: its lines, joined.
std::string WelcomeText(const InstructionText& text);

