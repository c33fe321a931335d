#include "ProgramResources.h"
#include "ProgramIds.h"
#include "SharedTables.h"
#include "IconImages.h"
#include "SoundClips.h"

namespace {

constexpr AfxStringEntry kStrings[] = {
    {IDR_MAINFRAME, "Pravell4\n\nPravel\n\n\nPravell4.Document\nPravel Document"},
    {AFX_IDS_APP_TITLE, "Pravell4"},
};

constexpr auto kMenu = MakeMainMenu("&About Pravell4...");
constexpr AfxMenuResource kMenus[] = {{IDR_MAINFRAME, kMenu.data(), kMenu.size()}};
constexpr AfxAccelResource kAccels[] = {{IDR_MAINFRAME, kMainAccelerators.data(), kMainAccelerators.size()}};

// Sound clips of the custom type "SOUND": the start chime and the solved
// fanfare; icon 128 in its two sizes.
const AfxDataResource kData[] = {
    {IDR_MAINFRAME, "ICON", kPravell4Icon32, std::strlen(reinterpret_cast<const char*>(kPravell4Icon32))},
    {IDR_MAINFRAME, "ICON16", kApplicationIcon16, std::strlen(reinterpret_cast<const char*>(kApplicationIcon16))},
    {IDS_PRAVELL4_START_SOUND, "SOUND", kPravell4StartClip, sizeof kPravell4StartClip},
    {IDS_PRAVELL4_SOLVED_SOUND, "SOUND", kPravell4SolvedClip, sizeof kPravell4SolvedClip},
};

constexpr auto kAboutControls = MakeAboutControls("Pravell4 Version 1.0", kAboutNotice);
constexpr AfxDialogTemplate kAboutBox = {
    IDD_ABOUTBOX, kAboutBoxStyle, 0, 0, 217, 55, "About Pravell4", "MS Sans Serif", 8,
    kAboutControls.data(), kAboutControls.size(),
};
constexpr const AfxDialogTemplate* kDialogs[] = {&kAboutBox};

constexpr AfxVersionInfo kVersion = {
    "1, 0, 0, 1",
    "1, 0, 0, 1",
    "PRAVELL4 MFC Application",
    "PRAVELL4",
    "PRAVELL4.EXE",
    "PRAVELL4 Application",
    "",
    "Copyright (C) " PRAVELL_YEAR " " PRAVELL_MAKER,
    "",
};

}  // namespace

const AfxResourceModule kPravell4Resources{
    kStrings, std::size(kStrings), kMenus, std::size(kMenus), kAccels, std::size(kAccels), kData, std::size(kData),
    kDialogs, std::size(kDialogs), &kVersion,
};
