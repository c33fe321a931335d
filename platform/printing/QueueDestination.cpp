// A CUPS queue as a page's destination: the job is made at once, the page

#include "Catalogue.h"
// sent once it is drawn, and CUPS watched until it holds the page.
#include "PageDestination.h"

#include "CWinApp.h"
#include "CupsJob.h"
#include "PrintingBox.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPrinter>

#include <chrono>
#include <optional>

namespace {

class QueueDestination : public PageDestination
{
public:
    explicit QueueDestination(CupsJobRequest request) : m_job(std::move(request)) {}

    BOOL Deliver(std::vector<char> pdf, PrintingBox& box) override
    {
        m_job.GiveDocument(std::move(pdf));
        bool cancelAsked = false;
        std::optional<CupsJob::Stage> shown;
        while (!m_job.Finished())
        {
            if (!cancelAsked && box.Cancelled())
                cancelAsked = true, m_job.Cancel();
            // The box changes only when the job moves on.
            const CupsJob::Stage stage = m_job.CurrentStage();
            if (stage != shown)
            {
                shown = stage;
                Show(stage, box);
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            // The box and its Cancel stay live; the end of the job ends the wait.
            m_job.WaitForChange(stage, std::chrono::milliseconds(10));
        }
        switch (m_job.CurrentStage())
        {
        case CupsJob::Stage::Printed: return TRUE;
        case CupsJob::Stage::Unconfirmed:
            // Not a failure to start anything: what is known, and no more.
            AfxMessageBox(m_job.Error().c_str());
            return FALSE;
        case CupsJob::Stage::Failed:
            // A job that started says for itself what became of the page.
            AfxMessageBox((m_job.JobMade() ? m_job.Error() : text::Fill(text::Tr("Could not start print job.\n\n{why}"), {{"why", m_job.Error()}})).c_str());
            return FALSE;
        default: return FALSE;  // cancelled
        }
    }

    void Cancel() override { m_job.Cancel(); }
    void CancelAsProgramEnds() override { m_job.CancelAsProgramEnds(); }

private:
    static void Show(CupsJob::Stage stage, PrintingBox& box)
    {
        switch (stage)
        {
        case CupsJob::Stage::Connecting: box.Say(QString::fromUtf8(text::Tr("Page 1, waiting for the printer"))); break;
        case CupsJob::Stage::Sending: box.Say(QString::fromUtf8(text::Tr("Page 1"))); break;
        case CupsJob::Stage::Confirming: box.Say(QString::fromUtf8(text::Tr("Page 1, sent; waiting for the printer to take it"))); break;
        default: box.HandOver(QString::fromUtf8(text::Tr("Page 1, taken by the printer"))); break;
        }
    }

    CupsJob m_job;
};

// The job a CUPS queue gets for this printer's page.
CupsJobRequest JobFor(const QPrinter& printer, const QString& title)
{
    const QSizeF paper = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    return {printer.printerName().toStdString(), title.toStdString(), PwgMediaName(paper.width(), paper.height())};
}

}  // namespace

std::unique_ptr<PageDestination> MakeQueueDestination(const QPrinter& printer, const QString& title)
{
    return std::make_unique<QueueDestination>(JobFor(printer, title));
}
