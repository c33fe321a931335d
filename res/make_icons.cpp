// Draws the programs' icons: for each program a 32 x 32 picture in 16 colours
// (pravell4: a red four-armed star outlined in grey with a yellow centre;
// pravell6: a red six-pointed star outlined in grey with "OK!" in yellow), a
// 16 x 16 generic application picture, and the same star for the desktop as a
// scalable SVG and as PNG images at the usual icon sizes. The small pictures
// are written as XPM images into a C++ file.
//
//   make_icons OUTPUT.cpp ICON_DIR
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include <zlib.h>

namespace {

// In picture units with y growing downward, as Star's minus cos shows.
struct Point
{
    double x, y;
};

using Grid = std::vector<std::string>;

// Sixteen colours, one character each.
const char* const kPalette[][2] = {
    {".", "None"},    {"k", "#000000"}, {"g", "#5C5C5C"}, {"l", "#C0C0C0"}, {"w", "#FFFFFF"},
    {"r", "#FF0000"}, {"y", "#FFFF00"}, {"b", "#000080"}, {"c", "#0000FF"}, {"d", "#808080"},
    {"m", "#800000"}, {"o", "#808000"}, {"e", "#008000"}, {"t", "#008080"}, {"p", "#800080"},
    {"v", "#00FF00"},
};

// Even-odd crossing test. It counts the edges crossed by a ray running right from (x, y), and an
// odd count means inside. j starts at the last vertex, so the closing edge is tested too.
bool Inside(const std::vector<Point>& polygon, double x, double y)
{
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
    {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        // An edge is counted only when it straddles y, which leaves out horizontal edges, so b.y -
        // a.y is never zero in the division.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

// 2 * tips vertices, alternating outer and inner radius, spaced pi / tips apart. Angles run
// clockwise from straight up, starting at turn. With 4 tips the vertices are 45 degrees apart, and
// the first is at (cx, cy - outer).
std::vector<Point> Star(int tips, double cx, double cy, double outer, double inner, double turn)
{
    std::vector<Point> points;
    for (int i = 0; i < 2 * tips; ++i)
    {
        const double angle = turn + i * std::numbers::pi / tips;
        const double r = i % 2 ? inner : outer;
        points.push_back({cx + r * std::sin(angle), cy - r * std::cos(angle)});
    }
    return points;
}

// Fills the star red and gives it a one-pixel grey outline.
Grid StarPicture(const std::vector<Point>& star, int size)
{
    Grid grid(static_cast<std::size_t>(size), std::string(static_cast<std::size_t>(size), '.'));
    // Samples each pixel's centre. Positions off the grid count as outside, so star pixels on the
    // grid's border become outline.
    auto in = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size && y < size && Inside(star, x + 0.5, y + 0.5);
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (in(x, y))
                grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
                    in(x - 1, y) && in(x + 1, y) && in(x, y - 1) && in(x, y + 1) ? 'r' : 'g';
    return grid;
}

// Only the glyph's '#' pixels are set, and the grid shows through the rest. The caller keeps the
// glyph within the grid.
void Stamp(Grid& grid, int left, int top, const std::vector<std::string>& glyph, char colour)
{
    for (std::size_t y = 0; y < glyph.size(); ++y)
        for (std::size_t x = 0; x < glyph[y].size(); ++x)
            if (glyph[y][x] == '#')
                grid[static_cast<std::size_t>(top) + y][static_cast<std::size_t>(left) + x] = colour;
}

Grid FourLineIcon()
{
    Grid grid = StarPicture(Star(4, 16, 16, 15.5, 6.0, 0.0), 32);
    // Squared distance from (15.5, 15.5) up to 10.5, a disc of radius about 3.24 inside the 12 to
    // 19 square. Pixel (13, 15) gives 6.25 + 0.25 = 6.5 and is yellow. Pixel (12, 15) gives 12.5
    // and is not.
    for (int y = 12; y < 20; ++y)
        for (int x = 12; x < 20; ++x)
            if ((x - 15.5) * (x - 15.5) + (y - 15.5) * (y - 15.5) <= 10.5)
                grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = 'y';
    return grid;
}

Grid SixLineIcon()
{
    Grid grid = StarPicture(Star(6, 16, 16.5, 15.5, 9.0, 0.0), 32);
    // "OK!" in a 3 x 5 pixel face across the star's middle.
    const std::vector<std::string> o = {"###", "#.#", "#.#", "#.#", "###"};
    const std::vector<std::string> k = {"#.#", "##.", "#..", "##.", "#.#"};
    const std::vector<std::string> bang = {"#", "#", "#", ".", "#"};
    // The three glyphs stand at x 10, 14 and 18 on rows 14 to 18, with one clear column between
    // them.
    Stamp(grid, 10, 14, o, 'y');
    Stamp(grid, 14, 14, k, 'y');
    Stamp(grid, 18, 14, bang, 'y');
    return grid;
}

// A window: grey frame, blue title bar, white inside.
Grid GenericApplication()
{
    // Rows 0 and 15 stay transparent. The frame is rows 1 and 14 and columns 0 and 15, and rows 2
    // to 4 are the title bar.
    Grid grid(16, std::string(16, '.'));
    for (int y = 1; y < 15; ++y)
        for (int x = 0; x < 16; ++x)
        {
            char c = 'w';
            if (y == 1 || y == 14 || x == 0 || x == 15)
                c = 'd';
            else if (y <= 4)
                c = 'b';
            grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = c;
        }
    grid[3][12] = grid[3][13] = 'l';
    return grid;
}

std::string Xpm(const std::string& name, const Grid& grid)
{
    // The XPM header: width (from the first row), height, 16 colours, one character per pixel.
    std::string out = "/* XPM */\nstatic const char *" + name + "[] = {\n\"" + std::to_string(grid[0].size()) + " " +
                      std::to_string(grid.size()) + " 16 1\",\n";
    // All 16 entries are written, used or not, so the count matches the header.
    for (const auto& entry : kPalette)
        out += std::string("\"") + entry[0] + " c " + entry[1] + "\",\n";
    for (const std::string& row : grid)
        out += "\"" + row + "\",\n";
    return out + "};\n";
}

// The text as bytes, with a terminating zero so it can be measured as a string.
void EmitText(std::ofstream& out, const std::string& name, const std::string& text)
{
    // Declared extern first because a const object at namespace scope otherwise has internal
    // linkage, and the other files could not link to it.
    out << "extern const unsigned char " << name << "[" << text.size() + 1 << "];\n";
    out << "const unsigned char " << name << "[" << text.size() + 1 << "] = {";
    for (std::size_t i = 0; i < text.size(); ++i)
        out << (i % 24 == 0 ? "\n    " : "") << static_cast<int>(static_cast<unsigned char>(text[i])) << ",";
    // The closing zero is what the resource template's strlen stops at, so the measured size
    // excludes it.
    out << "\n    0,\n};\n";
}

std::string Svg(const std::vector<Point>& star, bool ok)
{
    std::string points;
    // Scaled by 8 to map the 32-unit picture onto the 256-unit view box.
    for (const Point& p : star)
        points += std::to_string(p.x * 8) + "," + std::to_string(p.y * 8) + " ";
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
                      "  <polygon points=\"" + points + "\" fill=\"#ff0000\" stroke=\"#5c5c5c\" stroke-width=\"10\" "
                      "stroke-linejoin=\"round\"/>\n";
    // "OK!" as outlines, so that the icon looks the same whatever fonts are
    // installed: a ring, a K of straight strokes, and an exclamation mark.
    if (ok)
        svg += "  <path fill=\"#ffff00\" fill-rule=\"evenodd\" d=\""
               "M71 126a22 26 0 1 0 44 0a22 26 0 1 0 -44 0z"
               "M82 126a11 16 0 1 0 22 0a11 16 0 1 0 -22 0z"
               "M120 100h12v22l19 -22h15l-23 25l25 27h-15l-18 -21l-3 3v18h-12z"
               "M173 100h12v38h-12z"
               "M173 142h12v10h-12z\"/>\n";
    else
        svg += "  <circle cx=\"128\" cy=\"128\" r=\"26\" fill=\"#ffff00\"/>\n";
    return svg + "</svg>\n";
}

// --- The desktop's sizes: the same pictures, drawn smooth. ---

struct Rgba
{
    double r, g, b, a;
};

double SegmentDistance(Point p, Point a, Point b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    // Projects p onto the segment and clamps t to 0 through 1, so the nearest point lies on the
    // segment, not on its line beyond an end.
    double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    t = std::fmax(0.0, std::fmin(1.0, t));
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// The colour at a point of the 32-unit picture.
Rgba Shade(bool six, Point p)
{
    const std::vector<Point> star = six ? Star(6, 16, 16.5, 15.0, 8.7, 0.0) : Star(4, 16, 16, 15.0, 6.0, 0.0);
    double edge = 1e9;
    for (std::size_t i = 0; i < star.size(); ++i)
        edge = std::fmin(edge, SegmentDistance(p, star[i], star[(i + 1) % star.size()]));
    const bool inside = Inside(star, p.x, p.y);
    // Tested before inside, so the grey band reaches 0.6 units to both sides of the edge.
    if (edge < 0.6)
        return {0x5C / 255.0, 0x5C / 255.0, 0x5C / 255.0, 1};
    if (!inside)
        return {0, 0, 0, 0};
    if (!six && std::hypot(p.x - 16, p.y - 16) < 3.3)
        return {1, 1, 0, 1};
    if (six)
    {
        // The 32-pixel picture's "OK!", each of its pixels a square.
        static const std::vector<std::string> ok = {"###.#.#.#", "#.#.##..#", "#.#.#...#", "#.#.##...", "###.#.#.#"};
        const int gx = static_cast<int>(std::floor(p.x)) - 10, gy = static_cast<int>(std::floor(p.y)) - 14;
        if (gy >= 0 && gy < 5 && gx >= 0 && gx < 9 && ok[static_cast<std::size_t>(gy)][static_cast<std::size_t>(gx)] == '#')
            return {1, 1, 0, 1};
    }
    return {1, 0, 0, 1};
}

std::vector<unsigned char> Render(bool six, int size)
{
    // 4 by 4, so 16 samples per pixel.
    constexpr int kSamples = 4;  // per side, for smooth edges
    std::vector<unsigned char> rgba(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            Rgba sum{0, 0, 0, 0};
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                {
                    // Sample positions in output pixels, scaled by 32 / size into picture units.
                    // At size 64, the first sample of pixel (0, 0) lands at (0.0625, 0.0625).
                    const Point p{(x + (sx + 0.5) / kSamples) * 32.0 / size, (y + (sy + 0.5) / kSamples) * 32.0 / size};
                    const Rgba c = Shade(six, p);
                    // Colours are weighted by alpha and later divided by the alpha sum, so
                    // transparent samples never darken an edge. With 8 opaque red and 8 clear
                    // samples, red stays 255 and alpha is lround(127.5) = 128.
                    sum.r += c.r * c.a;
                    sum.g += c.g * c.a;
                    sum.b += c.b * c.a;
                    sum.a += c.a;
                }
            unsigned char* out = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4];
            const double a = sum.a / (kSamples * kSamples);
            out[0] = static_cast<unsigned char>(sum.a > 0 ? std::lround(255 * sum.r / sum.a) : 0);
            out[1] = static_cast<unsigned char>(sum.a > 0 ? std::lround(255 * sum.g / sum.a) : 0);
            out[2] = static_cast<unsigned char>(sum.a > 0 ? std::lround(255 * sum.b / sum.a) : 0);
            out[3] = static_cast<unsigned char>(std::lround(255 * a));
        }
    return rgba;
}

std::uint32_t Crc(const std::string& bytes)
{
    // Bit-by-bit CRC-32 with the reflected polynomial 0xEDB88320, the checksum PNG chunks carry.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes)
    {
        crc ^= c;
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

void Put32(std::string& s, std::uint32_t v)
{
    // Most significant byte first, as PNG requires.
    for (int i = 3; i >= 0; --i)
        s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void Chunk(std::string& png, const char* type, const std::string& data)
{
    Put32(png, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the type and data but not the length.
    const std::string body = std::string(type) + data;
    png += body;
    Put32(png, Crc(body));
}

// A PNG, its rows (each with the "up" filter, which suits smooth pictures)
// deflated at zlib's best level: lossless, and a fraction of the raw size.
std::string Png(const std::vector<unsigned char>& rgba, int size)
{
    const std::size_t stride = static_cast<std::size_t>(size) * 4;
    std::string raw;
    for (std::size_t y = 0; y < static_cast<std::size_t>(size); ++y)
    {
        // Every row starts with its filter byte. Each byte then stores its difference from the
        // byte above, modulo 256, with a zero row assumed above the first.
        raw += '\x02';  // filter: up
        for (std::size_t x = 0; x < stride; ++x)
        {
            const unsigned char above = y > 0 ? rgba[(y - 1) * stride + x] : 0;
            raw += static_cast<char>(static_cast<unsigned char>(rgba[y * stride + x] - above));
        }
    }
    // compressBound gives the worst-case size, and compress2 sets packedSize to the actual length,
    // which the resize keeps.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string zlib(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(zlib.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        return std::string();
    zlib.resize(packedSize);

    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    Put32(header, static_cast<std::uint32_t>(size));
    Put32(header, static_cast<std::uint32_t>(size));
    // Bit depth 8 and colour type 6 (RGBA), with compression, filter method and interlace all 0.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", zlib);
    Chunk(png, "IEND", "");
    return png;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: make_icons OUTPUT.cpp SVG_DIR\n");
        // Wrong argument count ends with status 2 before anything is written.
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "// Generated by make_icons: the programs' icons as XPM images.\n";
    EmitText(out, "kPravell4Icon32", Xpm("pravell4_32", FourLineIcon()));
    EmitText(out, "kPravell6Icon32", Xpm("pravell6_32", SixLineIcon()));
    EmitText(out, "kApplicationIcon16", Xpm("application_16", GenericApplication()));
    const std::string dir = argv[2];
    std::ofstream(dir + "/pravell4.svg") << Svg(Star(4, 16, 16, 15.5, 6.0, 0.0), false);
    std::ofstream(dir + "/pravell6.svg") << Svg(Star(6, 16, 16.5, 15.5, 9.0, 0.0), true);
    // Eight sizes for each of the two stars: sixteen PNG files.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        for (bool six : {false, true})
            std::ofstream(dir + (six ? "/pravell6-" : "/pravell4-") + std::to_string(size) + ".png", std::ios::binary)
                << Png(Render(six, size), size);
    // Only the generated source file's stream decides the status. The SVG and PNG writes are not
    // checked.
    return out ? 0 : 1;
}
