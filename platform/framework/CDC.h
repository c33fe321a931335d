#pragma once

#include "AfxDefs.h"
#include "CString.h"
#include "GdiObjects.h"

#include <functional>
#include <memory>

class DeviceSurface;
class CWnd;
class PageRecording;
class QPainter;
class QRectF;
struct Ink;

// A device context: the selected pen, brush and font, the text colour and
// background mode, and the current position, drawing onto a device surface.
// A new context has a black one-pixel pen, a white brush, the device's default
// font, black text, an opaque background and text aligned at its cell's top left.
//
// Drawing is aliased. Wide pens have round ends and joins and are centred on
// the path; a one-pixel line stops short of its end point.
class CDC
{
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);

    CPoint MoveTo(int x, int y);
    BOOL LineTo(int x, int y);
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Ellipse(int left, int top, int right, int bottom);
    // An elliptic arc counter-clockwise (as seen on the screen) from the ray
    // through (xStart, yStart) to the ray through (xEnd, yEnd).
    BOOL Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);

    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetNearestColor(COLORREF color) const;
    BOOL FloodFill(int x, int y, COLORREF border);

    COLORREF SetTextColor(COLORREF color);
    int SetBkMode(int mode);
    BOOL TextOut(int x, int y, const char* text, int length);
    BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }
    CSize GetTextExtent(const char* text, int length) const;
    CSize GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }

    BOOL IsPrinting() const { return m_bPrinting; }
    DeviceSurface* Surface() const { return m_pSurface; }

protected:
    void Attach(DeviceSurface* surface, int logPixels, bool printing);
    // Told of every TextOut before it is drawn, with the cell height of the
    // selected font (0 for the device's default): a tracing context for the
    // tests writes the page's texts down.
    virtual void OnTextOut(int /*x*/, int /*y*/, const char* /*text*/, int /*length*/, int /*fontHeight*/) {}

    // A page context records its drawing instead of painting a surface.
    PageRecording* m_pRecording = nullptr;

private:
    struct Painting;
    friend struct Painting;
    bool HasDevice() const;
    // Runs one drawing operation on the surface, or records it on a page.
    void Draw(const std::function<void(QPainter&, const Ink&)>& op, const QRectF& area, int penWidth);

    DeviceSurface* m_pSurface = nullptr;
    int m_nLogPixels = 96;
    bool m_bPrinting = false;

    CPen m_defaultPen;
    CBrush m_defaultBrush;
    CPen* m_pPen;
    CBrush* m_pBrush;
    CFont* m_pFont = nullptr;
    COLORREF m_textColor = RGB(0, 0, 0);
    int m_nBkMode = OPAQUE;
    CPoint m_position;
};

// A context on the client area of a view, for drawing outside a paint. What it
// draws is shown on the screen when it is released.
class CClientDC : public CDC
{
public:
    explicit CClientDC(CWnd* wnd);
    ~CClientDC() override;

private:
    CWnd* m_pWnd;
};

// The context a view's paint draws with; the window shows the paint when it ends.
class CPaintDC : public CDC
{
public:
    explicit CPaintDC(CWnd* wnd);
};

// A context on a surface of its own: pages for the printer, tests and benchmarks.
class CSurfaceDC : public CDC
{
public:
    CSurfaceDC(int width, int height, int depth = 32, int logPixels = 96, bool printing = false, double scale = 1.0);
    ~CSurfaceDC() override;
};

// A printed page: the drawing is recorded in page units and played on the
// printer as text and vector paths, or on the preview at its scale. Pixels
// are read back from the recording; a flood fill is found on a mask and
// recorded as the region it covers.
class CPageDC : public CDC
{
public:
    CPageDC(int width, int height, int logPixels);
    ~CPageDC() override;
    const PageRecording& Recording() const { return *m_recording; }

private:
    std::unique_ptr<PageRecording> m_recording;
};
