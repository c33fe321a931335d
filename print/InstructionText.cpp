#include "InstructionText.h"

std::array<const char*, kInstructionLines> InstructionLines(const PravellProgram& program)
{
    return {
        program.line1,
        "of the star to gray. You do this by swapping the letters in the circles",
        "or nodes. To swap letters, use the click, drag, and drop method. Running",
        "along the top of your sreen is a color guide. It shows you how far or",
        "close a color is from gray, which is in the center of the color guide.",
        program.line6,
        "Every line has four nodes and each node belongs to two lines. The four",
        "nodes in any one line determine its color. That is why when you swap two",
        "nodes, the color of all the lines that share these two nodes, changes.",
        "If you see two lines, one far to the left of gray and the other far to the",
        "right of gray, then swapping one or more of their nodes should bring both",
        "of them closer to gray. You can click on any line to see its exact",
        "position on the color guide. For Pravell to work properly, you must set",
        "your display to 64K (16 bit) colors or higher. A resolution of 800x600 or",
        "higher is recommended as long as you can get 64K colors. To print the",
        "instructions, press the Ctrl+P keys or click on Print under the File",
        "Menu. For best results, set page orientation to Landscape before printing.",
        program.line18,
        program.line19,
        // The maker's notice: one sentence over three lines, the last holding
        // only the end of the maker's name.
        "The Pravell puzzles are produced by, and these materials may not be",
        "copied or distributed without the express permission of, Larkspur Puzzle",
        "Works.",
        "All rights reserved. Copyright (c) " PRAVELL_YEAR " " PRAVELL_MAKER ".",
        "14 Quillon Lane, Marrowby MB3 7QT",
        "E-mail: puzzles@larkspur.example.org",
    };
}
