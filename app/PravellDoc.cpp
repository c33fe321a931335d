#include "PravellDoc.h"

IMPLEMENT_DYNCREATE(CPravell4Doc)
IMPLEMENT_DYNCREATE(CPravell6Doc)

void CPravellDoc::Serialize(CArchive&)
{
    // Nothing to read or write: the game lives in the view and ends with the run.
}
