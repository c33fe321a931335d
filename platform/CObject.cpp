/*
 * Finds a command's handler in the command map, a table ending at the first entry without one.
 */
#include "CObject.h"

BOOL CCmdTarget::OnCmdMsg(UINT nID, BOOL perform)
{
    const AFX_CMDHANDLER* entry = GetCommandMap();
    for (; entry && entry->pfn; ++entry)
    {
        if (entry->nID == nID)
        {
            if (perform)
                (this->*(entry->pfn))();
            // TRUE even when perform is FALSE, so a caller can ask whether a handler exists
            // without running it.
            return TRUE;
        }
    }
    return FALSE;
}
