// The guide's colours as players with a colour vision deficiency see them
// (Machado, Oliveira and Fernandes 2009, full severity, on linear RGB; and
// grey alone), and the steps the board writes beside the lines when asked:
// wherever two places on the guide look alike, their steps read differently.
#include "BoardLayout.h"
#include "BoardWords.h"
#include "PravellProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

struct Vision
{
    const char* name;
    Matrix m;
};

constexpr std::array<Vision, 4> kVisions = {{
    {"protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
    // No colour at all: the luminance of each.
    {"grey", {{{0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}}}},
}};

double Linear(int c)
{
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// CIE L*a*b* (D65) of a linear RGB colour.
std::array<double, 3> Lab(const std::array<double, 3>& rgb)
{
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The colour as the vision sees it, in L*a*b*.
std::array<double, 3> Seen(COLORREF c, const Matrix& m)
{
    const std::array<double, 3> in = {Linear(GetRValue(c)), Linear(GetGValue(c)), Linear(GetBValue(c))};
    std::array<double, 3> out{};
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
    return Lab(out);
}

// Colour difference (CIE 1976); under 10 two small strokes look alike.
double Difference(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

class ColourVision : public ::testing::TestWithParam<const PravellProgram*>
{
};

TEST_P(ColourVision, WhereGuideColoursLookAlikeTheStepsReadDifferently)
{
    const PravellProgram& program = *GetParam();
    const PuzzleVariant& v = program.puzzle;
    // The sums a line can have: the four smallest values to the four largest.
    const int lowest = v.GuideIndex(1 + 2 + 3 + 4), highest = v.GuideIndex(4 * v.nNodes - 6);
    std::set<std::string> texts;
    for (int g = lowest; g <= highest; ++g)
        texts.insert(GuideStepText(g - v.nCentre));
    EXPECT_EQ(static_cast<int>(texts.size()), highest - lowest + 1) << "every place on the guide has its own steps";

    for (const Vision& vision : kVisions)
    {
        int alike = 0, acrossTarget = 0;
        for (int i = lowest; i <= highest; ++i)
        {
            for (int j = i + 1; j <= highest; ++j)
            {
                const double d = Difference(Seen(program.palette[static_cast<std::size_t>(i)], vision.m),
                                            Seen(program.palette[static_cast<std::size_t>(j)], vision.m));
                if (d >= 10)
                    continue;
                ++alike;
                acrossTarget += i < v.nCentre && j > v.nCentre;
                EXPECT_NE(GuideStepText(i - v.nCentre), GuideStepText(j - v.nCentre));
            }
        }
        std::printf("%s, %s: %d pairs of guide colours under a difference of 10, %d across the target\n", program.name,
                    vision.name, alike, acrossTarget);
        if (std::string(vision.name) == "protanopia")
        {
            // What the steps are for: below and above the target confused.
            EXPECT_GT(acrossTarget, 0);
        }
    }
    // The measurement the cue answers: pravell4's "six below" and "four
    // above" under protanopia, 4.0 apart.
    if (&program == &kPravell4)
    {
        EXPECT_NEAR(Difference(Seen(program.palette[3], kVisions[0].m), Seen(program.palette[13], kVisions[0].m)), 4.0,
                    0.2);
    }
}

// The steps' places: one on every piece a line is drawn as, on that piece;
// apart from every node disc and from each other at every unit, and inside
// the board, with room for "+16" at 1.2 units high (12 pixels at the least)
// in a bold face about 0.7 of its height wide a sign.
TEST_P(ColourVision, TheStepsStandOnEveryPieceClearOfTheNodesAndOfEachOther)
{
    const PravellProgram& program = *GetParam();
    const PuzzleVariant& v = program.puzzle;
    for (int u = 8; u <= 20; ++u)
    {
        const BoardLayout b = LayoutBoard(program, u, 79 * u + 2, 54 * u + 2);
        const int h = std::max(12, 6 * u / 5), pad = std::max(2, h / 4);
        const int halfW = (3 * 7 * h / 10 + 2 * pad) / 2, halfH = (h + h / 4 + pad) / 2;
        struct Place
        {
            int line;
            CPoint centre;
        };
        std::vector<Place> places;
        for (int line = 1; line <= v.nLines; ++line)
            for (int piece = 0; piece < PiecesPerLine(program); ++piece)
            {
                const CPoint c = StepLabelCentre(program, b, line, piece);
                places.push_back({line, c});
                if (program.shape != LineShape::TwoSegments)
                    continue;
                // Within a pixel of its own segment, between its nodes.
                const CPoint p = b.NodeCentre(v.Node(line, 2 * piece)), q = b.NodeCentre(v.Node(line, 2 * piece + 1));
                const double dx = q.x - p.x, dy = q.y - p.y, len = std::hypot(dx, dy);
                const double across = std::abs(dx * (c.y - p.y) - dy * (c.x - p.x)) / len;
                const double along = (dx * (c.x - p.x) + dy * (c.y - p.y)) / len;
                EXPECT_LE(across, 1.5) << "line " << line << " piece " << piece << " at u = " << u;
                EXPECT_TRUE(along > 0 && along < len) << "line " << line << " piece " << piece << " at u = " << u;
            }
        ASSERT_EQ(static_cast<int>(places.size()), v.nLines * PiecesPerLine(program));
        for (std::size_t i = 0; i < places.size(); ++i)
        {
            const CPoint c = places[i].centre;
            const int line = places[i].line;
            EXPECT_TRUE(c.x - halfW > b.m_nBoardLeft && c.x + halfW < b.m_nBoardRight && c.y - halfH > b.m_nBoardTop &&
                        c.y + halfH < b.m_nBoardBottom)
                << "line " << line << " at u = " << u;
            for (int k = 1; k <= v.nNodes; ++k)
            {
                // The nearest point of the box to the disc's centre lies outside the disc.
                const auto n = static_cast<std::size_t>(k);
                const double dx = std::max(std::abs(b.m_nNodeX[n] - c.x) - halfW, 0);
                const double dy = std::max(std::abs(b.m_nNodeY[n] - c.y) - halfH, 0);
                EXPECT_GT(std::hypot(dx, dy), 2 * u) << "line " << line << " and node " << k << " at u = " << u;
            }
            for (std::size_t j = i + 1; j < places.size(); ++j)
                EXPECT_TRUE(std::abs(places[j].centre.x - c.x) > 2 * halfW ||
                            std::abs(places[j].centre.y - c.y) > 2 * halfH)
                    << "lines " << line << " and " << places[j].line << " at u = " << u;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothStars, ColourVision, ::testing::Values(&kPravell4, &kPravell6),
                         [](const auto& param) { return std::string(param.param->name); });

TEST(BoardWords, StepsAsTheBoardWritesThem)
{
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {-3, "\xE2\x88\x92" "3"}, {2, "+2"}, {-16, "\xE2\x88\x92" "16"}, {16, "+16"}};
    for (auto [steps, text] : cases)
        EXPECT_EQ(GuideStepText(steps), text) << steps;
}

}  // namespace
