#include "ProgramResources.h"
#include "ProgramIds.h"
#include "SharedTables.h"
#include "IconImages.h"
#include "SoundClips.h"

namespace {

constexpr AfxStringEntry kStrings[] = {
    {IDR_MAINFRAME, "Pravell6\n\nPravel\n\n\nPravell6.Document\nPravel Document"},
    {AFX_IDS_APP_TITLE, "Pravell6"},
};

constexpr auto kMenu = MakeMainMenu("&About Pravell6...");
constexpr AfxMenuResource kMenus[] = {{IDR_MAINFRAME, kMenu.data(), kMenu.size()}};
constexpr AfxAccelResource kAccels[] = {{IDR_MAINFRAME, kMainAccelerators.data(), kMainAccelerators.size()}};

// Sound clips of the custom type "SOUND": the start chime and the solved
// fanfare; icon 128 in its two sizes.
const AfxDataResource kData[] = {
    {IDR_MAINFRAME, "ICON", kPravell6Icon32, std::strlen(reinterpret_cast<const char*>(kPravell6Icon32))},
    {IDR_MAINFRAME, "ICON16", kApplicationIcon16, std::strlen(reinterpret_cast<const char*>(kApplicationIcon16))},
    {IDS_PRAVELL6_START_SOUND, "SOUND", kPravell6StartClip, sizeof kPravell6StartClip},
    {IDS_PRAVELL6_SOLVED_SOUND, "SOUND", kPravell6SolvedClip, sizeof kPravell6SolvedClip},
};

constexpr auto kAboutControls = MakeAboutControls("Pravell6 Version 1.0", kAboutNotice);
constexpr AfxDialogTemplate kAboutBox = {
    IDD_ABOUTBOX, kAboutBoxStyle, 0, 0, 217, 55, "About Pravell6", "MS Sans Serif", 8,
    kAboutControls.data(), kAboutControls.size(),
};
constexpr const AfxDialogTemplate* kDialogs[] = {&kAboutBox};

constexpr AfxVersionInfo kVersion = {
    "1, 0, 0, 1",
    "1, 0, 0, 1",
    "PRAVELL6 MFC Application",
    "PRAVELL6",
    "PRAVELL6.EXE",
    "PRAVELL6 Application",
    "",
    "Copyright (C) " PRAVELL_YEAR " " PRAVELL_MAKER,
    "",
};

}  // namespace

const AfxResourceModule kPravell6Resources{
    kStrings, std::size(kStrings), kMenus, std::size(kMenus), kAccels, std::size(kAccels), kData, std::size(kData),
    kDialogs, std::size(kDialogs), &kVersion,
};
