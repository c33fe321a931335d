#include "PageRecording.h"

#include "ScanlineFill.h"


#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <cmath>

// A page is drawn on a surface of the printer's resolution, as long as that
// stays within this many pixels; larger pages (A0 at 1200 dpi) are drawn at
// the highest resolution that fits, so memory stays bounded for any paper.
constexpr double kMaxPagePixels = 36.0e6;

double AfxPageSurfaceScale(int width, int height)
{
    const double pixels = static_cast<double>(width) * static_cast<double>(height);
    return pixels <= kMaxPagePixels ? 1.0 : std::sqrt(kMaxPagePixels / pixels);
}

QPen Ink::Pen(COLORREF color, int width) const
{
    QPen pen(colour(color));
    pen.setWidth(width);
    if (width * scale < 1.0)
    {
        pen.setCosmetic(true);
        pen.setWidth(1);
    }
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

Ink Ink::AsIs(double scale)
{
    return Ink{[](COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }, scale};
}

PageRecording::PageRecording(int width, int height)
    : m_width(width)
    , m_height(height)
{
}

void PageRecording::Play(QPainter& painter, const Ink& ink) const
{
    for (const Op& op : m_ops)
    {
        painter.save();
        op(painter, ink);
        painter.restore();
    }
}

COLORREF PageRecording::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return CLR_INVALID;
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(Qt::white);
    {
        QPainter painter(&dot);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.translate(-x, -y);
        Play(painter, Ink::AsIs(1.0));
    }
    const QRgb c = dot.pixel(0, 0);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

bool PageRecording::FloodFill(int x, int y, COLORREF border, COLORREF fill)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return false;
    // The mask: one byte a pixel, 255 where the border colour is on top, 0
    // elsewhere; every later operation covers what it draws over. A page too
    // large for the bound gets a mask at a lower resolution; the region is
    // drawn at full precision either way.
    constexpr uchar kOpen = 0, kFilled = 128, kBorder = 255;
    const double scale = AfxPageSurfaceScale(m_width, m_height);
    const int w = std::max(1, static_cast<int>(std::ceil(m_width * scale)));
    const int h = std::max(1, static_cast<int>(std::ceil(m_height * scale)));
    QImage mask(w, h, QImage::Format_Grayscale8);
    mask.fill(kOpen);
    {
        const COLORREF stop = border & 0x00FFFFFF;
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.scale(scale, scale);
        Play(painter, Ink{[stop](COLORREF c) { return (c & 0x00FFFFFF) == stop ? QColor(kBorder, kBorder, kBorder)
                                                                                : QColor(kOpen, kOpen, kOpen); },
                          scale});
    }
    uchar* const bits = mask.bits();
    const auto stride = static_cast<std::size_t>(mask.bytesPerLine());
    auto at = [&](int px, int py) -> uchar& { return bits[static_cast<std::size_t>(py) * stride + static_cast<std::size_t>(px)]; };
    const int sx = std::min(w - 1, static_cast<int>(x * scale)), sy = std::min(h - 1, static_cast<int>(y * scale));
    if (at(sx, sy) == kBorder)
        return false;

    // Filled pixels are marked in the mask itself.
    ScanlineFill(
        w, h, sx, sy, [&](int px, int py) { return at(px, py) == kOpen; },
        [&](int py, int left, int right) {
            for (int i = left; i <= right; ++i)
                at(i, py) = kFilled;
        });

    // The filled runs, row by row, as one region in mask pixels.
    std::vector<QRect> runs;
    for (int py = 0; py < h; ++py)
    {
        for (int px = 0; px < w;)
        {
            if (at(px, py) != kFilled)
            {
                ++px;
                continue;
            }
            const int start = px;
            while (px < w && at(px, py) == kFilled)
                ++px;
            runs.emplace_back(start, py, px - start, 1);
        }
    }
    QRegion region;
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    QPainterPath path;
    path.addRegion(region);
    path = QTransform::fromScale(1.0 / scale, 1.0 / scale).map(path);
    Add([path, fill](QPainter& painter, const Ink& ink) { painter.fillPath(path, ink.Brush(fill)); });
    return true;
}
