#include "BoardWords.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// Lines lie at most 16 steps from the target on the larger guide.
constexpr std::array<const char*, 17> kNumberWords = {
    "zero",  "one",    "two",    "three",    "four",     "five",    "six",      "seven",   "eight",
    "nine",  "ten",    "eleven", "twelve",   "thirteen", "fourteen", "fifteen", "sixteen"};

// Counter-clockwise from the right, 45 degrees each, as the angle runs with y up.
constexpr std::array<const char*, 8> kSides = {"right",       "upper right", "top",   "upper left",
                                               "left",        "lower left",  "bottom", "lower right"};

double DistanceFromCentre(const BoardLayout& layout, int node)
{
    const CPoint at = layout.NodeCentre(node), centre = layout.NodeCentre(0);
    return std::hypot(at.x - centre.x, at.y - centre.y);
}

}  // namespace

std::string GuidePlaceWords(int stepsFromTarget)
{
    if (stepsFromTarget == 0)
        return "on target";
    const int steps = std::abs(stepsFromTarget);
    const std::string count =
        steps < static_cast<int>(kNumberWords.size()) ? kNumberWords[static_cast<std::size_t>(steps)] : std::to_string(steps);
    return count + (steps == 1 ? " step " : " steps ") + (stepsFromTarget < 0 ? "below" : "above");
}

std::string GuideStepText(int stepsFromTarget)
{
    // A true minus sign (U+2212, in UTF-8): as wide as the plus, where a
    // hyphen is a short dash that small text loses.
    if (stepsFromTarget < 0)
        return "\xE2\x88\x92" + std::to_string(-stepsFromTarget);
    return stepsFromTarget > 0 ? "+" + std::to_string(stepsFromTarget) : "0";
}

std::string NodePlaceWords(const PravellProgram& program, const BoardLayout& layout, int node)
{
    double nearest = DistanceFromCentre(layout, 1), farthest = nearest;
    for (int k = 2; k <= program.puzzle.nNodes; ++k)
    {
        nearest = std::min(nearest, DistanceFromCentre(layout, k));
        farthest = std::max(farthest, DistanceFromCentre(layout, k));
    }
    const bool outer = DistanceFromCentre(layout, node) > (nearest + farthest) / 2;
    const CPoint at = layout.NodeCentre(node), centre = layout.NodeCentre(0);
    // Screen y grows downwards; the angle is taken with y up.
    const double angle = std::atan2(centre.y - at.y, at.x - centre.x);
    const int sector = static_cast<int>(std::lround(angle / (std::numbers::pi / 4))) & 7;
    return std::string(outer ? "outer point, " : "inner point, ") + kSides[static_cast<std::size_t>(sector)];
}
