// The framework's print services: choosing the printer, running the one-page
// job with its status box, and the print preview's entry.
#include "AfxTesting.h"
#include "CDC.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CPrintInfo.h"
#include "CView.h"
#include "CWinApp.h"
#include "DeviceSurface.h"
#include "PageRecording.h"
#include "PreviewWindow.h"
#include "PrinterSettings.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <string>

#include <cups/cups.h>

namespace {

std::function<bool()> g_printDialogHook;
bool g_lastPrintSucceeded = false;
QString g_nextPrinter;

QWidget* MainWidget()
{
    CWinApp* app = AfxGetApp();
    return app && app->m_pMainWnd ? app->m_pMainWnd->Widget() : nullptr;
}

std::function<void(AfxPrintingBoxControl&)> g_printingBoxHook;

// The framework's "Printing" box: what is printed, where, which page, and a
// way to stop it until the page is handed to the printer.
class PrintingBox : public QDialog, private AfxPrintingBoxControl
{
public:
    PrintingBox(const QString& title, const QString& printer, QWidget* parent)
        : QDialog(parent)
    {
        setWindowTitle(QString::fromLocal8Bit(AfxGetAppName()));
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
        if (g_printingBoxHook)
            g_printingBoxHook(*this);
        // Let the user's click reach the Cancel button between the steps of the job.
        QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
        return m_cancelled;
    }
    // Qt's print engines cannot take a page back once it is theirs (their
    // abort does nothing), so from here on Cancel would only pretend.
    void HandOver()
    {
        m_cancel->setEnabled(false);
        m_labels.back()->setText(QStringLiteral("Page 1, sent to the printer"));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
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

// Whether the CUPS queue takes new jobs ("cupsreject" stops it). A queue CUPS
// does not know is left for the job itself to fail on.
bool QueueAcceptsJobs(const QString& name)
{
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.toLocal8Bit().constData(), nullptr);
    if (!dest)
        return true;
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool accepts = !accepting || std::string(accepting) != "false";
    cupsFreeDests(1, dest);
    return accepts;
}

}  // namespace

// A page is drawn on a surface of the printer's resolution, as long as that
// stays within this many pixels; larger pages (A0 at 1200 dpi) are drawn at
// the highest resolution that fits, so memory stays bounded for any paper.
constexpr double kMaxPagePixels = 36.0e6;

double AfxPageSurfaceScale(int width, int height)
{
    const double pixels = static_cast<double>(width) * static_cast<double>(height);
    return pixels <= kMaxPagePixels ? 1.0 : std::sqrt(kMaxPagePixels / pixels);
}

bool AfxLastPrintSucceeded()
{
    return g_lastPrintSucceeded;
}

void AfxSetPrinterForNextJob(const char* printerName)
{
    g_nextPrinter = QString::fromLocal8Bit(printerName ? printerName : "");
}

void AfxSetPrintingBoxHook(std::function<void(AfxPrintingBoxControl&)> hook)
{
    g_printingBoxHook = std::move(hook);
}

void AfxSetPrintDialogHook(std::function<bool()> hook)
{
    g_printDialogHook = std::move(hook);
}

void AfxTestPrintToPdf(const char* path, const char* paper, bool landscape, int dpi)
{
    PrinterSettings::SetTestOutput(QString::fromLocal8Bit(path ? path : ""), PaperByName(paper),
                                   landscape ? QPageLayout::Landscape : QPageLayout::Portrait, dpi);
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    QPrinter& printer = PrinterSettings::Printer();
    bool haveDefault = PrinterSettings::UseDefaultPrinter();
    if (!g_nextPrinter.isEmpty())
    {
        // A printer named on the command line stands in for the default.
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(g_nextPrinter);
        g_nextPrinter.clear();
        haveDefault = printer.isValid();
    }
    bool showDialog = !pInfo->m_bDirect && !pInfo->m_bPreview;
    if (!haveDefault && !showDialog)
    {
        if (pInfo->m_bPreview)
            PrinterSettings::UseStandInPage();  // a preview needs a page, not a printer
        else if (PrinterSettings::AnyPrinterInstalled())
            showDialog = true;  // printers, but none is the default: let the user choose
        else
        {
            AfxMessageBox("No printer is installed, so the page cannot be printed.\n\n"
                          "Add a printer in the system's settings and try again.");
            return FALSE;
        }
    }
    if (showDialog)
    {
        PRINTDLG& pd = pInfo->m_pPD->m_pd;
        bool accepted = false;
        if (g_printDialogHook)
            accepted = g_printDialogHook();
        else
        {
            QPrintDialog dialog(&printer, MainWidget());
            dialog.setMinMax(pd.nMinPage, pd.nMaxPage);
            dialog.setFromTo(pd.nMinPage, pd.nMaxPage);
            dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
            accepted = dialog.exec() == QDialog::Accepted;
        }
        if (!accepted)
            return FALSE;
        pd.nFromPage = pd.nMinPage;
        pd.nToPage = pd.nMaxPage;
    }
    if (!printer.isValid())
    {
        AfxMessageBox("Could not start print job.\n\nThe printer cannot be used.");
        return FALSE;
    }
    pInfo->m_strPrinterName = printer.outputFormat() == QPrinter::PdfFormat
                                  ? CString(printer.outputFileName().toLocal8Bit().toStdString())
                                  : CString(printer.printerName().toLocal8Bit().toStdString());
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    pInfo->m_rectDraw = CRect(0, 0, page.width(), page.height());
    pInfo->m_nDeviceDpi = printer.resolution();
    return TRUE;
}

void CView::OnFilePrint()
{
    g_lastPrintSucceeded = false;
    CPrintInfo info;
    info.m_bDirect = AfxGetCurrentCommand() == ID_FILE_PRINT_DIRECT ? TRUE : FALSE;
    if (!OnPreparePrinting(&info))
        return;  // cancelled, or no printer: nothing printed, nothing changed
    g_lastPrintSucceeded = RunPrintJob(&info) != FALSE;
}

BOOL CView::RunPrintJob(CPrintInfo* pInfo)
{
    QPrinter& printer = PrinterSettings::Printer();
    const int width = pInfo->m_rectDraw.Width(), height = pInfo->m_rectDraw.Height();
    if (width <= 0 || height <= 0)
    {
        AfxMessageBox("Could not start print job.\n\nThe printer reports a page with no printable area.");
        return FALSE;
    }

    if (printer.outputFormat() == QPrinter::NativeFormat && !QueueAcceptsJobs(printer.printerName()))
    {
        // CUPS would take the job and drop it without a word; Qt would call that printed.
        AfxMessageBox(("Could not start print job.\n\nThe printer \"" + printer.printerName().toStdString() +
                       "\" is not accepting jobs.")
                          .c_str());
        return FALSE;
    }

    const QString title = GetDocument() ? QString::fromLocal8Bit(GetDocument()->GetTitle().GetString()) : QString();
    PrintingBox box(title, QString::fromLocal8Bit(pInfo->m_strPrinterName.GetString()), MainWidget());
    if (!PrinterSettings::HasTestOutput())
        box.show();

    // The page is recorded and reaches the printer as text and vector paths.
    CPageDC dc(width, height, printer.resolution());
    OnBeginPrinting(&dc, pInfo);
    pInfo->m_nCurPage = 1;
    OnPrint(&dc, pInfo);

    BOOL printed = FALSE;
    if (box.Cancelled())
    {
        // Stopped before anything reached the printer: nothing to report.
    }
    else
    {
        box.HandOver();
        QPainter painter;
        if (!painter.begin(&printer))
            AfxMessageBox("Could not start print job.");
        else
        {
            dc.Recording().Play(painter, Ink::AsIs(1.0));
            printed = painter.end() && printer.printerState() != QPrinter::Error ? TRUE : FALSE;
            if (!printed)
                AfxMessageBox("The page could not be printed: the printer reported an error.");
        }
    }
    OnEndPrinting(&dc, pInfo);
    return printed;
}

void CView::OnFilePrintPreview()
{
    CPrintInfo info;
    info.m_bPreview = TRUE;
    if (!OnPreparePrinting(&info))
        return;
    PreviewWindow preview(this, &info, MainWidget());
    const bool print = preview.Run();
    if (print)
    {
        // The preview's Print button: the ordinary print command, with its dialog.
        OnFilePrint();
    }
}
