// The framework's print services: choosing the printer, running the one-page

#include "Catalogue.h"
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
#include "PageDestination.h"
#include "PageRecording.h"
#include "PreviewWindow.h"
#include "PrintDialog.h"
#include "PrintCommands.h"
#include "PrinterSettings.h"
#include "PrintingBox.h"
#include "ProgramEnd.h"

#include "CupsJob.h"
#include "WaitOffThread.h"

#include <QApplication>
#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <string>
#include <utility>
#include <vector>

namespace {


QWidget* MainWidget()
{
    CWinApp* app = AfxGetApp();
    return app && app->m_pMainWnd ? app->m_pMainWnd->Widget() : nullptr;
}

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

QPageSize::PageSizeId PaperByName(const char* name)
{
    const QString paper = QString::fromLatin1(name ? name : "Letter");
    for (int id = 0; id <= QPageSize::LastPageSize; ++id)
    {
        const auto sizeId = static_cast<QPageSize::PageSizeId>(id);
        if (QPageSize::key(sizeId).compare(paper, Qt::CaseInsensitive) == 0)
            return sizeId;
    }
    return QPageSize::Letter;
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

const char* const kNoPrinterInstalled = N_("No printer is installed, so the page cannot be printed.\n\n"
                                           "Add a printer in the system's settings and try again.");

// Points the printer at the job's destination: the chosen file; or the
// printer named in the print info (the command line's /pt), which must be
// one CUPS has; or the default.
Choice ChoosePrinter(PrinterSettings& settings, std::shared_future<CupsPrinters> early, const CPrintInfo& info)
{
    const std::string named = info.m_strPrinterName.GetString();
    if (const auto& file = AfxActiveSeams().printToFile; file && named.empty())
    {
        const double m = std::max(file->marginPoints, 0.0);
        settings.UseFile(QString::fromLocal8Bit(file->path.GetString()), file->dpi,
                         QPageLayout(QPageSize(PaperByName(file->paper.GetString())),
                                     file->landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(m, m, m, m), QPageLayout::Point));
        return Choice::Printer;
    }

    const bool preview = info.m_bPreview != FALSE;
    // Qt's own calls into CUPS wait without a deadline, so CUPS must first
    // have answered ours, which have one.
    const CupsPrinters cups = early.valid() ? AfxWaitOffThread([early] { return early.get(); })
                                            : AfxWaitOffThread(FindCupsPrinters);
    if (!cups.answered)
    {
        if (preview)
            return Choice::StandIn;  // a preview needs a page, not a printer
        AfxMessageBox(text::Fill(text::Tr("Could not start print job.\n\n{why}"), {{"why", cups.error}}).c_str());
        return Choice::Refused;
    }
    if (!named.empty() && !cups.Has(named))
    {
        // A printer named on the command line stands in for the default; one
        // CUPS does not have is an error, not a reason to print elsewhere.
        AfxMessageBox(text::Fill(text::Tr("Could not start print job.\n\nThere is no printer named \"{printer}\"."), {{"printer", named}}).c_str());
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
        AfxMessageBox(text::Tr("Could not start print job.\n\nThe print service (CUPS) stopped answering."));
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
        AfxMessageBox(cups.names.empty() ? text::Tr(kNoPrinterInstalled)
                                         : text::Tr("Could not start print job.\n\nNo printer is the default printer. Choose "
                                                    "one in File > Print Setup, or name one after /pt."));
        return Choice::Refused;
    }
    if (cups.names.empty())
    {
        AfxMessageBox(text::Tr(kNoPrinterInstalled));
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
        AfxMessageBox(text::Tr("Could not start print job.\n\nThe printer cannot be used."));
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

BOOL printing::RunJob(PrinterSettings& settings, CView& view, CPrintInfo& info)
{
    CPrintInfo* pInfo = &info;
    QPrinter& printer = settings.Printer();
    const int width = pInfo->m_rectDraw.Width(), height = pInfo->m_rectDraw.Height();
    if (width <= 0 || height <= 0)
    {
        AfxMessageBox(text::Tr("Could not start print job.\n\nThe printer reports a page with no printable area."));
        return FALSE;
    }

    const CDocument* document = view.GetDocument();
    const QString title = document ? QString::fromLocal8Bit(document->GetTitle().GetString()) : QString();
    PrintingBox box(title, QString::fromLocal8Bit(pInfo->m_strPrinterName.GetString()), MainWidget());
    DialogOverFrame placement(box);
    // A queue's job is made (some tens of milliseconds of CUPS's own) while
    // the box comes up and the page is drawn.
    const std::unique_ptr<PageDestination> destination = PageDestination::For(printer, title);
    // A signal or a lost display that ends the program mid-job takes the job
    // with it.
    const AfxBeforeAbruptEnd cancelAtEnd([&destination] { destination->CancelAsProgramEnds(); });
    box.show();

    // The page is recorded and reaches the printer as text and vector paths.
    CPageDC dc(width, height, printer.resolution());
    view.OnBeginPrinting(&dc, pInfo);
    pInfo->m_nCurPage = 1;
    view.OnPrint(&dc, pInfo);

    BOOL printed = FALSE;
    if (box.Cancelled())
        destination->Cancel();  // stopped before the page went: nothing to report
    else
        printed = destination->Deliver(PageAsPdf(dc, printer.pageLayout(), printer.resolution(), title), box);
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
