#include "PravellView.h"

IMPLEMENT_DYNCREATE(CPravell4View)
IMPLEMENT_DYNCREATE(CPravell6View)

CPravellView::CPravellView(const PravellProgram& program)
    : m_program(program)
{
}

CPravellView::~CPravellView() = default;

void CPravellView::OnDraw(CDC*)
{
}
