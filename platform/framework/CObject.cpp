/*
 * Runs command-table handlers and notes the id being handled for AfxGetCurrentCommand.
 */
#include "CObject.h"

namespace {
UINT g_currentCommand = 0;
}

UINT AfxGetCurrentCommand()
{
    return g_currentCommand;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, BOOL perform)
{
    const AFX_CMDHANDLER* entry = GetCommandMap();
    for (; entry && entry->pfn; ++entry)
    {
        if (entry->nID == nID)
        {
            if (perform)
            {
                // Saving and restoring the outer id lets a handler route another command and still
                // see its own id afterwards.
                const UINT outer = g_currentCommand;
                g_currentCommand = nID;
                (this->*(entry->pfn))();
                g_currentCommand = outer;
            }
            return TRUE;
        }
    }
    return FALSE;
}
