#pragma once

#include "CObject.h"
#include "CString.h"
#include "CommandLineInfo.h"

#include <atomic>
#include <memory>
#include <vector>

class CFrameWnd;
class CSingleDocTemplate;

// The application: one global object, whose InitInstance the framework calls
// before it runs the message loop and whose ExitInstance it calls after.
class CWinApp : public CCmdTarget
{
public:
    CWinApp();
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    virtual int Run();

    void AddDocTemplate(CSingleDocTemplate* tmpl);
    CSingleDocTemplate* GetDocTemplate() const { return m_pTemplate.get(); }
    void ParseCommandLine(CCommandLineInfo& info);
    BOOL ProcessShellCommand(CCommandLineInfo& info);

    void Enable3dControlsStatic() {}
    // Reads the framework's own settings; nMaxMRU 0 means no recent-file list.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    int GetProfileInt(const char* section, const char* entry, int defaultValue);
    BOOL WriteProfileInt(const char* section, const char* entry, int value);
    CString GetProfilePath() const;

    // Framework command handlers.
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppExit();

    // Ends the program: the main frame, its view and document go, then the loop.
    void CloseMainWindow();

    CString m_pszAppName;
    // The desktop entry's name without ".desktop", for the window system.
    CString m_strDesktopFileName;
    int m_nCmdShow = SW_SHOWNORMAL;
    CFrameWnd* m_pMainWnd = nullptr;
    // The print preview's page count, kept in the profile (0: never chosen).
    // Atomic: the thread that hears the display go may be the one that saves it.
    std::atomic<int> m_nNumPreviewPages = 0;
    std::atomic<bool> m_bPreviewPagesChanged = false;
    std::vector<std::string> m_args;
    // The command line's work while it runs (a print's printer and outcome).
    CCommandLineInfo* m_pCmdInfo = nullptr;
    // The status the program ends with when InitInstance returns FALSE: 1,
    // unless the command line's work (printing) succeeded.
    int m_nExitCode = 1;

protected:
    std::unique_ptr<CSingleDocTemplate> m_pTemplate;
};

CWinApp* AfxGetApp();
// The application's title, string 57344.
const char* AfxGetAppName();

class AfxWindowHosts;

// The framework's entry: sets up Qt, wires in the hosts of its windows (see
// WindowHosts.h), runs InitInstance, the loop and ExitInstance, and returns
// the program's exit status.
int AfxWinMain(int argc, char** argv, const AfxWindowHosts& hosts);

// Shows text in a modal box with one OK button, captioned with the application title.
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
