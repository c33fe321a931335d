#pragma once

// Private to the platform layer: includes Qt.

#include "AfxDefs.h"

#include <QColor>
#include <QPen>

#include <functional>
#include <vector>

class QPainter;

// How one target turns the game's colours and pens into its own: a view's
// surface shows each colour as its display would, a printer and the preview
// take the colours as they are, and a flood fill's mask sees only whether a
// colour is the border's. The scale is device pixels per logical pixel.
struct Ink
{
    std::function<QColor(COLORREF)> colour;
    double scale = 1.0;

    // Round ends and joins; never thinner than one device pixel, since a
    // thinner aliased outline has gaps that a fill runs out of.
    QPen Pen(COLORREF color, int width) const;
    QBrush Brush(COLORREF color) const { return QBrush(colour(color)); }

    // Every colour as it is: for the printer and the preview.
    static Ink AsIs(double scale);
};

// A printed page as the operations that drew it, in page units: played on
// the printer it reaches the page as text and vector paths; played on an
// image at any scale it is the preview. A flood fill needs pixels: it is
// worked out on a mask rasterized from the operations so far and recorded as
// the region it covers.
class PageRecording
{
public:
    using Op = std::function<void(QPainter&, const Ink&)>;

    PageRecording(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void Add(Op op) { m_ops.push_back(std::move(op)); }

    // Plays every operation so far; the painter's transform maps page units to its device.
    void Play(QPainter& painter, const Ink& ink) const;

    // The colour at a page point, as the page holds it.
    COLORREF Pixel(int x, int y) const;

    // Fills the 4-connected region around (x, y) bounded by the border colour
    // with the fill colour; false when the seed is off the page or on the border.
    bool FloodFill(int x, int y, COLORREF border, COLORREF fill);

private:
    int m_width;
    int m_height;
    std::vector<Op> m_ops;
};
