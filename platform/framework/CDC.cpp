/*
 * Carries out a device context's drawing. Each drawing call captures the selected pen and brush
 * colours and width by value in an operation. Draw then either appends that operation to a page's
 * recording, for replay on the printer or the preview, or runs it at once through a short-lived
 * painter on the surface and marks the touched area dirty. Pixel reads, single pixels and flood
 * fills go straight to the recording or the surface. The selections, text colour, background mode
 * and current position persist between calls; CSurfaceDC owns a surface it creates, and CPageDC
 * owns a recording and attaches no surface.
 */
#include "CDC.h"

#include "DeviceSurface.h"
#include "FontMapper.h"
#include "PageRecording.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// Only the red, green and blue bytes are read, so any high byte of the COLORREF is ignored and the
// result is fully opaque.
QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

}  // namespace

// One QPainter on the context's surface for the length of one operation:
// several contexts may draw on one surface, but only one painter may be active.
struct CDC::Painting
{
    // The painter starts on the surface's image here and ends when this object is destroyed, so no
    // two operations ever hold a painter on one surface at once.
    explicit Painting(const CDC& dc)
        : surface(*dc.m_pSurface)
        , painter(&surface.Image())
    {
        // Antialiasing stays off so that every drawn pixel is one of the surface's colours and a
        // later flood fill finds closed borders.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        // Drawing is in logical pixels; the scale maps them to device pixels, and at 1.0 the
        // transform is left untouched.
        if (surface.Scale() != 1.0)
            painter.scale(surface.Scale(), surface.Scale());
    }

    // The surface shows every colour as its display would.
    Ink SurfaceInk() const
    {
        // The lambda holds a pointer to the surface and is only used while this operation runs.
        const DeviceSurface* target = &surface;
        return Ink{[target](COLORREF c) { return ToQColor(target->Colors().Nearest(c)); }, surface.Scale()};
    }
    void Dirty(const QRectF& area, int penWidth)
    {
        // A pen is centred on the path, so it reaches half its width beyond the area; the extra 2
        // covers rounding. A width of 5 gives a margin of 4 on every side.
        const int margin = penWidth / 2 + 2;
        surface.MarkDirty(area.toAlignedRect().adjusted(-margin, -margin, margin, margin));
    }

    DeviceSurface& surface;
    QPainter painter;
};

// A context with neither a surface nor a recording has nothing to draw on, and the drawing calls
// then return FALSE.
bool CDC::HasDevice() const
{
    return m_pSurface || m_pRecording;
}

// On a page the area and pen width go unused: the operation itself is stored and played later at
// whatever scale the printer or the preview needs.
void CDC::Draw(const std::function<void(QPainter&, const Ink&)>& op, const QRectF& area, int penWidth)
{
    if (m_pRecording)
    {
        m_pRecording->Add(op);
        return;
    }
    Painting p(*this);
    op(p.painter, p.SurfaceInk());
    p.Dirty(area, penWidth);
}

// The context owns a default pen and brush, so m_pPen and m_pBrush always point at something and
// drawing never has to check them.
CDC::CDC()
    : m_defaultPen(PS_SOLID, 1, RGB(0, 0, 0))
    , m_defaultBrush(RGB(255, 255, 255))
    , m_pPen(&m_defaultPen)
    , m_pBrush(&m_defaultBrush)
{
}

CDC::~CDC() = default;

// The surface is not owned here; CSurfaceDC deletes the surface it made itself.
void CDC::Attach(DeviceSurface* surface, int logPixels, bool printing)
{
    m_pSurface = surface;
    m_nLogPixels = logPixels;
    m_bPrinting = printing;
}

// A null pen leaves the selection as it was, which keeps m_pPen non-null; the brush overload works
// the same way.
CPen* CDC::SelectObject(CPen* pen)
{
    CPen* old = m_pPen;
    if (pen)
        m_pPen = pen;
    return old;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    CBrush* old = m_pBrush;
    if (brush)
        m_pBrush = brush;
    return old;
}

// A font may be deselected with nullptr, which means the device's default font.
CFont* CDC::SelectObject(CFont* font)
{
    CFont* old = m_pFont;
    m_pFont = font;
    return old;
}

CPoint CDC::MoveTo(int x, int y)
{
    const CPoint old = m_position;
    m_position = CPoint(x, y);
    return old;
}

// The position moves even when there is no device, so a later line still starts from here.
BOOL CDC::LineTo(int x, int y)
{
    const CPoint from = m_position;
    m_position = CPoint(x, y);
    if (!HasDevice())
        return FALSE;
    // A one-pixel line on a surface is walked pixel by pixel (Bresenham), while on a page it is
    // recorded like a wide line. From (0,0) to (3,1) it sets (0,0), (1,0) and (2,1) and stops at
    // (3,1); with equal ends it sets nothing.
    if (m_pPen->Width() <= 1 && m_pSurface)
    {
        // A one-pixel line walks the pixels from its start up to, but not
        // including, its end point, so that joined lines do not paint their
        // shared point twice.
        const COLORREF color = m_pSurface->Colors().Nearest(m_pPen->Color());
        int x0 = from.x, y0 = from.y;
        const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
        const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
        int err = dx + dy;
        while (!(x0 == x && y0 == y))
        {
            m_pSurface->SetPixel(x0, y0, color);
            const int e2 = 2 * err;
            if (e2 >= dy)
            {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx)
            {
                err += dx;
                y0 += sy;
            }
        }
    }
    else
    {
        // Colour and width are copied now, so changing the pen later does not alter a line that
        // has already been recorded.
        const COLORREF color = m_pPen->Color();
        const int width = m_pPen->Width();
        Draw([=](QPainter& painter, const Ink& ink) {
                 painter.setPen(ink.Pen(color, width));
                 painter.drawLine(from.x, from.y, x, y);
             },
             QRectF(QPointF(from.x, from.y), QPointF(x, y)).normalized(), width);
    }
    return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    if (!HasDevice())
        return FALSE;
    const COLORREF penColor = m_pPen->Color(), brushColor = m_pBrush->Color();
    const int width = m_pPen->Width();
    // The board's box is the size of the window and comes right after the
    // paint's clear, in the same white: filling it again would write every
    // pixel a second time for nothing.
    const bool filled = !m_pRecording && m_pSurface->IsAll(brushColor);
    Draw([=](QPainter& painter, const Ink& ink) {
             // The box's right and bottom edges are exclusive: its outline runs
             // through the last pixel inside it.
             const QRect box(QPoint(left, top), QPoint(right - 2, bottom - 2));
             if (!filled)
                 painter.fillRect(box, ink.Brush(brushColor));
             if (width <= 1)
             {
                 painter.setPen(ink.Pen(penColor, width));
                 painter.drawRect(box);
             }
             else
             {
                 QPainterPath path;
                 // A wide pen is centred on the line through the first and last pixels inside the
                 // box, so half its width falls outside the box.
                 path.addRect(QRectF(left, top, right - left - 1, bottom - top - 1));
                 painter.strokePath(path, ink.Pen(penColor, width));
             }
         },
         QRectF(left, top, right - left, bottom - top), width);
    return TRUE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    if (!HasDevice())
        return FALSE;
    const COLORREF penColor = m_pPen->Color(), brushColor = m_pBrush->Color();
    const int width = m_pPen->Width();
    // The path is built once and copied into the operation, so the surface and every replay of the
    // page share the same geometry and the same dirty bounds.
    QPainterPath path;
    path.addEllipse(QRectF(left, top, right - left, bottom - top));
    // The outline is stroked after the fill so that it covers the fill's edge.
    Draw([=](QPainter& painter, const Ink& ink) {
             painter.fillPath(path, ink.Brush(brushColor));
             painter.strokePath(path, ink.Pen(penColor, width));
         },
         path.boundingRect(), width);
    return TRUE;
}

BOOL CDC::Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    if (!HasDevice())
        return FALSE;
    const QRectF box(left, top, right - left, bottom - top);
    // An empty or inverted box returns FALSE here, before angleOf would divide by a zero
    // half-axis.
    if (box.width() <= 0 || box.height() <= 0)
        return FALSE;
    const QPointF centre = box.center();
    // Angles in the screen's sense: counter-clockwise as the player sees it,
    // so y is flipped. On an ellipse the ray's angle becomes the parametric angle.
    auto angleOf = [&](int x, int y) {
        // Dividing by the half-axes maps the ellipse onto a unit circle. For a box (0,0,100,50)
        // the point (50,0) gives dx=0, dy=1, which is 90 degrees, the top.
        const double dx = (x - centre.x()) / (box.width() / 2);
        const double dy = (centre.y() - y) / (box.height() / 2);
        return std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    };
    const double start = angleOf(xStart, yStart);
    double sweep = angleOf(xEnd, yEnd) - start;
    // The sweep is kept in (0, 360], so equal start and end rays draw the whole ellipse, and a
    // start of 90 with an end of 0 sweeps 270 degrees.
    while (sweep <= 0)
        sweep += 360.0;
    QPainterPath path;
    // Moving to the arc's start first keeps the path from joining the arc to the origin with a
    // line.
    path.arcMoveTo(box, start);
    path.arcTo(box, start, sweep);
    const COLORREF color = m_pPen->Color();
    const int width = m_pPen->Width();
    Draw([=](QPainter& painter, const Ink& ink) { painter.strokePath(path, ink.Pen(color, width)); },
         path.boundingRect(), width);
    return TRUE;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color)
{
    if (m_pRecording)
    {
        // The pixel is recorded as a one-unit square in page units, so the printer or the preview
        // scales it with everything else.
        m_pRecording->Add([=](QPainter& painter, const Ink& ink) { painter.fillRect(QRectF(x, y, 1, 1), ink.colour(color)); });
        // A page keeps colours as they are, so the requested colour is returned with its high byte
        // cleared.
        return color & 0x00FFFFFF;
    }
    if (!m_pSurface)
        return CLR_INVALID;
    m_pSurface->SetPixel(x, y, color);
    // On a surface the colour actually stored is the nearest one the surface can show.
    return m_pSurface->Colors().Nearest(color);
}

COLORREF CDC::GetPixel(int x, int y) const
{
    // A page has no pixels of its own, so the recording works out the colour from what has been
    // recorded so far.
    if (m_pRecording)
        return m_pRecording->Pixel(x, y);
    return m_pSurface ? m_pSurface->GetPixel(x, y) : CLR_INVALID;
}

COLORREF CDC::GetNearestColor(COLORREF color) const
{
    // Without a surface every colour is kept as it is, with its high byte cleared.
    return m_pSurface ? m_pSurface->Colors().Nearest(color) : (color & 0x00FFFFFF);
}

BOOL CDC::FloodFill(int x, int y, COLORREF border)
{
    if (m_pRecording)
        return m_pRecording->FloodFill(x, y, border, m_pBrush->Color()) ? TRUE : FALSE;
    if (!m_pSurface)
        return FALSE;
    return m_pSurface->FloodFill(x, y, border, m_pBrush->Color()) ? TRUE : FALSE;
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    const COLORREF old = m_textColor;
    m_textColor = color;
    return old;
}

int CDC::SetBkMode(int mode)
{
    const int old = m_nBkMode;
    m_nBkMode = mode;
    return old;
}

BOOL CDC::TextOut(int x, int y, const char* text, int length)
{
    // Called before any check, so a tracing context sees every call, including those with no
    // device, no text or a length of zero.
    OnTextOut(x, y, text, length, m_pFont ? static_cast<int>(m_pFont->GetLogFont().lfHeight) : 0);
    if (!HasDevice() || !text || length <= 0)
        return FALSE;
    const QString string = QString::fromLocal8Bit(text, length);
    const QFont font = FontMapper::Realise(m_pFont ? &m_pFont->GetLogFont() : nullptr, m_nLogPixels);
    const QFontMetrics metrics(font);
    // The cell is the text's advance by its ascent plus descent; the text is drawn on the baseline
    // at y plus ascent, so (x, y) is the cell's top left.
    const QRectF cell(x, y, metrics.horizontalAdvance(string), metrics.ascent() + metrics.descent());
    const int ascent = metrics.ascent();
    const bool opaque = m_nBkMode == OPAQUE;
    const COLORREF color = m_textColor;
    Draw([=](QPainter& painter, const Ink& ink) {
             painter.setFont(font);
             if (opaque)
                 painter.fillRect(cell, ink.colour(RGB(255, 255, 255)));
             painter.setPen(ink.colour(color));
             painter.drawText(QPointF(x, y + ascent), string);
         },
         cell, 4);
    return TRUE;
}

CSize CDC::GetTextExtent(const char* text, int length) const
{
    // The font is realised exactly as TextOut does, so the measured extent matches what gets
    // drawn.
    const QFont font = FontMapper::Realise(m_pFont ? &m_pFont->GetLogFont() : nullptr, m_nLogPixels);
    const QFontMetrics metrics(font);
    // A null text or a negative length is measured as an empty string.
    const QString string = QString::fromLocal8Bit(text ? text : "", text ? std::max(length, 0) : 0);
    return CSize(metrics.horizontalAdvance(string), metrics.ascent() + metrics.descent());
}

CSurfaceDC::CSurfaceDC(int width, int height, int depth, int logPixels, bool printing, double scale)
{
    // This context owns the surface it creates, and the destructor deletes it through Surface().
    Attach(new DeviceSurface(width, height, depth, scale), logPixels, printing);
}

CSurfaceDC::~CSurfaceDC()
{
    delete Surface();
}

CPageDC::CPageDC(int width, int height, int logPixels)
    : m_recording(std::make_unique<PageRecording>(width, height))
{
    // Without a surface and with m_pRecording set, every drawing call goes to the recording; the
    // context always reports that it is printing.
    Attach(nullptr, logPixels, true);
    m_pRecording = m_recording.get();
}

CPageDC::~CPageDC() = default;
