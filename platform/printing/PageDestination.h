#pragma once

// Private to the platform layer: includes Qt.

#include "AfxDefs.h"

#include <memory>
#include <vector>

class PrintingBox;
class QPrinter;
class QString;

// Where a job's page goes: a CUPS queue, a PDF file. The job draws the page
// once, as PDF laid out as the printer's page, and hands it to the
// destination its printer names; a new kind of destination is one more class
// here and one more line in PageDestination::For.
class PageDestination
{
public:
    virtual ~PageDestination() = default;

    // The destination for this printer's jobs: a file for Qt's PDF output,
    // else the printer's CUPS queue. Made as the Printing box comes up, so a
    // queue's job is made while the page is drawn.
    static std::unique_ptr<PageDestination> For(const QPrinter& printer, const QString& title);

    // The page, as PDF: sent, with the box kept up to date and its Cancel
    // working for as long as the page can still be stopped. TRUE once the
    // destination has the page whole; FALSE otherwise, the user told why
    // (nothing is said of a cancelled job).
    virtual BOOL Deliver(std::vector<char> pdf, PrintingBox& box) = 0;
    // Cancel pressed before the page was drawn: nothing goes.
    virtual void Cancel() {}
    // The program ends abruptly (a signal, the display lost) while the job
    // runs: nothing of the job may be left behind.
    virtual void CancelAsProgramEnds() {}
};

// The kinds there are, a file each.
std::unique_ptr<PageDestination> MakeQueueDestination(const QPrinter& printer, const QString& title);
std::unique_ptr<PageDestination> MakeFileDestination(const QString& path);
