#pragma once

// Where a test or a benchmark stands in for the user and the devices: boxes
// and dialogs answered, sounds recorded instead of played, the print
// dialog, the "Printing" box and the preview driven. The framework asks the
// seams in force at each of these points; none are in force in a program,
// and nothing on its command line or in its environment puts any there.
// The testing library puts them in force for a scope (AfxTestSeams).

#include "CString.h"

#include <cstddef>
#include <functional>
#include <optional>

struct AfxDialogProbe;

// The "Printing" box, as its seam sees it each time the job gives the user
// a chance to press its Cancel button.
struct AfxPrintingBoxControl
{
    virtual ~AfxPrintingBoxControl() = default;
    virtual void PressCancel() = 0;
    // The box's lines, one per line.
    virtual CString Text() const = 0;
};

// The print preview, as its seam sees it once the window is up. Commands:
// "print", "next", "prev", "pages" (one or two), "zoomin", "zoomout", "close".
struct AfxPreviewControl
{
    virtual ~AfxPreviewControl() = default;
    virtual void Command(const char* name) = 0;
    virtual int PagesShown() const = 0;
    virtual int ZoomLevel() const = 0;
    // The colour of the shown first sheet at a point given in page units
    // from the printable area's corner (negative on the sheet's margins);
    // 0xFFFFFFFF off the sheet.
    virtual unsigned PagePixel(int x, int y) const = 0;
};

// Every print job into a PDF file in place of a printer, as the print
// dialog's Print to File does for one job: paper by name ("Letter", "A4",
// "A0"), landscape or not, at this resolution, printed only inside these
// margins (points; none is the whole sheet).
struct AfxPrintToFile
{
    CString path;
    CString paper = "Letter";
    bool landscape = true;
    int dpi = 600;
    double marginPoints = 0;
};

// Each seam, when set, takes the place of the real thing.
struct AfxSeams
{
    // A message box: its answer, from its text and caption.
    std::function<int(const CString& text, const CString& caption)> messageBox;
    // A dialog from the resources, once it is on the screen.
    std::function<void(AfxDialogProbe&)> dialog;
    // The Open and Save As dialogs: the chosen path, or an empty one to cancel.
    std::function<CString(bool save)> fileDialog;
    // A sound: the clip instead of playing it.
    std::function<void(const void* image, std::size_t size)> sound;
    // The print dialog: true prints, false cancels.
    std::function<bool()> printDialog;
    std::function<void(AfxPrintingBoxControl&)> printingBox;
    std::function<void(AfxPreviewControl&)> preview;
    // The depth of a view's new surface (32, 16 or 8), standing for another
    // display than the one there is; 0 follows the screen.
    int viewSurfaceDepth = 0;
    std::optional<AfxPrintToFile> printToFile;
};

// The seams in force (all empty when none are).
const AfxSeams& AfxActiveSeams();
// Puts these seams in force (nullptr: none) and gives back those that were.
AfxSeams* AfxExchangeSeams(AfxSeams* seams);
