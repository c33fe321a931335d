#pragma once

#include "AfxDefs.h"

class CPrintInfo;
class CView;

// The printing module's commands, which its service hands to the framework.
namespace printing {

BOOL PreparePrinting(CPrintInfo& info);
BOOL RunJob(CView& view, CPrintInfo& info);
void PrintCommand(CView& view);
void PreviewCommand(CView& view);
void PrintSetupCommand();
void SetPrinterForNextJob(const char* name);
bool LastPrintSucceeded();
void LookForPrintersEarly();

}  // namespace printing
