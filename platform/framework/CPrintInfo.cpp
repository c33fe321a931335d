/*
 * Owns its print dialog record and takes the preview page count from the application.
 */
#include "CPrintInfo.h"

#include "CWinApp.h"

CPrintInfo::CPrintInfo()
    : m_pPD(new CPrintDialog)
{
    if (CWinApp* app = AfxGetApp())
        m_nNumPreviewPages = static_cast<UINT>(app->m_nNumPreviewPages);
}

CPrintInfo::~CPrintInfo()
{
    delete m_pPD;
}
