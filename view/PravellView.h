#pragma once

#include "CView.h"
#include "PravellProgram.h"

// The board view of both programs: it owns the game and draws it. The two
// programs' views differ only in the table they are built with.
class CPravellView : public CView
{
public:
    explicit CPravellView(const PravellProgram& program);
    ~CPravellView() override;

    const PravellProgram& Program() const { return m_program; }

    void OnDraw(CDC* pDC) override;

private:
    const PravellProgram& m_program;
};

class CPravell4View : public CPravellView
{
    DECLARE_DYNCREATE(CPravell4View)
public:
    CPravell4View() : CPravellView(kPravell4) {}
};

class CPravell6View : public CPravellView
{
    DECLARE_DYNCREATE(CPravell6View)
public:
    CPravell6View() : CPravellView(kPravell6) {}
};
