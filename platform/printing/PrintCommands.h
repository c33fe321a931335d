#pragma once

#include "AfxDefs.h"

#include "CupsJob.h"

#include <future>

class CPrintInfo;
class CView;
class PrinterSettings;

// The printing module's commands, which its service hands to the framework.
// The service owns the settings and what CUPS was asked early.
namespace printing {

BOOL PreparePrinting(PrinterSettings& settings, std::shared_future<CupsPrinters> early, CPrintInfo& info);
BOOL RunJob(PrinterSettings& settings, CView& view, CPrintInfo& info);
void PrintCommand(CView& view, CPrintInfo& info);
void PreviewCommand(CView& view);
void PrintSetupCommand(PrinterSettings& settings);

}  // namespace printing
