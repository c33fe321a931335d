/*
 * Qt's PDF output format picks a file destination at the printer's output file name; any other
 * format picks its CUPS queue.
 */
#include "PageDestination.h"

#include <QPrinter>

std::unique_ptr<PageDestination> PageDestination::For(const QPrinter& printer, const QString& title)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return MakeFileDestination(printer.outputFileName());
    return MakeQueueDestination(printer, title);
}
