/*
 * Holds the one resource module the program registers and looks up its tables by id with linear
 * scans, each returning the first match. With no module registered, every lookup finds nothing.
 */
#include "Resources.h"

#include "Catalogue.h"

#include "CDialog.h"

#include <strings.h>

namespace {
const AfxResourceModule* g_module = nullptr;
}

void AfxSetResourceModule(const AfxResourceModule* module)
{
    // The pointer is kept, not copied, so the tables must outlive every lookup.
    g_module = module;
}

const AfxResourceModule* AfxGetResourceModule()
{
    return g_module;
}

BOOL AfxLoadString(UINT id, CString& text)
{
    // Emptied first, so a failed lookup never leaves an earlier text behind.
    text.Empty();
    if (!g_module)
        return FALSE;
    for (std::size_t i = 0; i < g_module->stringCount; ++i)
    {
        if (g_module->strings[i].id == id)
        {
            // In the player's language, as the table's texts are marked for it.
            text = text::Tr(g_module->strings[i].text);
            return TRUE;
        }
    }
    return FALSE;
}

const AfxMenuResource* AfxFindMenu(UINT id)
{
    for (std::size_t i = 0; g_module && i < g_module->menuCount; ++i)
        if (g_module->menus[i].id == id)
            return &g_module->menus[i];
    return nullptr;
}

const AfxAccelResource* AfxFindAccelerators(UINT id)
{
    for (std::size_t i = 0; g_module && i < g_module->acceleratorCount; ++i)
        if (g_module->accelerators[i].id == id)
            return &g_module->accelerators[i];
    return nullptr;
}

const AfxDataResource* AfxFindResource(UINT id, const char* type)
{
    if (!type)
        return nullptr;
    for (std::size_t i = 0; g_module && i < g_module->dataCount; ++i)
    {
        const AfxDataResource& r = g_module->data[i];
        // Both id and type must match, so one id can carry several types, as icons do with ICON
        // and ICON16.
        if (r.id == id && strcasecmp(r.type, type) == 0)
            return &r;
    }
    return nullptr;
}

const AfxDialogTemplate* AfxFindDialog(UINT id)
{
    // Null slots in the dialog list are skipped.
    for (std::size_t i = 0; g_module && i < g_module->dialogCount; ++i)
        if (g_module->dialogs[i] && g_module->dialogs[i]->id == id)
            return g_module->dialogs[i];
    return nullptr;
}
