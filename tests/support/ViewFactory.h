#pragma once

#include "PravellView.h"
#include "Resources.h"

#include <memory>

// Each program's resource module.
const AfxResourceModule& ResourcesFor(const PravellProgram& program);

// A new view of the program's own class, not yet shown.
std::unique_ptr<CPravellView> NewView(const PravellProgram& program);

// The program's resources made current and a view shown at width x height
// after its first paint (with the caller's seams for its boxes and sounds).
std::unique_ptr<CPravellView> MakeView(const PravellProgram& program, int width, int height);

// Solves the star through the play path: the solving values with two
// letters exchanged, then the drop that puts them back. The view locks,
// draws its solved display and plays its sound.
void SolveByDrop(CPravellView& view);
