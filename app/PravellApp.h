#pragma once

#include "CWinApp.h"
#include "PravellProgram.h"

// The application object of both programs; each program defines one global
// instance of its own class.
class CPravellApp : public CWinApp
{
public:
    explicit CPravellApp(const PravellProgram& program);
    BOOL InitInstance() override;
    const PravellProgram& Program() const { return m_program; }

    // Help > About: the about box, modal over the frame.
    void OnAppAbout();
    void OnHelpKeys();

protected:
    virtual CSingleDocTemplate* MakeDocTemplate() = 0;
    DECLARE_MESSAGE_MAP()

private:
    const PravellProgram& m_program;
};

class CPravell4App : public CPravellApp
{
public:
    CPravell4App() : CPravellApp(kPravell4) {}

protected:
    CSingleDocTemplate* MakeDocTemplate() override;
};

class CPravell6App : public CPravellApp
{
public:
    CPravell6App() : CPravellApp(kPravell6) {}

protected:
    CSingleDocTemplate* MakeDocTemplate() override;
};
