#include "PravellApp.h"

#include "AboutDlg.h"
#include "BoardWords.h"
#include "CDocTemplate.h"
#include "CFrameWnd.h"
#include "MainFrame.h"
#include "PravellDoc.h"
#include "PravellView.h"
#include "ProgramIds.h"

#include <cctype>
#include <string>

BEGIN_MESSAGE_MAP(CPravellApp)
ON_COMMAND(ID_APP_ABOUT, &CPravellApp::OnAppAbout)
ON_COMMAND(ID_HELP_KEYS, &CPravellApp::OnHelpKeys)
ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
ON_COMMAND(ID_FILE_OPEN, &CWinApp::OnFileOpen)
ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
ON_COMMAND(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

CPravellApp::CPravellApp(const PravellProgram& program)
    : m_program(program)
{
    // The installed entry is org.example.larkspur.pravell4.desktop (res/).
    std::string id = std::string("org.example.larkspur.") + program.name;
    for (char& c : id)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    m_strDesktopFileName = id;
}

CSingleDocTemplate* CPravell4App::MakeDocTemplate()
{
    return new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CPravell4Doc), RUNTIME_CLASS(CMainFrame),
                                  RUNTIME_CLASS(CPravell4View));
}

CSingleDocTemplate* CPravell6App::MakeDocTemplate()
{
    return new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CPravell6Doc), RUNTIME_CLASS(CMainFrame),
                                  RUNTIME_CLASS(CPravell6View));
}

BOOL CPravellApp::InitInstance()
{
    Enable3dControlsStatic();
    LoadStdProfileSettings(0);  // no recent-file list

    // The six-line program lets the framework show the frame maximized and
    // paints from the message loop; the four-line one shows and paints below.
    if (!m_program.paintInInitInstance)
        m_nCmdShow = SW_SHOWMAXIMIZED;

    AddDocTemplate(MakeDocTemplate());

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;

    if (m_program.paintInInitInstance)
    {
        // The frame must have its final size before the first paint: the
        // board's layout is taken from the client area then.
        m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
        m_pMainWnd->UpdateWindow();
    }
    return TRUE;
}

void CPravellApp::OnAppAbout()
{
    CAboutDlg about;
    about.DoModal();
}

void CPravellApp::OnHelpKeys()
{
    // A message box, as the welcome is: screen readers read it whole.
    AfxMessageBox(KeysAndLabelsHelp().c_str());
}
