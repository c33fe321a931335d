#pragma once

#include "CDC.h"
#include "CString.h"
#include "GdiObjects.h"
#include "PageLayout.h"
#include "PuzzleState.h"

// The one printed page: the instructions while the star is unsolved, a
// picture of the solved board once it is solved. The heading is the
// document's title less its closing " of".

// The heading centred over the board's width at 2t; instruction line 1
// centred on the page, every other line from line 1's left edge, lines 2t
// apart from 5t down.
void PaintInstructionPage(CDC& dc, const PageLayout& page, int pageRight, const CString& heading,
                          const CString* lines, int lineCount);

// What the picture page draws with: the page's own guide pens (their width is
// the page's bar width), the 6-pixel grey rim and red frame, the red fill.
struct PicturePageTools
{
    CPen* guidePens;
    CPen* rim;
    CPen* frame;
    CBrush* fill;
    const CString* letters;
};

// The board's frame, the heading 3u above it, the guide, the star with every
// line grey, the star's inside filled red from its centre, and "OK!".
void PaintPicturePage(CDC& dc, const PravellProgram& program, const PuzzleState& puzzle, const PageLayout& page,
                      const CString& heading, const PicturePageTools& tools);
