#include "PrinterSettings.h"

#include "CupsTemporaries.h"

#include <QLocale>
#include <QPrinterInfo>

QPrinter& PrinterSettings::Printer()
{
    if (!m_printer)
        m_printer = new QPrinter(QPrinter::HighResolution);
    return *m_printer;
}

bool PrinterSettings::UseDefaultPrinter(const CupsPrinters& cups)
{
    QPrinter& printer = Printer();
    std::string name = m_chosenPrinter.toStdString();
    if (name.empty() || !cups.Has(name))
        name = cups.defaultName;
    if (name.empty())
        return false;
    UsePrinter(QString::fromStdString(name));
    return printer.isValid();
}

namespace {

// The page is drawn on the printable area the printer reports (its PPD's
// imageable area), not inside Qt's default margins of 10 points: the whole
// sheet on a PDF queue.
void UsePrintableArea(QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    printer.setFullPage(false);
    printer.setPageMargins(layout.minimumMargins(), layout.units());
}

}  // namespace

void PrinterSettings::UsePrinter(const QString& name)
{
    QPrinter& printer = Printer();
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName() != name)
    {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(name);
    }
    // Qt gives a printer its own default paper when it is chosen; the user's
    // choice in Print Setup stays.
    if (m_chosenPage)
    {
        printer.setPageSize(m_chosenPage->pageSize());
        printer.setPageOrientation(m_chosenPage->orientation());
    }
    printer.setOutputFileName(QString());
    UsePrintableArea(printer);
}

void PrinterSettings::TakeDialogChoices(const QPageLayout& before)
{
    QPrinter& printer = Printer();
    if (printer.outputFormat() != QPrinter::NativeFormat)
        return;  // "Print to File": the dialog's page as it stands
    const QPageSize driverDefault = QPrinterInfo(printer).defaultPageSize();
    if (printer.pageLayout().pageSize().isEquivalentTo(driverDefault) && !before.pageSize().isEquivalentTo(driverDefault))
        printer.setPageSize(before.pageSize());
    UsePrintableArea(printer);
}

void PrinterSettings::MarkStuck()
{
    m_stuck = true;
    RemoveCupsTemporariesAtExit();
}

void PrinterSettings::SetChosenPrinter(const QString& name)
{
    m_chosenPrinter = name;
}

void PrinterSettings::SetChosenPage(const QPageLayout& page)
{
    m_chosenPage = page;
}

void PrinterSettings::UseFile(const QString& pdfPath, int dpi, const QPageLayout& page)
{
    QPrinter& printer = Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    printer.setResolution(dpi);
    printer.setPageSize(page.pageSize());
    printer.setPageOrientation(page.orientation());
    // A file has no driver to report a printable area: the page's margins
    // are it, and none is the whole sheet.
    const QMarginsF margins = page.margins();
    printer.setFullPage(margins.isNull());
    printer.setPageMargins(margins, page.units());
}

QPageLayout PrinterSettings::StandInPage()
{
    const bool letter = QLocale().territory() == QLocale::UnitedStates || QLocale().territory() == QLocale::Canada;
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}
