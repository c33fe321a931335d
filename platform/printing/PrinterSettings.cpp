#include "PrinterSettings.h"

#include "CupsTemporaries.h"

#include <QLocale>
#include <QPrinterInfo>

#include <atomic>
#include <memory>
#include <optional>

namespace {

struct TestOutput
{
    QString path;
    QPageSize::PageSizeId size = QPageSize::Letter;
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    int dpi = 600;
    double marginPoints = 0;
};

std::unique_ptr<TestOutput>& Test()
{
    static std::unique_ptr<TestOutput> test;
    return test;
}

QString& ChosenPrinter()
{
    static QString name;
    return name;
}

// Print Setup's paper and orientation, once the user has chosen them.
std::optional<QPageLayout>& ChosenPage()
{
    static std::optional<QPageLayout> page;
    return page;
}

}  // namespace

QPrinter& PrinterSettings::Printer()
{
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

bool PrinterSettings::UseDefaultPrinter(const CupsPrinters& cups)
{
    QPrinter& printer = Printer();
    if (const auto& test = Test())
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(test->path);
        printer.setResolution(test->dpi);
        printer.setPageSize(QPageSize(test->size));
        printer.setPageOrientation(test->orientation);
        const double m = test->marginPoints;
        printer.setFullPage(m <= 0);
        printer.setPageMargins(QMarginsF(m, m, m, m), QPageLayout::Point);
        return true;
    }
    std::string name = ChosenPrinter().toStdString();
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
    if (const auto& page = ChosenPage())
    {
        printer.setPageSize(page->pageSize());
        printer.setPageOrientation(page->orientation());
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

namespace {
std::atomic<bool> g_stuck{false};
}

void PrinterSettings::MarkStuck()
{
    g_stuck = true;
    RemoveCupsTemporariesAtExit();
}

bool PrinterSettings::Stuck()
{
    return g_stuck;
}

void PrinterSettings::SetChosenPrinter(const QString& name)
{
    ChosenPrinter() = name;
}

void PrinterSettings::SetChosenPage(const QPageLayout& page)
{
    ChosenPage() = page;
}

QPageLayout PrinterSettings::StandInPage()
{
    const bool letter = QLocale().territory() == QLocale::UnitedStates || QLocale().territory() == QLocale::Canada;
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

void PrinterSettings::SetTestOutput(const QString& pdfPath, QPageSize::PageSizeId size,
                                    QPageLayout::Orientation orientation, int dpi, double marginPoints)
{
    if (pdfPath.isEmpty())
    {
        Test().reset();
        return;
    }
    Test() = std::make_unique<TestOutput>(TestOutput{pdfPath, size, orientation, dpi, marginPoints});
}

bool PrinterSettings::HasTestOutput()
{
    return Test() != nullptr;
}
