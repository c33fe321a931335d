#include "PravellDoc.h"

IMPLEMENT_DYNCREATE(CPravell4Doc)
IMPLEMENT_DYNCREATE(CPravell6Doc)

BEGIN_MESSAGE_MAP(CPravellDoc)
ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
END_MESSAGE_MAP()

void CPravellDoc::Serialize(CArchive&)
{
    // Nothing to read or write: the game lives in the view and ends with the run.
}
