// The printing module's one entry point: the service the framework's print
// commands forward to once the module is loaded.
#include "PrintService.h"

#include "PrintCommands.h"

namespace {

class PrintService final : public AfxPrintService
{
public:
    BOOL PreparePrinting(CView&, CPrintInfo& info) override { return printing::PreparePrinting(info); }
    BOOL RunJob(CView& view, CPrintInfo& info) override { return printing::RunJob(view, info); }
    void PrintCommand(CView& view) override { printing::PrintCommand(view); }
    void PreviewCommand(CView& view) override { printing::PreviewCommand(view); }
    void PrintSetupCommand() override { printing::PrintSetupCommand(); }
    void SetPrinterForNextJob(const char* name) override { printing::SetPrinterForNextJob(name); }
    bool LastPrintSucceeded() const override { return printing::LastPrintSucceeded(); }
    void LookForPrintersEarly() override { printing::LookForPrintersEarly(); }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) AfxPrintService* PravellPrintService()
{
    static PrintService service;
    return &service;
}
