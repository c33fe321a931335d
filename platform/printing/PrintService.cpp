// The printing module's one entry point: the service the framework's print
// commands forward to once the module is loaded. It holds what printing
// keeps between jobs.
#include "PrintService.h"

#include "PrintCommands.h"
#include "PrinterSettings.h"

#include <utility>

namespace {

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
