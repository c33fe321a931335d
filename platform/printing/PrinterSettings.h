#pragma once

// Private to the platform layer: includes Qt.

#include "CupsJob.h"

#include <QPrinter>
#include <QString>

// The printer every job uses, carrying the user's print setup choices
// (printer, paper, orientation) from one job to the next.
namespace PrinterSettings {

// Made on first use, which asks CUPS for its default printer without a
// deadline: call it only once CUPS has answered FindCupsPrinters, and never
// once it is Stuck().
QPrinter& Printer();

// The printer object was left waiting in a call into CUPS that never came
// back (on a thread of its own): it must not be touched again in this run.
void MarkStuck();
bool Stuck();

// Points the printer at the queue the user chose in Print Setup, while CUPS
// still has it, or else at CUPS's default queue; paper and orientation stay
// as chosen. False when there is neither.
bool UseDefaultPrinter(const CupsPrinters& cups);
// Points the printer at this queue (one CUPS has), with Print Setup's paper
// and orientation, and its page's printable area as the printer reports it.
void UsePrinter(const QString& name);
// After the print dialog: its printer, orientation and paper are this job's.
// Only where the dialog put back the printer's own default paper, as Qt's
// dialog does whatever the printer had, does Print Setup's paper stay. The
// printable area is the printer's again (the dialog sets Qt's 10 points).
// Print Setup's choices remain the default for the next job.
void TakeDialogChoices(const QPageLayout& before);
// Print Setup's choices of printer and of paper and orientation, for the
// jobs that follow.
void SetChosenPrinter(const QString& name);
void SetChosenPage(const QPageLayout& page);

// The preview needs a page even on a desktop without printers, or with a
// print service that does not answer: the locale's usual paper, drawn as for
// a 600 dpi printer. No printer object is involved.
QPageLayout StandInPage();
inline constexpr int kStandInDpi = 600;

// Tests: every job goes to this PDF file instead of a real printer.
void SetTestOutput(const QString& pdfPath, QPageSize::PageSizeId size, QPageLayout::Orientation orientation, int dpi,
                   double marginPoints);
bool HasTestOutput();

}  // namespace PrinterSettings
