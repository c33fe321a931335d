#pragma once

#include "AfxDefs.h"
#include "BoardLayout.h"

// Points on a laid-out board that tests, tools and benchmarks aim at.

// The centre of node k.
CPoint NodePoint(const BoardLayout& layout, int k);

// A point on a line away from every node: the middle of an arc (its point
// nearest the star's centre) or of a line's first segment.
CPoint PointOnLine(const PravellProgram& program, const BoardLayout& layout, int line);
