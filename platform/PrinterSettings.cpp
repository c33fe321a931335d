/*
 * Keeps the one printer object that every job shares and points it at a test PDF file, at the
 * printer chosen in Print Setup, or at the system default. Once test output is set, it wins over
 * real printers in both UseDefaultPrinter and AnyPrinterInstalled. The chosen name and the test
 * settings live in function-local statics, so each is set once and read by later jobs.
 */
#include "PrinterSettings.h"

#include <QLocale>
#include <QPrinterInfo>

#include <memory>

namespace {

struct TestOutput
{
    QString path;
    QPageSize::PageSizeId size = QPageSize::Letter;
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    int dpi = 600;
};

std::unique_ptr<TestOutput>& Test()
{
    // Null while no test output is set.
    static std::unique_ptr<TestOutput> test;
    return test;
}

QString& ChosenPrinter()
{
    static QString name;
    return name;
}

}  // namespace

QPrinter& PrinterSettings::Printer()
{
    // Never deleted, so paper and orientation chosen in one job carry over to the next until the
    // process ends.
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

bool PrinterSettings::AnyPrinterInstalled()
{
    return Test() != nullptr || !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool PrinterSettings::UseDefaultPrinter()
{
    QPrinter& printer = Printer();
    if (const auto& test = Test())
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(test->path);
        printer.setResolution(test->dpi);
        printer.setPageSize(QPageSize(test->size));
        printer.setPageOrientation(test->orientation);
        // Full page with zero margins: the page's paint rect is the whole sheet, so test output is
        // drawn edge to edge.
        printer.setFullPage(true);
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
        return true;
    }
    QPrinterInfo info;
    if (!ChosenPrinter().isEmpty())
        info = QPrinterInfo::printerInfo(ChosenPrinter());
    // A chosen printer that is no longer installed gives a null info here and falls back to the
    // default.
    if (info.isNull())
        info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return false;
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName() != info.printerName())
    {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(info.printerName());
    }
    // Drops any file name left from PDF output.
    printer.setOutputFileName(QString());
    return printer.isValid();
}

void PrinterSettings::SetChosenPrinter(const QString& name)
{
    ChosenPrinter() = name;
}

void PrinterSettings::UseStandInPage()
{
    QPrinter& printer = Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    // No file name is set: the page only gives the preview its size and resolution.
    printer.setResolution(600);
    // Letter in the United States and Canada, A4 everywhere else.
    const bool letter = QLocale().territory() == QLocale::UnitedStates || QLocale().territory() == QLocale::Canada;
    printer.setPageSize(QPageSize(letter ? QPageSize::Letter : QPageSize::A4));
}

void PrinterSettings::SetTestOutput(const QString& pdfPath, QPageSize::PageSizeId size,
                                    QPageLayout::Orientation orientation, int dpi)
{
    // An empty path turns test output off.
    if (pdfPath.isEmpty())
    {
        Test().reset();
        return;
    }
    Test() = std::make_unique<TestOutput>(TestOutput{pdfPath, size, orientation, dpi});
}

bool PrinterSettings::HasTestOutput()
{
    return Test() != nullptr;
}
