/*
 * Holds a view's or page's pixels at device resolution and maps every logical pixel onto a block
 * of device pixels through the scale. Colours pass through the ColorDevice before they are stored,
 * so reads and flood fills see device colours only. Clear, SetPixel and FloodFill each widen a
 * logical dirty rectangle that TakeDirty hands out and resets. A cleared flag and colour let a
 * repeated Clear to the same colour skip the fill. Resize draws memory from the source when there
 * is one, clears the new image to white and marks all of it dirty.
 */
#include "DeviceSurface.h"

#include "ScanlineFill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

QRgb ToQRgb(COLORREF c)
{
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

COLORREF FromQRgb(QRgb c)
{
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

}  // namespace

// Negative sizes become 0, and the scale is clamped to 1/64..8; Resize does the allocating.
DeviceSurface::DeviceSurface(int width, int height, int depth, double scale, PixelMemorySource memory)
    : m_width(std::max(width, 0))
    , m_height(std::max(height, 0))
    , m_scale(std::clamp(scale, 1.0 / 64, 8.0))
    , m_colors(depth)
    , m_memorySource(std::move(memory))
{
    Resize(m_width, m_height);
}

void DeviceSurface::Resize(int width, int height)
{
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    // Ceil keeps a partial last logical pixel covered: 100 logical pixels at scale 1.5 give 150
    // device pixels.
    const int deviceWidth = static_cast<int>(std::ceil(m_width * m_scale));
    const int deviceHeight = static_cast<int>(std::ceil(m_height * m_scale));
    // At least 1x1, so a 0x0 surface still has a valid image to fill and read.
    const int w = std::max(deviceWidth, 1), h = std::max(deviceHeight, 1);
    const std::size_t rowBytes = std::size_t(w) * 4;
    std::unique_ptr<PixelMemory> memory = m_memorySource ? m_memorySource(rowBytes * std::size_t(h)) : nullptr;
    // The old image lets go of the old memory before that goes.
    if (memory)
        m_image = QImage(memory->Bits(), w, h, qsizetype(rowBytes), QImage::Format_RGB32);
    else
        m_image = QImage(w, h, QImage::Format_RGB32);
    m_memory = std::move(memory);
    // New memory holds unknown pixels, so Clear must not take the earlier cleared colour as still
    // present.
    m_cleared = false;
    Clear(RGB(255, 255, 255));
    // Replaces any dirty area left from the old size, which may lie outside the new one.
    m_dirty = QRect(0, 0, m_width, m_height);
}

QRect DeviceSurface::DeviceRect(int x, int y) const
{
    // Edges are floored, and each logical pixel gets at least one device pixel: at scale 0.5, x =
    // 2 and x = 3 both give device column 1; at scale 2, x = 3 gives columns 6..7.
    const int left = static_cast<int>(std::floor(x * m_scale)), top = static_cast<int>(std::floor(y * m_scale));
    const int right = std::max(left + 1, static_cast<int>(std::floor((x + 1) * m_scale)));
    const int bottom = std::max(top + 1, static_cast<int>(std::floor((y + 1) * m_scale)));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(m_image.rect());
}

QRect DeviceSurface::DeviceArea(const QRect& logical) const
{
    return DeviceRect(logical.left(), logical.top()).united(DeviceRect(logical.right(), logical.bottom()));
}

void DeviceSurface::Clear(COLORREF color)
{
    const QRgb value = ToQRgb(m_colors.Nearest(color));
    // Every paint starts with a Clear, so an unchanged clear writes no pixel.
    if (!m_cleared || m_clearedTo != value)
        m_image.fill(value);
    m_cleared = true;
    m_clearedTo = value;
    MarkDirty(QRect(0, 0, m_width, m_height));
}

bool DeviceSurface::IsAll(COLORREF color) const
{
    return m_cleared && m_clearedTo == ToQRgb(m_colors.Nearest(color));
}

COLORREF DeviceSurface::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return CLR_INVALID;
    const QRect device = DeviceRect(x, y);
    // Only the block's top-left device pixel is read; at scale below 1, logical pixels sharing a
    // device pixel read the same colour.
    return device.isEmpty() ? CLR_INVALID : FromQRgb(m_image.pixel(device.topLeft()));
}

void DeviceSurface::SetPixel(int x, int y, COLORREF color)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    const QRgb value = ToQRgb(m_colors.Nearest(color));
    const QRect device = DeviceRect(x, y);
    m_cleared = false;
    for (int dy = device.top(); dy <= device.bottom(); ++dy)
    {
        QRgb* line = reinterpret_cast<QRgb*>(m_image.scanLine(dy));
        std::fill(line + device.left(), line + device.right() + 1, value);
    }
    MarkDirty(QRect(x, y, 1, 1));
}

bool DeviceSurface::FloodFill(int x, int y, COLORREF border, COLORREF fill)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return false;
    const int w = m_image.width(), h = m_image.height();
    // QRgb carries 0xFF alpha in its top byte; only the RGB bits are compared.
    const QRgb stop = ToQRgb(m_colors.Nearest(border)) & 0x00FFFFFF;
    const QRgb paint = ToQRgb(m_colors.Nearest(fill));
    // One detach, then plain pointers: the fill touches every pixel of a
    // region that can cover most of the board.
    QRgb* const pixels = reinterpret_cast<QRgb*>(m_image.bits());
    const std::size_t stride = static_cast<std::size_t>(m_image.bytesPerLine()) / sizeof(QRgb);
    auto at = [&](int px, int py) -> QRgb& { return pixels[static_cast<std::size_t>(py) * stride + static_cast<std::size_t>(px)]; };

    m_cleared = false;
    const QPoint seed = DeviceRect(x, y).topLeft();
    const int sx = seed.x(), sy = seed.y();
    if ((at(sx, sy) & 0x00FFFFFF) == stop)
        return false;

    // Scanline fill. A separate "done" map keeps the fill finite when the
    // paint colour is already present inside the region.
    std::vector<std::uint8_t> done(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    auto open = [&](int px, int py) {
        return !done[static_cast<std::size_t>(py) * static_cast<std::size_t>(w) + static_cast<std::size_t>(px)] &&
               (at(px, py) & 0x00FFFFFF) != stop;
    };
    int minX = sx, maxX = sx, minY = sy, maxY = sy;
    ScanlineFill(w, h, sx, sy, open, [&](int py, int left, int right) {
        QRgb* row = &at(0, py);
        std::uint8_t* doneRow = &done[static_cast<std::size_t>(py) * static_cast<std::size_t>(w)];
        for (int i = left; i <= right; ++i)
        {
            row[i] = paint;
            doneRow[i] = 1;
        }
        minX = std::min(minX, left);
        maxX = std::max(maxX, right);
        minY = std::min(minY, py);
        maxY = std::max(maxY, py);
    });
    // Device bounds go back to logical ones with truncation, and the +2 covers the rounding: at
    // scale 1.5, columns 0..149 give x 0, width 101, which MarkDirty clips to 100.
    const int lx = static_cast<int>(minX / m_scale), ly = static_cast<int>(minY / m_scale);
    MarkDirty(QRect(lx, ly, static_cast<int>(maxX / m_scale) - lx + 2, static_cast<int>(maxY / m_scale) - ly + 2));
    return true;
}

void DeviceSurface::MarkDirty(const QRect& logical)
{
    // Clipped to the surface; uniting with an empty rectangle yields the other one.
    m_dirty = m_dirty.united(logical.intersected(QRect(0, 0, m_width, m_height)));
}

QRect DeviceSurface::TakeDirty()
{
    const QRect dirty = m_dirty;
    m_dirty = QRect();
    return dirty;
}
