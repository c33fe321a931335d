#include "BoardWords.h"

#include "Catalogue.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

using text::Fill;
using text::Tr;

// Lines lie at most 16 steps from the target on the larger guide. Readers
// say a number written in words as the sentence around it has it.
constexpr std::array<const char*, 17> kNumberWords = {
    N_("zero"),     N_("one"),      N_("two"),     N_("three"),   N_("four"),   N_("five"),
    N_("six"),      N_("seven"),    N_("eight"),   N_("nine"),    N_("ten"),    N_("eleven"),
    N_("twelve"),   N_("thirteen"), N_("fourteen"), N_("fifteen"), N_("sixteen")};

// Counter-clockwise from the right, 45 degrees each, as the angle runs with y up.
constexpr std::array<const char*, 8> kSides = {N_("right"),      N_("upper right"), N_("top"),    N_("upper left"),
                                               N_("left"),       N_("lower left"),  N_("bottom"), N_("lower right")};

double DistanceFromCentre(const BoardLayout& layout, int node)
{
    const CPoint at = layout.NodeCentre(node), centre = layout.NodeCentre(0);
    return std::hypot(at.x - centre.x, at.y - centre.y);
}

}  // namespace

std::string GuidePlaceWords(int stepsFromTarget)
{
    if (stepsFromTarget == 0)
        return Tr("on target");
    const int steps = std::abs(stepsFromTarget);
    const std::string count = steps < static_cast<int>(kNumberWords.size())
                                  ? Tr(kNumberWords[static_cast<std::size_t>(steps)])
                                  : std::to_string(steps);
    // Translators: {count} is a number in words ("two"), as the entries for zero to sixteen have it.
    const char* words = stepsFromTarget < 0 ? text::TrN("{count} step below", "{count} steps below", steps)
                                            : text::TrN("{count} step above", "{count} steps above", steps);
    return Fill(words, {{"count", count}});
}

std::string KeysSentence()
{
    return Tr("Arrows or Tab move, Space picks up and drops, Escape puts back, N writes each line's steps.");
}

std::string KeysAndLabelsHelp()
{
    // Translators: the keys' names as the keyboard shows them; "0", "−3" and "+2" as the board writes them.
    const char* const details =
        Tr("Arrows: move the mark to the nearest circle that way.\n"
           "Tab, Shift+Tab: the next or the previous circle round the star.\n"
           "Space, Enter: pick up the letter in the marked circle; on another circle, drop it there: "
           "the two letters swap.\n"
           "Esc: put a picked-up letter back, or hide the guide arrows.\n"
           "I: show or hide the guide arrows of the lines through the marked circle.\n"
           "N: show or hide each line's steps from the target beside it: \"0\" on target, "
           "\"−3\" three bars below, \"+2\" two above.\n"
           "\n"
           "With the mouse, drag a letter onto another circle and drop it there: the two letters swap. "
           "Hold the button down on a line to see its place on the color guide.");
    return KeysSentence() + "\n\n" + details;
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
    // Translators: {side} is where on the star the point is: "top", "lower left".
    return Fill(outer ? Tr("outer point, {side}") : Tr("inner point, {side}"),
                {{"side", Tr(kSides[static_cast<std::size_t>(sector)])}});
}
