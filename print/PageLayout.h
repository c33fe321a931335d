#pragma once

#include "BoardLayout.h"

// Where everything of a printed page stands, from the page rectangle alone:
// the board as the screen has it, at the page's unit, with the page's wider
// bar pitch (w + 3) and the star 3u below the board's centre; and the text
// unit t of the instruction page, whose lines stand 2t apart. Integers in
// device units; every division truncates toward zero.
struct PageLayout : BoardLayout
{
    int textUnit = 0;
    int pageBottom = 0;
};

// The page unit is the largest that fits 79 units across the page and 60
// down it: the board's 54 and the three above it that hold the heading, with
// room to spare. Taken from the width alone, the heading of a picture page
// would stand above the paper on any page flatter than 79:60 (A4 landscape).
PageLayout LayoutPage(const PravellProgram& program, int right, int bottom);
