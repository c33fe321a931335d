#pragma once

// Private to the platform layer: includes Qt.

#include <QPrinter>
#include <QString>

// The printer every job uses, carrying the user's print setup choices
// (printer, paper, orientation) from one job to the next.
namespace PrinterSettings {

QPrinter& Printer();

// Points the printer at the printer the user chose in Print Setup, while it
// is still installed, or else at the system's default printer; paper and
// orientation stay as chosen. False when there is neither.
bool UseDefaultPrinter();
// Print Setup's choice of printer, for the jobs that follow.
void SetChosenPrinter(const QString& name);
bool AnyPrinterInstalled();

// The preview needs a page even on a desktop without printers: the locale's
// usual paper, drawn as for a 600 dpi printer.
void UseStandInPage();

// Tests: every job goes to this PDF file instead of a real printer.
void SetTestOutput(const QString& pdfPath, QPageSize::PageSizeId size, QPageLayout::Orientation orientation, int dpi);
bool HasTestOutput();

}  // namespace PrinterSettings
