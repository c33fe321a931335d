#pragma once

#include "AfxDefs.h"

#include <string>

class CPrintInfo;
class CView;

// The framework's printing: the print and preview commands, printer setup,
// and the one-page job. It lives in a module of its own, which a program
// loads the first time it prints, previews or sets up the printer: Qt's
// printing and CUPS (with its TLS and Kerberos libraries) cost a program that
// never prints nothing, at start or after.
class AfxPrintService
{
public:
    virtual ~AfxPrintService() = default;

    // CView's side of a job: the printer (or the preview's page) chosen and
    // described in the print info; the page recorded and sent.
    virtual BOOL PreparePrinting(CView& view, CPrintInfo& info) = 0;
    virtual BOOL RunJob(CView& view, CPrintInfo& info) = 0;
    // The commands: print (the dialog, or the default printer for the direct
    // command), print preview, and print setup.
    // The print command fills in the print info it is given, whose printer
    // may be named (the command line's), and says there whether it printed.
    virtual void PrintCommand(CView& view, CPrintInfo& info) = 0;
    virtual void PreviewCommand(CView& view) = 0;
    virtual void PrintSetupCommand() = 0;
    // Starts asking CUPS for its printers, for a print that is sure to come
    // (the command line's): the first print then uses the answer.
    virtual void LookForPrintersEarly() = 0;
};

// The printing module's service, loaded on first use; nullptr, with the
// reason in `why`, when it cannot be loaded (a damaged installation).
AfxPrintService* AfxGetPrintService(std::string* why = nullptr);

// For a program started to print: loads the module and asks CUPS for its
// printers on a thread of its own while the program starts, which would
// otherwise come one after the other. AfxJoinPrintingEarly waits for that
// thread; the print itself waits for CUPS's answer.
void AfxStartPrintingEarly();
void AfxJoinPrintingEarly();
