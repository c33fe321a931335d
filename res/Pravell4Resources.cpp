#include "ProgramResources.h"
#include "SharedTables.h"
#include "SoundClips.h"

namespace {

constexpr AfxStringEntry kStrings[] = {
    {IDR_MAINFRAME, "Pravell4\n\nPravel\n\n\nPravell4.Document\nPravel Document"},
    {AFX_IDS_APP_TITLE, "Pravell4"},
};

constexpr auto kMenu = MakeMainMenu("&About Pravell4...");
constexpr AfxMenuResource kMenus[] = {{IDR_MAINFRAME, kMenu.data(), kMenu.size()}};
constexpr AfxAccelResource kAccels[] = {{IDR_MAINFRAME, kMainAccelerators.data(), kMainAccelerators.size()}};

// Sound clips of the custom type "SOUND": the start chime and the solved fanfare.
constexpr AfxDataResource kData[] = {
    {131, "SOUND", kPravell4StartClip, sizeof kPravell4StartClip},
    {130, "SOUND", kPravell4SolvedClip, sizeof kPravell4SolvedClip},
};

}  // namespace

const AfxResourceModule kPravell4Resources{
    kStrings, std::size(kStrings), kMenus, std::size(kMenus), kAccels, std::size(kAccels), kData, std::size(kData),
};
