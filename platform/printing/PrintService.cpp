// The printing module's one entry point: the service the framework's print
// commands forward to once the module is loaded. It holds what printing
// keeps between jobs.
#include "PrintService.h"

#include "PrintCommands.h"
#include "PrinterSettings.h"

#include <QPageSize>

#include <algorithm>
#include <utility>

namespace {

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

class PrintService final : public AfxPrintService
{
public:
    BOOL PreparePrinting(CView&, CPrintInfo& info) override
    {
        // What CUPS was asked early serves the first print only.
        return printing::PreparePrinting(m_settings, std::exchange(m_early, {}), info);
    }
    BOOL RunJob(CView& view, CPrintInfo& info) override { return printing::RunJob(m_settings, view, info); }
    void PrintCommand(CView& view, CPrintInfo& info) override
    {
        // A second print command while a job waits on CUPS (a key pressed
        // twice) would start a second job inside the first.
        if (m_printing)
            return;
        m_printing = true;
        printing::PrintCommand(view, info);
        m_printing = false;
    }
    void PreviewCommand(CView& view) override { printing::PreviewCommand(view); }
    void PrintSetupCommand() override { printing::PrintSetupCommand(m_settings); }
    void LookForPrintersEarly() override
    {
        if (!m_early.valid())
            m_early = std::async(std::launch::async, FindCupsPrinters).share();
    }
    void ChooseFileDestination(const char* pdfPath, const char* paper, bool landscape, int dpi,
                               double marginPoints) override
    {
        m_settings.SetChosenFile(QString::fromLocal8Bit(pdfPath ? pdfPath : ""), dpi);
        if (!m_settings.FileChosen())
            return;
        const double m = std::max(marginPoints, 0.0);
        m_settings.SetChosenPage(QPageLayout(QPageSize(PaperByName(paper)),
                                             landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                             QMarginsF(m, m, m, m), QPageLayout::Point));
    }

private:
    PrinterSettings m_settings;
    std::shared_future<CupsPrinters> m_early;
    bool m_printing = false;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) AfxPrintService* PravellPrintService()
{
    // Never destroyed: a thread left stuck in a call into CUPS may still use
    // the settings as the program ends.
    static PrintService* const service = new PrintService;
    return service;
}
