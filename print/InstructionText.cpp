/*
 * Builds the instruction lines in the player's language. Each paragraph is translated through the
 * catalogue, has its placeholders filled, is split at its own line breaks, and each piece is
 * wrapped to kInstructionColumns. As it goes, it counts English lines per paragraph against
 * program.welcomeLines to find how many leading output lines belong to the welcome box.
 * WelcomeText joins exactly that many lines, so it takes the result of MakeInstructionText.
 */
#include "InstructionText.h"

#include "LineWrap.h"

#include "Catalogue.h"

#include <array>

namespace {

using text::Fill;
using text::Tr;

// The paragraphs the programs share, each with the English lines it holds.
constexpr const char* kOpening = N_(
    "Welcome to {program}. In this puzzle the object is to turn all the lines\n"
    "of the star to gray. You do this by swapping the letters in the circles\n"
    "or nodes. To swap letters, use the click, drag, and drop method. Running\n"
    "along the top of your sreen is a color guide. It shows you how far or\n"
    "close a color is from gray, which is in the center of the color guide.");
constexpr const char* kNodes = N_(
    "Every line has four nodes and each node belongs to two lines. The four\n"
    "nodes in any one line determine its color. That is why when you swap two\n"
    "nodes, the color of all the lines that share these two nodes, changes.");
constexpr const char* kPlaying = N_(
    "If you see two lines, one far to the left of gray and the other far to the\n"
    "right of gray, then swapping one or more of their nodes should bring both\n"
    "of them closer to gray. You can click on any line to see its exact\n"
    "position on the color guide. For Pravell to work properly, you must set\n"
    "your display to 64K (16 bit) colors or higher. A resolution of 800x600 or\n"
    "higher is recommended as long as you can get 64K colors. To print the\n"
    "instructions, press the Ctrl+P keys or click on Print under the File\n"
    "Menu. For best results, set page orientation to Landscape before printing.");
// The maker's notice: one sentence over three lines, the last holding only
// the end of the maker's name.
constexpr const char* kNotice = N_(
    "The Pravell puzzles are produced by, and these materials may not be\n"
    "copied or distributed without the express permission of, Larkspur Puzzle\n"
    "Works.");
// The year and maker are filled in at run time, so the translated sentence keeps its placeholders
// rather than the values.
constexpr const char* kRights = N_("All rights reserved. Copyright (c) {year} {maker}.");
// Not marked with N_, so it goes out exactly as written in every language.
constexpr const char* kAddress = "14 Quillon Lane, Marrowby MB3 7QT";
constexpr const char* kMail = N_("E-mail: {address}");

}  // namespace

InstructionText MakeInstructionText(const PravellProgram& program)
{
    // Both come from build-time macros and are copied into strings for Fill.
    const std::string year = PRAVELL_YEAR, maker = PRAVELL_MAKER;
    // Each paragraph as the player reads it, and the English lines it holds.
    const std::array<std::pair<std::string, int>, 9> paragraphs = {{
        {Fill(Tr(kOpening), {{"program", program.name}}), 5},
        {Tr(program.starSentence), 1},
        {Tr(kNodes), 3},
        {Tr(kPlaying), 8},
        {Tr(program.otherProgram), 2},
        {Tr(kNotice), 3},
        {Fill(Tr(kRights), {{"year", year}, {"maker", maker}}), 1},
        {kAddress, 1},
        {Fill(Tr(kMail), {{"address", "puzzles@larkspur.example.org"}}), 1},
    }};
    InstructionText text;
    // Asked once, and applied to every wrapped line of every paragraph.
    const bool rightToLeft = text::RightToLeft();
    int englishLines = 0;
    for (const auto& [paragraph, lines] : paragraphs)
    {
        // at walks the paragraph piece by piece. A line break the translator wrote stays a hard
        // break, and each piece is wrapped on its own.
        std::size_t at = 0;
        for (;;)
        {
            const std::size_t end = paragraph.find('\n', at);
            // When no break is left, end is npos and end - at is huge, but substr clamps the
            // count, so the last piece runs to the paragraph's end. WrapLine returns at least one
            // line, so an empty piece still yields an empty line.
            for (std::string& line : WrapLine(paragraph.substr(at, end - at), kInstructionColumns))
            {
                // A right-to-left line that opens with a Latin word ("Pravell6
                // ...") still reads from the right: a RIGHT-TO-LEFT MARK first.
                if (rightToLeft && !line.empty())
                    line.insert(0, "\xE2\x80\x8F");
                text.lines.push_back(std::move(line));
            }
            if (end == std::string::npos)
                break;
            at = end + 1;
        }
        // Counted in English lines, not output lines, so the welcome box takes the same paragraphs
        // however long the translation wraps.
        englishLines += lines;
        // The count is raised after every paragraph whose running English total is still within
        // welcomeLines. With welcomeLines 6, the opening (5) and the star sentence (1) total 6 and
        // are both taken. Adding kNodes makes 9, and since totals only grow, no later paragraph
        // qualifies.
        if (englishLines <= program.welcomeLines)
            text.welcomeLines = text.lines.size();
    }
    return text;
}

std::string WelcomeText(const InstructionText& text)
{
    std::string welcome;
    // Also bounded by lines.size(), so a count past the lines stops at the last one. A count of
    // zero gives an empty string.
    for (std::size_t i = 0; i < text.welcomeLines && i < text.lines.size(); ++i)
        welcome += (i ? "\n" : "") + text.lines[i];
    return welcome;
}
