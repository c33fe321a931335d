#include "ColorDevice.h"

#include <array>
#include <limits>

namespace {

// The sixteen classic display colours and four pastels a palette display
// reserves for itself.
constexpr std::array<COLORREF, 20> kFixedPalette = {
    RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192),
    RGB(192, 220, 192), RGB(166, 202, 240), RGB(255, 251, 240), RGB(160, 160, 164),
    RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255),
};

}  // namespace

ColorDevice::ColorDevice(int depth)
    : m_depth(depth == 8 || depth == 16 ? depth : 32)
{
}

COLORREF ColorDevice::Nearest(COLORREF color) const
{
    const int r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
    if (m_depth == 16)
    {
        // 5-6-5 bits, widened again the way displays do: the top bits repeat
        // into the bottom, so black and white stay exactly black and white.
        const int r5 = r >> 3, g6 = g >> 2, b5 = b >> 3;
        return RGB((r5 << 3) | (r5 >> 2), (g6 << 2) | (g6 >> 4), (b5 << 3) | (b5 >> 2));
    }
    if (m_depth == 8)
    {
        COLORREF best = kFixedPalette[0];
        int bestDistance = std::numeric_limits<int>::max();
        for (COLORREF entry : kFixedPalette)
        {
            const int dr = r - GetRValue(entry), dg = g - GetGValue(entry), db = b - GetBValue(entry);
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < bestDistance)
            {
                bestDistance = distance;
                best = entry;
            }
        }
        return best;
    }
    return color & 0x00FFFFFF;
}
