#pragma once

// What tests and benchmarks drive the framework with, beyond the offscreen
// basics: real key and mouse events, what the screen shows, the printed
// page, the menu and the screen-reader view. Nothing here is reachable from
// a program's command line or environment.

#include "AfxOffscreen.h"
#include "CDC.h"
#include "CString.h"

#include <cstddef>
#include <functional>
#include <vector>

class CView;

// Keeps a copy of what each view's window has really put on the screen.
void AfxTestKeepShownCopy(bool keep);
// The colour the screen shows at a client point of the view (0xFFFFFFFF when unknown).
unsigned AfxTestShownPixel(CView* view, int x, int y);
// How many times the view's window has been painted onto the screen since
// copies have been kept.
int AfxTestShownPaints(CView* view);

// Sends real Qt mouse events to a view's window, as a user's mouse would.
enum class AfxTestMouse
{
    Press,
    Release,
    DoubleClick
};
// Each event comes afterMs milliseconds after the one before: a press less
// than the double-click time after another near it is a double click.
void AfxTestSendMouse(CView* view, AfxTestMouse kind, int x, int y, int afterMs = 1000);

// The floor for start-up timings: a bare Qt main window with a menu bar and a
// plain client widget, shown and painted once, then destroyed.
void AfxBenchBareWindow(int width, int height);

// The floor for drawing timings: erases a view's whole surface to white.
void AfxBenchClearSurface(CView* view);

// Chooses a PDF file as the destination of every print job, in place of a
// printer, as the print dialog's Print to File does for one job: paper by name
// ("Letter", "A4", "A0"), landscape or not, at the given resolution. An empty
// path goes back to real printers.
// With margins (points), the printer prints only inside them, as a printer
// whose driver reports a smaller printable area.
void AfxTestPrintToPdf(const char* path, const char* paper = "Letter", bool landscape = true, int dpi = 600,
                       double marginPoints = 0);

// Presses keys on a window (a frame, or a view shown on its own) as the
// keyboard would, shortcuts included: the key goes to the part of the window
// that has the keyboard. Modifiers FCONTROL, FSHIFT, FALT; key a capital
// letter or a VK_ code.
class CFrameWnd;
class CWnd;
void AfxTestPressKey(CWnd* window, unsigned modifiers, unsigned key);

// The colour a view's window puts on the screen at a client point when it
// paints now: its surface with whatever the window draws over it.
unsigned AfxTestWindowPixel(CView* view, int x, int y);

// A view's window as assistive technology reads it through Qt: the window
// first, then each part in order.
struct AfxAccessiblePart
{
    CString name;
    CString description;
    CString role;  // "canvas", "button", "label", "notice"
    bool focused;
    bool selected;
    CRect area;  // in the window's client pixels
    bool invisible;
};
std::vector<AfxAccessiblePart> AfxTestReadAccessible(CView* view);

// The frame's menu as built, in menu order: each top-level entry, then its items.
struct AfxMenuItemState
{
    CString text;
    UINT command;
    bool enabled;
    bool separator;
};
std::vector<AfxMenuItemState> AfxTestDescribeMenu(CFrameWnd* frame);

// A page surface that also writes down every TextOut: where, what, and the
// cell height of the font it used (0 for the device's default font).
struct AfxTextRecord
{
    int x, y;
    CString text;
    int fontHeight;
};
class CTracingDC : public CSurfaceDC
{
public:
    using CSurfaceDC::CSurfaceDC;
    std::vector<AfxTextRecord> texts;

protected:
    void OnTextOut(int x, int y, const char* text, int length, int fontHeight) override;
};


// Plays a recorded page into a PDF file as the print job plays it on a printer.
void AfxBenchPlayPageToPdf(const CPageDC& dc, const char* path);

// The share (0 to 1) of the device pixels in a logical rectangle of a context
// that hold exactly this colour.
double AfxTestColourShare(CDC& dc, COLORREF colour, const CRect& area);

// Gives a view's window a new client size (the frame's, when it has one).
void AfxTestResizeView(CView* view, int width, int height);

// For a program built for the end-to-end tests: from the start of its
// application, saves every quarter of a second what its main window shows
// (Qt's own rendering of the window: the frame, the board, a box inside it)
// to the PNG file at path, and a line of facts to path + ".txt": "WIDTHxHEIGHT
// maximized|normal RATIO". For compositors that have no screenshot tool.
void AfxTestGrabMainWindow(const char* path);

