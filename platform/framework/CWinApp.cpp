#include "CWinApp.h"

#include "Catalogue.h"
#include "CDocTemplate.h"
#include "CFrameWnd.h"
#include "CPrintInfo.h"
#include "Desktop.h"
#include "EndOnSignals.h"
#include "Language.h"
#include "InfoSwitches.h"
#include "Resources.h"
#include "ProfileFile.h"
#include "ProgramEnd.h"
#include "SoundOut.h"
#include "PrintService.h"
#include "StandardError.h"
#include "WholeFile.h"
#include "WindowHosts.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace {

CWinApp* g_app = nullptr;

}  // namespace

CWinApp::CWinApp()
{
    g_app = this;
    // Dialogs stand over the main frame, wherever the desktop puts them.
    SetMainFrameFinder([]() -> QWidget* {
        CWinApp* app = AfxGetApp();
        return app && app->m_pMainWnd ? app->m_pMainWnd->Widget() : nullptr;
    });
}

CWinApp::~CWinApp()
{
    if (g_app == this)
        g_app = nullptr;
}

CWinApp* AfxGetApp()
{
    return g_app;
}

const char* AfxGetAppName()
{
    if (g_app && !g_app->m_pszAppName.IsEmpty())
        return g_app->m_pszAppName.GetString();
    // Before the application has read its title, or without one: the title
    // straight from the resources.
    static CString title;
    AfxLoadString(AFX_IDS_APP_TITLE, title);
    return title.GetString();
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    SaveStdProfileSettings();
    return 0;
}

int CWinApp::Run()
{
    if (m_pMainWnd)
        QApplication::exec();
    // The ordinary end: from here the last save is this thread's alone.
    AfxTakeProgramEnd();
    return ExitInstance();
}

void CWinApp::AddDocTemplate(CSingleDocTemplate* tmpl)
{
    m_pTemplate.reset(tmpl);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info)
{
    info.ParseArguments(m_args);
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info)
{
    if (!m_pTemplate)
        return FALSE;
    switch (info.m_nShellCommand)
    {
    case CCommandLineInfo::FileNew:
        return m_pTemplate->OpenDocumentFile(nullptr) ? TRUE : FALSE;
    case CCommandLineInfo::FileOpen:
        return m_pTemplate->OpenDocumentFile(info.m_strFileName) ? TRUE : FALSE;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
    {
        // Print the named document's page without showing the program, then end.
        const bool opened = m_pTemplate->OpenDocumentFile(info.m_strFileName, FALSE) != nullptr;
        AfxJoinPrintingEarly();
        if (!opened)
            return FALSE;
        if (info.m_nShellCommand == CCommandLineInfo::FilePrintTo && info.m_strPrinterName.IsEmpty())
        {
            // An empty name names no printer; the default never prints in
            // its place.
            AfxMessageBox(text::Tr("Could not start print job.\n\nThere is no printer named \"\"."));
            m_nExitCode = 1;
            m_pTemplate->CloseAll();
            return FALSE;
        }
        // The print command reads its printer from the command line's
        // info and leaves the job's outcome as the exit status.
        m_nExitCode = 1;
        m_pCmdInfo = &info;
        if (CFrameWnd* frame = m_pTemplate->GetFrame())
            frame->RouteCommand(ID_FILE_PRINT_DIRECT);
        m_pCmdInfo = nullptr;
        m_pTemplate->CloseAll();
        return FALSE;
    }
    case CCommandLineInfo::FileNothing:
        return FALSE;
    }
    return FALSE;
}

CString CWinApp::GetProfilePath() const
{
    // The framework's private profile, named after the program, in the
    // user's configuration folder. Without any home there is none: never a
    // ".config" at the top of the filesystem.
    std::string base;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
        base = config;
    else if (const std::string home = UserHomeFolder(); !home.empty())
        base = home + "/.config";
    if (base.empty())
        return CString();
    std::string program = m_pszAppName.Str();
    for (char& c : program)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return CString(base + "/pravell/" + program + ".ini");
}

namespace {

// One line on standard error per profile problem and run: the defaults are
// used, or the choice is not kept, and the program goes on.
void ReportProfileProblem(const std::string& path, const std::string& problem, const char* consequence)
{
    // Never destroyed: the profile is also saved from an exit handler, and
    // from the thread that hears the display go.
    static auto* reported = new std::set<std::string>;
    static auto* lock = new std::mutex;
    {
        const std::lock_guard<std::mutex> held(*lock);
        if (problem.empty() || !reported->insert(path + problem).second)
            return;
    }
    std::string program = AfxGetAppName();
    for (char& c : program)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Translators: a line on the terminal: "pravell4: profile /home/ann/.pravell4.ini: read-only; left as it is; the setting is not kept".
    AfxSayOnStandardError(text::Fill(text::Tr("{program}: profile {path}: {problem}; {consequence}"),
                                     {{"program", program}, {"path", path}, {"problem", problem}, {"consequence", text::Tr(consequence)}}));
}

}  // namespace

int CWinApp::GetProfileInt(const char* section, const char* entry, int defaultValue)
{
    const std::string path = GetProfilePath().Str();
    std::string value, problem;
    if (path.empty() || !ReadProfileValue(path, section, entry, value, problem))
    {
        ReportProfileProblem(path, problem, N_("the defaults are used"));
        return defaultValue;
    }
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(value.c_str(), &end, 10);
    if (end == value.c_str() || *end || errno || number < INT_MIN || number > INT_MAX)
        return defaultValue;
    return static_cast<int>(number);
}

BOOL CWinApp::WriteProfileInt(const char* section, const char* entry, int value)
{
    const std::string path = GetProfilePath().Str();
    std::string problem;
    if (path.empty())
    {
        // Said once, as other profile problems are: a setting that silently
        // does not stick looks like a fault of the program.
        ReportProfileProblem("(none)", text::Tr("there is no home folder (HOME is not set, and the account has none)"),
                             N_("the setting is not kept"));
        return FALSE;
    }
    if (!WriteProfileValue(path, section, entry, std::to_string(value), problem))
    {
        ReportProfileProblem(path, problem, N_("the setting is not kept"));
        return FALSE;
    }
    return TRUE;
}

void CWinApp::LoadStdProfileSettings(UINT)
{
    // A save cut short by SIGKILL or a crash left its temporary file: gone
    // now, rather than at the next save, which may never come.
    if (const CString path = GetProfilePath(); !path.IsEmpty())
        AfxRemoveStrayTemporaries(path.Str());
    const int pages = GetProfileInt("Settings", "PreviewPages", 0);
    m_nNumPreviewPages = pages == 1 || pages == 2 ? pages : 0;
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_bPreviewPagesChanged && m_nNumPreviewPages != 0)
        WriteProfileInt("Settings", "PreviewPages", m_nNumPreviewPages);
}

void CWinApp::OnFileNew()
{
    if (m_pTemplate)
        m_pTemplate->OpenDocumentFile(nullptr);
}

void CWinApp::OnAppExit()
{
    // As a close request to the main window: queued, so the menu that sent
    // the command has closed first.
    if (m_pMainWnd)
        m_pMainWnd->OnClose();
    else
        QCoreApplication::quit();
}

void CWinApp::CloseMainWindow()
{
    if (m_pTemplate)
        m_pTemplate->CloseAll();
    m_pMainWnd = nullptr;
    QCoreApplication::quit();
}

namespace {

bool g_leftMain = false;

// Qt ends the process with exit() when the connection to the X server or the
// Wayland compositor breaks, from deep inside the event loop. The exit
// handlers would then tear down windows and the application object under a
// half-gone toolkit; instead the profile is saved and the program ends here.
void SaveProfileNow()
{
    if (CWinApp* app = AfxGetApp())
        app->SaveStdProfileSettings();
}

void EndIfDisplayLost()
{
    if (g_leftMain)
        return;  // an ordinary end: main has returned
    EndForLostDisplay();
}

}  // namespace

int AfxWinMain(int argc, char** argv, const AfxWindowHosts& hosts)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return 1;
    // Before any text: --help speaks the player's language too.
    AfxChooseLanguage();
    // --help and --version answer without a display, as every Linux program does.
    if (AfxAnswerInfoSwitch(argc, argv))
        return 0;
    CString title;
    AfxLoadString(AFX_IDS_APP_TITLE, title);
    std::string program = title.Str();
    for (char& c : program)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!DisplayAvailable(program.c_str()))
        return 1;
    // Before Qt starts its threads, one of which may save the profile (which
    // is named after the program) when it hears the display go.
    app->m_pszAppName = title;
    EndQuietlyOnFatalErrors(program.c_str(), SaveProfileNow);
    // A desktop program says nothing on the terminal: a missing sound server
    // or printer is silence or a message box, not a line of library warnings.
    // QT_LOGGING_RULES still turns them back on. The default category's
    // warnings reach our handler, which keeps them quiet too but hears
    // through them that the display has gone.
    QLoggingCategory::setFilterRules(
        QStringLiteral("*.debug=false\n*.info=false\n*.warning=false\ndefault.warning=true"));
    // On a Wayland session the compositor is the window system, GNOME's
    // included (where Qt would otherwise fall back to X11 through XWayland):
    // the frame draws its own caption there. X11 stays the fallback.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "wayland;xcb");
    // Declared before the application: marks every return from here on.
    struct LeftMain
    {
        ~LeftMain() { g_leftMain = true; }
    } leftMain;
    // The view and the preview's page have windows of their own on X11;
    // their siblings need none (Qt would give one to every button and bar,
    // and have the parents' buffer hold what those windows cover).
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    bool printsOnly = false;
    {
        // A program started to print asks CUPS while Qt starts.
        CCommandLineInfo early;
        early.ParseArguments(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
        printsOnly = early.m_nShellCommand == CCommandLineInfo::FilePrint ||
                     early.m_nShellCommand == CCommandLineInfo::FilePrintTo;
        if (printsOnly)
            AfxStartPrintingEarly();
    }
    QApplication qapp(argc, argv);
    // The start sound comes with the first paint; its library loads and
    // connects meanwhile (not for a program that only prints: it shows no
    // window and plays nothing). Not before this point: the sound thread
    // reads the environment, which Qt's start still changes (the startup id).
    if (!printsOnly)
        AfxPrepareSound(AfxGetAppName());
    AfxApplyLanguageToQt();
    AfxSetWindowHosts(&hosts);
    QApplication::setStyle(new QuietStyle);
    DesktopColourScheme::Follow(&qapp);
    if (const int signalPipe = AfxEndOnSignals(SaveProfileNow); signalPipe >= 0)
    {
        auto* notifier = new QSocketNotifier(signalPipe, QSocketNotifier::Read, &qapp);
        QObject::connect(notifier, &QSocketNotifier::activated, [] { AfxEndForPendingSignal(); });
    }
    std::atexit(EndIfDisplayLost);
    // Ctrl+Q and friends come from our accelerator table only.
    QApplication::setQuitOnLastWindowClosed(false);
    for (int i = 1; i < argc; ++i)
        app->m_args.emplace_back(argv[i]);
    QApplication::setApplicationName(QString::fromLocal8Bit(app->m_pszAppName.GetString()).toLower());
    // Docks and task bars match the window to the desktop entry by this name
    // (the Wayland app id; on X11 the class is the application name).
    if (!app->m_strDesktopFileName.IsEmpty())
        QGuiApplication::setDesktopFileName(QString::fromLatin1(app->m_strDesktopFileName.GetString()));

    if (!app->InitInstance())
    {
        if (CSingleDocTemplate* tmpl = app->GetDocTemplate())
            tmpl->CloseAll();
        AfxTakeProgramEnd();
        app->ExitInstance();
        return LeaveMainOnDisplay(app->m_nExitCode);
    }
    const int status = app->Run();
    if (CSingleDocTemplate* tmpl = app->GetDocTemplate())
        tmpl->CloseAll();
    return LeaveMainOnDisplay(status);
}
