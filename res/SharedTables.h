#pragma once

// Resource tables both programs carry; only the about item's text differs.
// Their texts are marked for the catalogue (N_) and shown in the player's
// language by the framework that reads them.

#include "CDialog.h"
#include "Catalogue.h"
#include "ProgramIds.h"
#include "Resources.h"

#include <array>
#include <cstring>
#include <string_view>

constexpr std::array<AfxMenuEntry, 11> MakeMainMenu(const char* aboutItem)
{
    return {{
        {AfxMenuEntry::Popup, N_("&File"), 0},
        {AfxMenuEntry::Separator, nullptr, 0},
        {AfxMenuEntry::Item, N_("&Print...\tCtrl+P"), ID_FILE_PRINT},
        {AfxMenuEntry::Item, N_("Print Pre&view"), ID_FILE_PRINT_PREVIEW},
        {AfxMenuEntry::Item, N_("P&rint Setup..."), ID_FILE_PRINT_SETUP},
        {AfxMenuEntry::Separator, nullptr, 0},
        {AfxMenuEntry::Item, N_("E&xit"), ID_APP_EXIT},
        {AfxMenuEntry::End, nullptr, 0},
        {AfxMenuEntry::Popup, N_("&Help"), 0},
        {AfxMenuEntry::Item, aboutItem, ID_APP_ABOUT},
        {AfxMenuEntry::Item, N_("&Keys and Labels...\tF1"), ID_HELP_KEYS},
    }};
}

inline constexpr std::array<AfxAccelEntry, 15> kMainAccelerators = {{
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
    {0, VK_F1, ID_HELP_KEYS},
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
        {AfxDialogControl::Button, N_("OK"), IDOK, 178, 7, 32, 14, true, 0},
    }};
}

// Popup, caption, system menu, modal frame; the dialog's own font.
inline constexpr DWORD kAboutBoxStyle = 0x80C800C0;
// Written out, for a text joined from macros is no text the catalogue sees.
inline constexpr const char* kAboutNotice = N_("(c) 2026 Larkspur Puzzle Works");
static_assert(std::string_view(kAboutNotice) == std::string_view("(c) " PRAVELL_YEAR " " PRAVELL_MAKER));
// The version resource's notice, which --version prints.
inline constexpr const char* kLegalCopyright = N_("Copyright (C) 2026 Larkspur Puzzle Works");
static_assert(std::string_view(kLegalCopyright) == std::string_view("Copyright (C) " PRAVELL_YEAR " " PRAVELL_MAKER));

// What --help prints: "%1" is the program's command, "%2" its title.
// Translators: keep the command's words (FILE and PRINTER may be translated)
// and the columns lined up.
inline constexpr const char* kCommandLineHelp = N_(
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
    "  --version         show the version, then end\n");
