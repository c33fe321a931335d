#pragma once

#include "BoardLayout.h"
#include "CDC.h"
#include "CString.h"
#include "GdiObjects.h"
#include "PravellProgram.h"
#include "PuzzleState.h"

// The drawing the screen and the printed page share, on whatever device the
// context stands for. Pens are the caller's: the screen's guide pens show the
// display's nearest colours, the page's the page's, and their widths differ.

// The guide's bars 1..S-1 from T + u to T + 4u, each with its pen from
// guidePens[j], and the white target arrow in bar C, in device pixels.
void PaintGuide(CDC& dc, const PravellProgram& program, const BoardLayout& layout, CPen* guidePens);

// Every line in the pen of its sum's guide slot, then the white node discs
// with the rim pen over the line ends (wiping old letters), then the letters
// (letters[l] for letter l) in black.
void PaintStar(CDC& dc, const PravellProgram& program, const PuzzleState& puzzle, const BoardLayout& layout,
               CPen* guidePens, CPen& rim, const CString* letters);

// The yellow "OK!" of the solved display, about the star centre.
void PaintOk(CDC& dc, const PravellProgram& program, const BoardLayout& layout);
