// The framework's print services: choosing the printer, running the one-page
// job with its status box, and the print preview's entry.
#include "AfxSeams.h"
#include "CDC.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CPrintInfo.h"
#include "CView.h"
#include "CWinApp.h"
#include "DeviceSurface.h"
#include "Desktop.h"
#include "PageFile.h"
#include "PageRecording.h"
#include "PreviewWindow.h"
#include "PrintDialog.h"
#include "PrintCommands.h"
#include "PrinterSettings.h"
#include "ProgramEnd.h"

#include "CupsJob.h"
#include "WaitOffThread.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include <chrono>
#include <cmath>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {


QWidget* MainWidget()
{
    CWinApp* app = AfxGetApp();
    return app && app->m_pMainWnd ? app->m_pMainWnd->Widget() : nullptr;
}

// The framework's "Printing" box: what is printed, where, which page, and a
// way to stop it until the page is handed to the printer.
class PrintingBox : public CentredDialog<QDialog>, private AfxPrintingBoxControl
{
public:
    PrintingBox(const QString& title, const QString& printer, QWidget* parent)
        : CentredDialog<QDialog>(parent)
    {
        setWindowTitle(QString::fromLocal8Bit(AfxGetAppName()));
        // Its caption is the program's, as a message box's is; the role tells
        // them apart for tools that watch the screen (and for tests).
        setWindowRole(QStringLiteral("printing"));
        auto* layout = new QVBoxLayout(this);
        for (const QString& line : {QStringLiteral("Printing"), title, QStringLiteral("on the ") + printer,
                                    QStringLiteral("Page 1")})
        {
            auto* label = new QLabel(line);
            m_labels.push_back(label);
            layout->addWidget(label);
        }
        m_cancel = new QPushButton(QStringLiteral("Cancel"));
        layout->addWidget(m_cancel);
        connect(m_cancel, &QPushButton::clicked, this, [this] { m_cancelled = true; });
        // Shown without a loop of its own, but modal: while the job runs the
        // board and its menus take no input, so nothing starts a second job or
        // changes the game under the page being printed.
        setModal(true);
    }
    bool Cancelled()
    {
        if (const auto& watch = AfxActiveSeams().printingBox)
            watch(*this);
        // Let the user's click reach the Cancel button between the steps of the job.
        QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
        return m_cancelled;
    }
    // Once the printer has the whole page it cannot be taken back, so from
    // then on Cancel would only pretend; the box says what is happening.
    void HandOver(const QString& what)
    {
        m_cancel->setEnabled(false);
        m_labels.back()->setText(what);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    void Say(const QString& what) { m_labels.back()->setText(what); }

protected:
    // Esc or the window's close button: Cancel while it works, else nothing.
    void reject() override
    {
        if (m_cancel->isEnabled())
            m_cancel->click();
    }

private:
    void PressCancel() override { m_cancel->click(); }
    CString Text() const override
    {
        QStringList lines;
        for (const QLabel* label : m_labels)
            lines << label->text();
        return CString(lines.join(QLatin1Char('\n')).toLocal8Bit().toStdString());
    }

    std::vector<QLabel*> m_labels;
    QPushButton* m_cancel = nullptr;
    bool m_cancelled = false;
};

// The page as PDF in memory, laid out as the printer's page: no temporary
// file that an interrupted job could leave behind.
std::vector<char> PageAsPdf(const CPageDC& dc, const QPageLayout& layout, int dpi, const QString& title)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(layout);
        pdf.setResolution(dpi);
        pdf.setTitle(title);
        pdf.setCreator(QString::fromLocal8Bit(AfxGetAppName()));
        QPainter painter(&pdf);
        dc.Recording().Play(painter, Ink::AsIs(1.0));
    }
    const QByteArray& bytes = buffer.data();
    return std::vector<char>(bytes.begin(), bytes.end());
}

// The page a preview shows when no printer can give one.
BOOL UseStandInPage(CPrintInfo* pInfo)
{
    const QRect page = PrinterSettings::StandInPage().paintRectPixels(PrinterSettings::kStandInDpi);
    pInfo->m_rectDraw = CRect(0, 0, page.width(), page.height());
    pInfo->m_rectPaper = pInfo->m_rectDraw;
    pInfo->m_nDeviceDpi = PrinterSettings::kStandInDpi;
    return TRUE;
}

// What choosing the printer came to.
enum class Choice
{
    Printer,    // the destination is set: the file, the printer asked for, or the default
    NoDefault,  // CUPS has printers but no default: the print dialog may choose one
    StandIn,    // a preview without a printer: the stand-in page
    Refused,    // nothing to print on, and the user has been told why
};

const char* const kNoPrinterInstalled = "No printer is installed, so the page cannot be printed.\n\n"
                                        "Add a printer in the system's settings and try again.";

// Points the printer at the job's destination: the chosen file; or the
// printer named in the print info (the command line's /pt), which must be
// one CUPS has; or the default.
Choice ChoosePrinter(PrinterSettings& settings, std::shared_future<CupsPrinters> early, const CPrintInfo& info)
{
    const std::string named = info.m_strPrinterName.GetString();
    if (named.empty() && settings.FileChosen())
        return settings.UseDefaultPrinter({}) ? Choice::Printer : Choice::Refused;

    const bool preview = info.m_bPreview != FALSE;
    // Qt's own calls into CUPS wait without a deadline, so CUPS must first
    // have answered ours, which have one.
    const CupsPrinters cups = early.valid() ? AfxWaitOffThread([early] { return early.get(); })
                                            : AfxWaitOffThread(FindCupsPrinters);
    if (!cups.answered)
    {
        if (preview)
            return Choice::StandIn;  // a preview needs a page, not a printer
        AfxMessageBox(("Could not start print job.\n\n" + cups.error).c_str());
        return Choice::Refused;
    }
    if (!named.empty() && !cups.Has(named))
    {
        // A printer named on the command line stands in for the default; one
        // CUPS does not have is an error, not a reason to print elsewhere.
        AfxMessageBox(("Could not start print job.\n\nThere is no printer named \"" + named + "\".").c_str());
        return Choice::Refused;
    }

    // Choosing the printer is Qt's work, which asks CUPS several things
    // again, each without a deadline: here CUPS gets as long to answer each
    // as ours do. A printer object left stuck in such a call is never
    // touched again in this run. The settings outlive any such thread: the
    // print service that holds them is never destroyed.
    std::optional<bool> chosen;
    if (!settings.Stuck())
        chosen = AfxWaitOffThreadWhileAnswered(kCupsAnswerSeconds, kCupsChoiceMostSeconds, [&settings, named, cups] {
            if (named.empty())
                return settings.UseDefaultPrinter(cups);
            settings.UsePrinter(QString::fromStdString(named));
            return settings.Printer().isValid();
        });
    if (!chosen)
    {
        settings.MarkStuck();
        if (preview)
            return Choice::StandIn;
        AfxMessageBox("Could not start print job.\n\nThe print service (CUPS) stopped answering.");
        return Choice::Refused;
    }
    if (*chosen)
        return Choice::Printer;
    if (preview)
        return Choice::StandIn;
    if (info.m_bDirect)
    {
        // Printing without a dialog (the command line's /p) never asks: it
        // says what is missing and fails.
        AfxMessageBox(cups.names.empty() ? kNoPrinterInstalled
                                         : "Could not start print job.\n\nNo printer is the default printer. Choose "
                                           "one in File > Print Setup, or name one after /pt.");
        return Choice::Refused;
    }
    if (cups.names.empty())
    {
        AfxMessageBox(kNoPrinterInstalled);
        return Choice::Refused;
    }
    return Choice::NoDefault;
}

// The print dialog, from the chosen printer: false when the user cancels.
bool AskUser(PrinterSettings& settings, CPrintInfo& info)
{
    QPrinter& printer = settings.Printer();
    PRINTDLG& pd = info.m_pPD->m_pd;
    bool accepted = false;
    const QPageLayout before = printer.pageLayout();
    if (const auto& answer = AfxActiveSeams().printDialog)
        accepted = answer();
    else
    {
        PrintDialog dialog(&printer, MainWidget());
        dialog.setMinMax(pd.nMinPage, pd.nMaxPage);
        dialog.setFromTo(pd.nMinPage, pd.nMaxPage);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        accepted = ExecOverFrame(dialog) == QDialog::Accepted;
    }
    if (!accepted)
        return false;
    settings.TakeDialogChoices(before);
    pd.nFromPage = pd.nMinPage;
    pd.nToPage = pd.nMaxPage;
    return true;
}

// The page the view draws on, as the printer reports it.
BOOL DescribePage(const QPrinter& printer, CPrintInfo& info)
{
    if (!printer.isValid())
    {
        AfxMessageBox("Could not start print job.\n\nThe printer cannot be used.");
        return FALSE;
    }
    info.m_strPrinterName = printer.outputFormat() == QPrinter::PdfFormat
                                ? CString(printer.outputFileName().toLocal8Bit().toStdString())
                                : CString(printer.printerName().toLocal8Bit().toStdString());
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRect paper = printer.pageLayout().fullRectPixels(printer.resolution());
    info.m_rectDraw = CRect(0, 0, page.width(), page.height());
    info.m_rectPaper = CRect(paper.left() - page.left(), paper.top() - page.top(), paper.right() + 1 - page.left(),
                             paper.bottom() + 1 - page.top());
    info.m_nDeviceDpi = printer.resolution();
    return TRUE;
}

}  // namespace

BOOL printing::PreparePrinting(PrinterSettings& settings, std::shared_future<CupsPrinters> early, CPrintInfo& info)
{
    switch (ChoosePrinter(settings, std::move(early), info))
    {
    case Choice::Refused: return FALSE;
    case Choice::StandIn: return UseStandInPage(&info);
    case Choice::NoDefault:
    case Choice::Printer: break;
    }
    if (!info.m_bDirect && !info.m_bPreview && !AskUser(settings, info))
        return FALSE;
    return DescribePage(settings.Printer(), info);
}

void printing::PrintCommand(CView& view, CPrintInfo& info)
{
    info.m_bPrinted = FALSE;
    if (!view.OnPreparePrinting(&info))
        return;  // cancelled, or no printer: nothing printed, nothing changed
    info.m_bPrinted = view.RunPrintJob(&info);
}

namespace {

// The job a CUPS queue gets for this printer's page.
CupsJobRequest JobFor(const QPrinter& printer, const QString& title)
{
    const QSizeF paper = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    return {printer.printerName().toStdString(), title.toStdString(), PwgMediaName(paper.width(), paper.height())};
}

// The page to a CUPS queue through its job, the box kept up to date and its
// Cancel working until CUPS has the whole page.
BOOL SendToCups(const CPageDC& dc, const QPrinter& printer, const QString& title, CupsJob& job, PrintingBox& box)
{
    job.GiveDocument(PageAsPdf(dc, printer.pageLayout(), printer.resolution(), title));
    bool cancelAsked = false;
    std::optional<CupsJob::Stage> shown;
    while (!job.Finished())
    {
        if (!cancelAsked && box.Cancelled())
            cancelAsked = true, job.Cancel();
        // The box changes only when the job moves on.
        const CupsJob::Stage stage = job.CurrentStage();
        if (stage != shown)
        {
            shown = stage;
            switch (stage)
            {
            case CupsJob::Stage::Connecting: box.Say(QStringLiteral("Page 1, waiting for the printer")); break;
            case CupsJob::Stage::Sending: box.Say(QStringLiteral("Page 1")); break;
            case CupsJob::Stage::Confirming:
                box.Say(QStringLiteral("Page 1, sent; waiting for the printer to take it"));
                break;
            default: box.HandOver(QStringLiteral("Page 1, taken by the printer")); break;
            }
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The box and its Cancel stay live; the end of the job ends the wait.
        job.WaitForChange(stage, std::chrono::milliseconds(10));
    }
    if (job.CurrentStage() == CupsJob::Stage::Unconfirmed)
    {
        // Not a failure to start anything: what is known, and no more.
        AfxMessageBox(job.Error().c_str());
        return FALSE;
    }
    if (job.CurrentStage() == CupsJob::Stage::Failed)
    {
        // A job that started says for itself what became of the page.
        AfxMessageBox(((job.JobMade() ? "" : "Could not start print job.\n\n") + job.Error()).c_str());
        return FALSE;
    }
    return job.CurrentStage() == CupsJob::Stage::Printed ? TRUE : FALSE;
}

}  // namespace

BOOL printing::RunJob(PrinterSettings& settings, CView& view, CPrintInfo& info)
{
    CPrintInfo* pInfo = &info;
    QPrinter& printer = settings.Printer();
    const int width = pInfo->m_rectDraw.Width(), height = pInfo->m_rectDraw.Height();
    if (width <= 0 || height <= 0)
    {
        AfxMessageBox("Could not start print job.\n\nThe printer reports a page with no printable area.");
        return FALSE;
    }

    const CDocument* document = view.GetDocument();
    const QString title = document ? QString::fromLocal8Bit(document->GetTitle().GetString()) : QString();
    PrintingBox box(title, QString::fromLocal8Bit(pInfo->m_strPrinterName.GetString()), MainWidget());
    DialogOverFrame placement(box);
    // To a queue, CUPS makes the job (some tens of milliseconds of its own)
    // while the box comes up and the page is drawn.
    std::optional<CupsJob> job;
    if (printer.outputFormat() != QPrinter::PdfFormat)
        job.emplace(JobFor(printer, title));
    // A signal or a lost display that ends the program mid-job takes the job
    // with it.
    const AfxBeforeAbruptEnd cancelAtEnd([&job] {
        if (job)
            job->CancelAsProgramEnds();
    });
    box.show();

    // The page is recorded and reaches the printer as text and vector paths.
    CPageDC dc(width, height, printer.resolution());
    view.OnBeginPrinting(&dc, pInfo);
    pInfo->m_nCurPage = 1;
    view.OnPrint(&dc, pInfo);

    BOOL printed = FALSE;
    if (box.Cancelled())
    {
        // Stopped before the page went: nothing to report, and a job CUPS
        // has made goes again.
        if (job)
            job->Cancel();
    }
    else if (!job)
    {
        // Into a file (the print dialog's "Print to File", or a file chosen as
        // the destination for every job).
        box.HandOver(QStringLiteral("Page 1, written to the file"));
        const std::vector<char> pdf = PageAsPdf(dc, printer.pageLayout(), printer.resolution(), title);
        std::string problem;
        printed = WritePageFile(printer.outputFileName().toLocal8Bit().toStdString(),
                                std::string(pdf.begin(), pdf.end()), problem)
                      ? TRUE
                      : FALSE;
        if (!printed)
            AfxMessageBox(("The page could not be written to the file.\n\n" + problem).c_str());
    }
    else
        printed = SendToCups(dc, printer, title, *job, box);
    view.OnEndPrinting(&dc, pInfo);
    return printed;
}

void printing::PreviewCommand(CView& view)
{
    CPrintInfo info;
    info.m_bPreview = TRUE;
    if (!view.OnPreparePrinting(&info))
        return;
    PreviewWindow preview(&view, &info, MainWidget());
    const bool print = preview.Run();
    if (print)
    {
        // The preview's Print button: the ordinary print command, with its dialog.
        view.OnFilePrint();
    }
}
