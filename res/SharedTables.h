#pragma once

// Resource tables both programs carry; only the about item's text differs.

#include "CDialog.h"
#include "ProgramIds.h"
#include "Resources.h"

#include <array>
#include <cstring>

constexpr std::array<AfxMenuEntry, 10> MakeMainMenu(const char* aboutItem)
{
    return {{
        {AfxMenuEntry::Popup, "&File", 0},
        {AfxMenuEntry::Separator, nullptr, 0},
        {AfxMenuEntry::Item, "&Print...\tCtrl+P", ID_FILE_PRINT},
        {AfxMenuEntry::Item, "Print Pre&view", ID_FILE_PRINT_PREVIEW},
        {AfxMenuEntry::Item, "P&rint Setup...", ID_FILE_PRINT_SETUP},
        {AfxMenuEntry::Separator, nullptr, 0},
        {AfxMenuEntry::Item, "E&xit", ID_APP_EXIT},
        {AfxMenuEntry::End, nullptr, 0},
        {AfxMenuEntry::Popup, "&Help", 0},
        {AfxMenuEntry::Item, aboutItem, ID_APP_ABOUT},
    }};
}

inline constexpr std::array<AfxAccelEntry, 14> kMainAccelerators = {{
    {FCONTROL, 'N', ID_FILE_NEW},
    {FCONTROL, 'O', ID_FILE_OPEN},
    {FCONTROL, 'S', ID_FILE_SAVE},
    {FCONTROL, 'P', ID_FILE_PRINT},
    {FCONTROL, 'Z', ID_EDIT_UNDO},
    {FALT, VK_BACK, ID_EDIT_UNDO},
    {FCONTROL, 'X', ID_EDIT_CUT},
    {FSHIFT, VK_DELETE, ID_EDIT_CUT},
    {FCONTROL, 'C', ID_EDIT_COPY},
    {FCONTROL, VK_INSERT, ID_EDIT_COPY},
    {FCONTROL, 'V', ID_EDIT_PASTE},
    {FSHIFT, VK_INSERT, ID_EDIT_PASTE},
    {0, VK_F6, ID_NEXT_PANE},
    {FSHIFT, VK_F6, ID_PREV_PANE},
}};

// Dialog 100, the about box, in dialog units. Only the texts differ.
constexpr std::array<AfxDialogControl, 4> MakeAboutControls(const char* versionText, const char* notice)
{
    return {{
        {AfxDialogControl::Icon, nullptr, -1, 11, 17, 18, 20, false, IDR_MAINFRAME},
        {AfxDialogControl::Static, versionText, -1, 40, 10, 119, 8, false, 0},
        {AfxDialogControl::Static, notice, -1, 40, 25, 119, 8, false, 0},
        {AfxDialogControl::Button, "OK", IDOK, 178, 7, 32, 14, true, 0},
    }};
}

// Popup, caption, system menu, modal frame; the dialog's own font.
inline constexpr DWORD kAboutBoxStyle = 0x80C800C0;
inline constexpr const char* kAboutNotice = "(c) " PRAVELL_YEAR " " PRAVELL_MAKER;

// What --help prints: "%1" is the program's command, "%2" its title.
inline constexpr const char* kCommandLineHelp =
    "Usage: %1 [FILE]\n"
    "       %1 /p FILE\n"
    "       %1 /pt FILE PRINTER\n"
    "       %1 --help | --version\n"
    "\n"
    "%2: swap the letters in the circles of the star until every line turns grey.\n"
    "\n"
    "  FILE              open with FILE as the document (a new game either way)\n"
    "  /p FILE           print the page on the default printer, then end\n"
    "  /pt FILE PRINTER  print the page on PRINTER, then end\n"
    "  --help            show this help, then end\n"
    "  --version         show the version, then end\n";
