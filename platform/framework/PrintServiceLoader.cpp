// Where the framework's print commands meet the printing module: loaded on
// the first command that needs it, from beside the program (its build tree)
// or from the installed library folder relative to it.
#include "PrintService.h"
#include "Catalogue.h"

#include "CPrintInfo.h"
#include "CView.h"
#include "CWinApp.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <thread>

// The module's entry point. Tests and benchmarks link the module's code in,
// and then this names it; the programs find it in the module.
extern "C" AfxPrintService* PravellPrintService() __attribute__((weak));

namespace {

constexpr const char* kModuleName = "pravell-printing.so";

std::string ProgramFolder()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    const std::string program(path, static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/'));
}

AfxPrintService* LoadModule(std::string& why)
{
    const std::string folder = ProgramFolder();
    // Beside the program in its build tree; installed, in the library folder
    // as seen from the programs' folder, whatever the prefix.
    for (const std::string& path : {folder + "/" + kModuleName,
                                    folder + "/" PRAVELL_MODULE_FROM_PROGRAM "/" + kModuleName})
    {
        if (access(path.c_str(), F_OK) != 0)
            continue;
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module)
        {
            why = dlerror();
            return nullptr;
        }
        auto* entry = reinterpret_cast<AfxPrintService* (*)()>(dlsym(module, "PravellPrintService"));
        if (entry)
            return entry();
        why = text::Fill(text::Tr("{file} is not the printing module"), {{"file", path}});
        return nullptr;
    }
    why = text::Fill(text::Tr("{file} is not installed"), {{"file", kModuleName}});
    return nullptr;
}

// Says that printing cannot run, as the print commands report their failures.
AfxPrintService* ServiceOrSay()
{
    std::string why;
    AfxPrintService* service = AfxGetPrintService(&why);
    if (!service)
        AfxMessageBox(text::Fill(text::Tr("Could not start print job.\n\nThe printing part of the program cannot be loaded: {why}"), {{"why", why}}).c_str());
    return service;
}

}  // namespace

AfxPrintService* AfxGetPrintService(std::string* why)
{
    static std::string failure;
    static AfxPrintService* const service = [] {
        if (PravellPrintService)
            return PravellPrintService();
        return LoadModule(failure);
    }();
    if (!service && why)
        *why = failure;
    return service;
}

namespace {
std::thread g_early;
}

void AfxStartPrintingEarly()
{
    if (g_early.joinable())
        return;
    g_early = std::thread([] {
        if (AfxPrintService* service = AfxGetPrintService())
            service->LookForPrintersEarly();
    });
}

void AfxJoinPrintingEarly()
{
    if (g_early.joinable())
        g_early.join();
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    AfxPrintService* service = ServiceOrSay();
    return service && pInfo ? service->PreparePrinting(*this, *pInfo) : FALSE;
}

BOOL CView::RunPrintJob(CPrintInfo* pInfo)
{
    AfxPrintService* service = ServiceOrSay();
    return service && pInfo ? service->RunJob(*this, *pInfo) : FALSE;
}

void CView::OnFilePrint()
{
    CPrintInfo info;
    info.m_bDirect = AfxGetCurrentCommand() == ID_FILE_PRINT_DIRECT ? TRUE : FALSE;
    // The command line's work, while it runs: /pt names the printer.
    CWinApp* app = AfxGetApp();
    CCommandLineInfo* shell = app ? app->m_pCmdInfo : nullptr;
    if (shell && shell->m_nShellCommand == CCommandLineInfo::FilePrintTo)
        info.m_strPrinterName = shell->m_strPrinterName;
    if (AfxPrintService* service = ServiceOrSay())
        service->PrintCommand(*this, info);
    // A program started to print ends with the job's outcome as its status.
    if (shell)
        app->m_nExitCode = info.m_bPrinted ? 0 : 1;
}

void CView::OnFilePrintPreview()
{
    if (AfxPrintService* service = ServiceOrSay())
        service->PreviewCommand(*this);
}

void CWinApp::OnFilePrintSetup()
{
    if (AfxPrintService* service = ServiceOrSay())
        service->PrintSetupCommand();
}
