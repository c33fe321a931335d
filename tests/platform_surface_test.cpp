// The drawing surface: what each operation puts on which pixels, at every depth.
#include "CDC.h"
#include "DeviceSurface.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(92, 92, 92);
constexpr COLORREF kRed = RGB(255, 0, 0);

// Columns on row y that hold the colour, as a set.
std::set<int> ColumnsOf(const CDC& dc, int y, COLORREF color, int from = 0, int to = 200)
{
    // Compares with GetNearestColor of the colour, not the colour itself, so the same check holds
    // at 16 bits where grey (92, 92, 92) is stored as (90, 93, 90). Columns run from `from` up to
    // but not including `to`.
    std::set<int> columns;
    for (int x = from; x < to; ++x)
        if (dc.GetPixel(x, y) == dc.GetNearestColor(color))
            columns.insert(x);
    return columns;
}

// Both ends are included: Range(47, 52) holds six columns.
std::set<int> Range(int first, int last)
{
    std::set<int> s;
    for (int i = first; i <= last; ++i)
        s.insert(i);
    return s;
}

// Runs each test at the depths given below, 32 and 16 bits.
class SurfaceDepth : public ::testing::TestWithParam<int>
{
};

TEST_P(SurfaceDepth, PensLandCentredOnTheirPathInTheirColour)
{
    struct Case
    {
        int width;
        std::set<int> columns;  // a vertical line at x = 50
    };
    // A pen of width w covers w columns, the extra one to the left when w is even: width 2 gives
    // 49 and 50, width 6 gives 47 to 52, three left of x = 50 and two right, width 29 gives
    // fourteen on each side.
    for (const Case& c : {Case{1, {50}}, Case{2, {49, 50}}, Case{6, Range(47, 52)}, Case{14, Range(43, 56)},
                          Case{29, Range(36, 64)}})
    {
        CSurfaceDC dc(120, 120, GetParam());
        CPen pen(PS_SOLID, c.width, RGB(0, 151, 0));
        dc.SelectObject(&pen);
        dc.MoveTo(50, 40);
        dc.LineTo(50, 80);
        // Row 60 lies midway between the line's ends at y 40 and 80, away from any end effect.
        EXPECT_EQ(ColumnsOf(dc, 60, RGB(0, 151, 0)), c.columns) << "width " << c.width;
        // What was drawn reads back as the device shows the pen's colour.
        EXPECT_EQ(dc.GetPixel(50, 60), dc.GetNearestColor(RGB(0, 151, 0)));
    }
}

TEST_P(SurfaceDepth, OnePixelLineStopsShortOfItsEnd)
{
    CSurfaceDC dc(40, 40, GetParam());
    dc.MoveTo(5, 10);
    dc.LineTo(15, 10);
    // The default pen is black and one pixel wide; from x 5 to x 15 it marks the ten columns 5 to
    // 14, leaving the end point undrawn.
    EXPECT_EQ(ColumnsOf(dc, 10, RGB(0, 0, 0), 0, 40), Range(5, 14));
}

TEST_P(SurfaceDepth, ArcRunsCounterClockwiseFromStartRadialToEndRadial)
{
    // Circle of radius 50 about (60, 60). From east to north counter-clockwise
    // is the upper-right quarter; from north to east it is the other three.
    struct Case
    {
        // The points only give directions from the centre; both lie far outside the circle.
        CPoint start, end;
        bool upperRight, lowerLeft, upperLeft;
    };
    for (const Case& c : {Case{{200, 60}, {60, -100}, true, false, false},
                          Case{{60, -100}, {200, 60}, false, true, true}})
    {
        CSurfaceDC dc(130, 130, GetParam());
        CPen pen(PS_SOLID, 4, kGrey);
        dc.SelectObject(&pen);
        dc.Arc(10, 10, 110, 110, c.start.x, c.start.y, c.end.x, c.end.y);
        auto on = [&](int x, int y) { return dc.GetPixel(x, y) == dc.GetNearestColor(kGrey); };
        // Points on the circle at 45 degrees in each quadrant (50 / sqrt 2 = 35.4).
        EXPECT_EQ(on(95, 24), c.upperRight);
        EXPECT_EQ(on(24, 95), c.lowerLeft);
        EXPECT_EQ(on(24, 24), c.upperLeft);
    }
}

TEST_P(SurfaceDepth, EllipseAndRectangleFillWithTheBrushInsideThePen)
{
    CSurfaceDC dc(100, 100, GetParam());
    CPen pen(PS_SOLID, 2, kGrey);
    CBrush brush(RGB(255, 255, 0));
    dc.SelectObject(&pen);
    dc.SelectObject(&brush);
    dc.Ellipse(10, 10, 50, 50);  // radius 20 about (30, 30)
    EXPECT_EQ(dc.GetPixel(30, 30), dc.GetNearestColor(RGB(255, 255, 0)));
    EXPECT_EQ(dc.GetPixel(50, 30), dc.GetNearestColor(kGrey)) << "the rim straddles the radius";
    EXPECT_EQ(dc.GetPixel(49, 30), dc.GetNearestColor(kGrey));
    // The rim of the 2-pixel pen covers x 49 and 50; x 52 lies outside it and stays white.
    EXPECT_EQ(dc.GetPixel(52, 30), kWhite);

    dc.Rectangle(60, 60, 90, 90);
    EXPECT_EQ(dc.GetPixel(75, 75), dc.GetNearestColor(RGB(255, 255, 0)));
    // A 2-pixel pen centred on the left edge at 60 covers 59 and 60; the right edge runs at 89,
    // one short of 90, and covers 88 and 89, leaving 61 to 87 to the brush.
    EXPECT_EQ(ColumnsOf(dc, 75, kGrey, 55, 95), (std::set<int>{59, 60, 88, 89}));
}

TEST_P(SurfaceDepth, TextStandsInItsCellFromTheTopLeftCorner)
{
    CSurfaceDC dc(200, 100, GetParam());
    CFont font;
    ASSERT_TRUE(font.CreateFont(40, 0, 0, 0, 500, 0, 0, 0, ANSI_CHARSET, OUT_DEVICE_PRECIS, CLIP_DEFAULT_PRECIS,
                                PROOF_QUALITY, DEFAULT_PITCH, "Arial Bold"));
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 255));
    dc.TextOut(30, 20, "H", 1);
    const CSize cell = dc.GetTextExtent("H", 1);
    EXPECT_NEAR(cell.cy, 40, 1) << "the cell is as tall as asked, to the pixel the face allows";
    // The bounding box of every blue pixel, which must lie in the cell that starts at (30, 20): x
    // below 30 + cx and y below 20 + 40.
    int top = 1000, bottom = -1, left = 1000, right = -1;
    std::set<COLORREF> colours;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
        {
            const COLORREF c = dc.GetPixel(x, y);
            colours.insert(c);
            if (c == dc.GetNearestColor(RGB(0, 0, 255)))
            {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    // The two colours are the untouched white and the blue text; transparent background mode
    // leaves no box behind the letter.
    EXPECT_EQ(colours.size(), 2u) << "aliased text holds only its own colour";
    EXPECT_GE(top, 20);
    EXPECT_LT(bottom, 60);
    EXPECT_GE(left, 30);
    EXPECT_LT(right, 30 + cell.cx);
    EXPECT_GT(bottom - top, 20) << "a capital fills most of a 40-pixel cell";
}

TEST_P(SurfaceDepth, FloodFillFillsARingsInsideAndStopsAtItsBorder)
{
    // Grey (92, 92, 92) is one of the colours a 16-bit device shows otherwise;
    // the fill must still recognise the border it drew.
    for (COLORREF ring : {kGrey, RGB(0, 0, 0), RGB(255, 157, 68)})
    {
        CSurfaceDC dc(120, 120, GetParam());
        CPen pen(PS_SOLID, 2, ring);
        dc.SelectObject(&pen);
        dc.Ellipse(20, 20, 100, 100);
        CBrush red(kRed);
        dc.SelectObject(&red);
        // Fills outward from the seed until it meets pixels in the border colour as the device
        // shows it, and returns true when it painted.
        EXPECT_TRUE(dc.FloodFill(60, 60, ring));
        EXPECT_EQ(dc.GetPixel(60, 60), dc.GetNearestColor(kRed));
        EXPECT_EQ(dc.GetPixel(25, 60), dc.GetNearestColor(kRed));
        EXPECT_EQ(dc.GetPixel(5, 5), kWhite) << "the fill leaked out of the ring";
        EXPECT_EQ(dc.GetPixel(115, 60), kWhite);
        EXPECT_EQ(dc.GetPixel(100, 60), dc.GetNearestColor(ring)) << "the border itself is kept";
        // A seed on the border paints nothing.
        EXPECT_FALSE(dc.FloodFill(100, 60, ring));
    }
}

TEST_P(SurfaceDepth, PixelsReadBackAsTheNearestColour)
{
    CSurfaceDC dc(10, 10, GetParam());
    for (COLORREF c : {RGB(92, 92, 92), RGB(255, 162, 255), RGB(1, 2, 3), RGB(255, 255, 255)})
    {
        dc.SetPixel(3, 3, c);
        EXPECT_EQ(dc.GetPixel(3, 3), dc.GetNearestColor(c));
    }
    // Reading outside a 10 by 10 surface, left of column 0 or at row 10, gives CLR_INVALID.
    EXPECT_EQ(dc.GetPixel(-1, 0), CLR_INVALID);
    EXPECT_EQ(dc.GetPixel(0, 10), CLR_INVALID);
    dc.SetPixel(50, 50, kRed);  // outside: ignored
}

TEST_P(SurfaceDepth, ClearLeavesNothingOfWhatWasDrawnBefore)
{
    // A surface cleared and not written since is not filled again (every
    // paint clears first); each way of writing must undo that.
    struct Case
    {
        const char* what;
        void (*draw)(CDC&);
    };
    // Each case writes at (5, 5), so the later clear must find the surface changed and fill it
    // again.
    const Case cases[] = {
        {"a pen", [](CDC& dc) {
             dc.MoveTo(0, 5);
             dc.LineTo(40, 5);
         }},
        {"a pixel", [](CDC& dc) { dc.SetPixel(5, 5, kRed); }},
        {"a flood fill", [](CDC& dc) {
             CBrush red(kRed);
             dc.SelectObject(&red);
             dc.FloodFill(5, 5, RGB(0, 0, 0));
         }},
        {"the image itself", [](CDC& dc) { dc.Surface()->Image().fill(Qt::red); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CSurfaceDC dc(40, 40, GetParam());
        dc.Surface()->Clear(kWhite);
        c.draw(dc);
        EXPECT_NE(dc.GetPixel(5, 5), kWhite) << "the case drew nothing";
        dc.Surface()->Clear(kWhite);
        EXPECT_EQ(dc.GetPixel(5, 5), kWhite);
        dc.Surface()->Clear(kRed);
        EXPECT_EQ(dc.GetPixel(5, 5), dc.GetNearestColor(kRed)) << "another colour is always filled";

        // A box in the clear's colour is not filled over a surface still
        // all of it; drawn on, it is.
        dc.Surface()->Clear(kWhite);
        c.draw(dc);
        CBrush white(kWhite);
        dc.SelectObject(&white);
        // The white brush fills (5, 5) inside the black frame; if the clear had wrongly counted
        // the surface as still white, the case's drawing would still show there.
        dc.Rectangle(0, 0, 40, 40);
        EXPECT_EQ(dc.GetPixel(5, 5), kWhite) << "a white box";
    }
}

// Names the instances Depth32 and Depth16 after the parameter.
INSTANTIATE_TEST_SUITE_P(Depths, SurfaceDepth, ::testing::Values(32, 16),
                         [](const auto& param) { return "Depth" + std::to_string(param.param); });

TEST(NearestColor, EachDepthShowsColoursItsOwnWay)
{
    struct Case
    {
        int depth;
        COLORREF in, out;
    };
    // At 32 bits a colour comes back unchanged; at 16 bits each channel moves to the nearest one
    // the device can store; at 8 bits a colour goes to a palette entry.
    for (const Case& c : {Case{32, RGB(92, 92, 92), RGB(92, 92, 92)}, Case{16, RGB(92, 92, 92), RGB(90, 93, 90)},
                          Case{16, RGB(255, 157, 68), RGB(255, 158, 66)}, Case{8, RGB(250, 10, 5), RGB(255, 0, 0)}})
    {
        CSurfaceDC dc(4, 4, c.depth);
        EXPECT_EQ(dc.GetNearestColor(c.in), c.out) << "depth " << c.depth;
    }
    // A palette display maps distinct colours onto one.
    CSurfaceDC dc8(4, 4, 8);
    // Colours that differ go to the same palette entry, so both sides read back alike.
    EXPECT_EQ(dc8.GetNearestColor(RGB(0, 255, 0)), dc8.GetNearestColor(RGB(49, 255, 49)));
    EXPECT_EQ(dc8.GetNearestColor(RGB(255, 255, 0)), dc8.GetNearestColor(RGB(255, 255, 85)));
}

}  // namespace
