// The print setup command: which printer, which paper, which way round. Later

#include "Catalogue.h"
// jobs, previews and print dialogs start from these choices.
#include "CFrameWnd.h"
#include "CWinApp.h"
#include "Desktop.h"
#include "PrintCommands.h"
#include "PrinterSettings.h"
#include "WaitOffThread.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPrinterInfo>
#include <QRadioButton>

namespace {

// The print setup dialog presets its fields from the shared printer's name, paper and orientation.
// It changes that printer only in Apply, so cancelling leaves the settings as they were.
class PrintSetupDialog : public CentredDialog<QDialog>
{
public:
    PrintSetupDialog(PrinterSettings& settings, QWidget* parent)
        : CentredDialog<QDialog>(parent)
        , m_settings(settings)
    {
        setWindowTitle(QString::fromUtf8(text::Tr("Print Setup")));
        QPrinter& printer = m_settings.Printer();
        auto* form = new QFormLayout(this);

        m_printers = new QComboBox;
        // Each entry shows the printer's description, or its queue name when it has none, and
        // keeps the queue name as its data; findData and Apply go by that name.
        for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
            m_printers->addItem(info.description().isEmpty() ? info.printerName() : info.description(), info.printerName());
        const int current = m_printers->findData(printer.printerName());
        // A printer missing from the list leaves the first entry selected.
        if (current >= 0)
            m_printers->setCurrentIndex(current);
        form->addRow(QString::fromUtf8(text::Tr("&Printer:")), m_printers);

        m_paper = new QComboBox;
        form->addRow(QString::fromUtf8(text::Tr("Paper &size:")), m_paper);
        // Connected only after the printer list is filled and m_paper exists, so the signals
        // raised while filling never reach FillPapers. The explicit call below fills the papers
        // the first time.
        connect(m_printers, &QComboBox::currentIndexChanged, this, [this] { FillPapers(); });
        FillPapers();

        auto* orientation = new QHBoxLayout;
        m_portrait = new QRadioButton(QString::fromUtf8(text::Tr("P&ortrait")));
        m_landscape = new QRadioButton(QString::fromUtf8(text::Tr("&Landscape")));
        (printer.pageLayout().orientation() == QPageLayout::Landscape ? m_landscape : m_portrait)->setChecked(true);
        orientation->addWidget(m_portrait);
        orientation->addWidget(m_landscape);
        form->addRow(QString::fromUtf8(text::Tr("Orientation:")), orientation);

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        form->addRow(buttons);
    }

    void Apply() const
    {
        QPrinter& printer = m_settings.Printer();
        // The index is -1 when no printer is listed; the printer then keeps its name and output
        // format.
        if (m_printers->currentIndex() >= 0)
        {
            // Leaves any file output, so the job goes to the named queue.
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setPrinterName(m_printers->currentData().toString());
            m_settings.SetChosenPrinter(printer.printerName());
        }
        if (m_paper->currentIndex() >= 0)
            printer.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(m_paper->currentData().toInt())));
        printer.setPageOrientation(m_landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
        // Recorded after both the size and the orientation are set, so the stored layout has both.
        m_settings.SetChosenPage(printer.pageLayout());
    }

private:
    void FillPapers()
    {
        // The printer's own size, read before the list is cleared, is selected again when the new
        // printer offers it.
        const QPageSize current = m_settings.Printer().pageLayout().pageSize();
        m_paper->clear();
        const QPrinterInfo info = QPrinterInfo::printerInfo(m_printers->currentData().toString());
        QList<QPageSize> sizes = info.isNull() ? QList<QPageSize>{} : info.supportedPageSizes();
        // A printer Qt cannot describe, or one that reports no sizes, gets five common sizes
        // instead.
        if (sizes.isEmpty())
            sizes = {QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter), QPageSize(QPageSize::Legal),
                     QPageSize(QPageSize::A3), QPageSize(QPageSize::A5)};
        for (const QPageSize& size : sizes)
            m_paper->addItem(size.name(), static_cast<int>(size.id()));
        const int index = m_paper->findData(static_cast<int>(current.id()));
        // When the new list lacks the current size, the first entry is chosen.
        m_paper->setCurrentIndex(index >= 0 ? index : 0);
    }

    PrinterSettings& m_settings;
    QComboBox* m_printers;
    QComboBox* m_paper;
    QRadioButton* m_portrait;
    QRadioButton* m_landscape;
};

}  // namespace

void printing::PrintSetupCommand(PrinterSettings& settings)
{
    // The dialog asks Qt for the printers and their papers, which waits on
    // CUPS without a deadline: first make sure CUPS answers at all.
    const CupsPrinters cups = AfxWaitOffThread(FindCupsPrinters);
    if (!cups.answered)
    {
        AfxMessageBox(text::Fill(text::Tr("The printers cannot be listed.\n\n{why}"), {{"why", cups.error}}).c_str());
        return;
    }
    // A printer object left stuck in an earlier call to CUPS is never touched again, and the
    // dialog would read it.
    if (settings.Stuck())
    {
        AfxMessageBox(text::Tr("The printers cannot be listed.\n\nThe print service (CUPS) stopped answering."));
        return;
    }
    const CWinApp* app = AfxGetApp();
    PrintSetupDialog dialog(settings, app && app->m_pMainWnd ? app->m_pMainWnd->Widget() : nullptr);
    // Apply runs only on OK; Cancel changes nothing.
    if (ExecOverFrame(dialog) == QDialog::Accepted)
        dialog.Apply();
}
