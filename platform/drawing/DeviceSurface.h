#pragma once

// Private to the platform layer: includes Qt.

#include "AfxDefs.h"
#include "ColorDevice.h"
#include "PixelMemory.h"

#include <QImage>
#include <QRect>

// A retained device: the pixels a view (or a printed page) shows, held as the
// display would hold them. Every colour written has first been mapped through
// the device's colour mapping, so reading a pixel back returns exactly the
// nearest colour of what was drawn there, and a flood fill compares against
// colours as the device shows them.
//
// The game works in logical pixels. The surface may hold more device pixels
// per logical pixel (scale > 1, a high-density screen: a logical pixel is then
// a block) or fewer (scale < 1: a printed page held at a bounded resolution,
// or shown small in the print preview). The mapping stays in here.
class DeviceSurface
{
public:
    DeviceSurface(int width, int height, int depth, double scale = 1.0, PixelMemorySource memory = {});

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    double Scale() const { return m_scale; }
    // The device pixels that logical pixel (x, y) covers.
    QRect DeviceRect(int x, int y) const;
    // The device rectangle a logical rectangle covers, for showing parts of it.
    QRect DeviceArea(const QRect& logical) const;
    const ColorDevice& Colors() const { return m_colors; }

    // Device pixels, always 32-bit RGB; only device colours are ever stored.
    // Whoever asks for them to write may change any of them.
    QImage& Image()
    {
        m_cleared = false;
        return m_image;
    }
    const QImage& Image() const { return m_image; }
    // Where the pixels live when a memory source gave them; none otherwise.
    // A copy of Image() that was written to has left it: check that its bits
    // are still these before showing them from there.
    const PixelMemory* Memory() const { return m_memory.get(); }

    // A new size loses the content, as a resized window does.
    void Resize(int width, int height);
    void Clear(COLORREF color);
    // Whether every pixel is known to show this colour: cleared to it and
    // nothing written since. A fill with it may then be left out.
    bool IsAll(COLORREF color) const;

    COLORREF GetPixel(int x, int y) const;
    void SetPixel(int x, int y, COLORREF color);
    // Fills the 4-connected region around (x, y) bounded by pixels of the
    // border colour; false when the seed is outside or on the border.
    bool FloodFill(int x, int y, COLORREF border, COLORREF fill);

    // The logical area drawn since the last call, so a window can show just that.
    void MarkDirty(const QRect& logical);
    QRect TakeDirty();

private:
    int m_width;
    int m_height;
    double m_scale;
    ColorDevice m_colors;
    PixelMemorySource m_memorySource;
    std::unique_ptr<PixelMemory> m_memory;  // outlives m_image, which points into it
    QImage m_image;
    QRect m_dirty;
    // Nothing written since the last Clear: clearing again to the same
    // colour (every paint starts so, the first right after the surface was
    // made) writes no pixel.
    bool m_cleared = false;
    QRgb m_clearedTo = 0;
};

