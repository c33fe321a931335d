#include "ProgramResources.h"
#include "SharedTables.h"
#include "SoundClips.h"

namespace {

constexpr AfxStringEntry kStrings[] = {
    {IDR_MAINFRAME, "Pravell6\n\nPravel\n\n\nPravell6.Document\nPravel Document"},
    {AFX_IDS_APP_TITLE, "Pravell6"},
};

constexpr auto kMenu = MakeMainMenu("&About Pravell6...");
constexpr AfxMenuResource kMenus[] = {{IDR_MAINFRAME, kMenu.data(), kMenu.size()}};
constexpr AfxAccelResource kAccels[] = {{IDR_MAINFRAME, kMainAccelerators.data(), kMainAccelerators.size()}};

// Sound clips of the custom type "SOUND": the start chime and the solved fanfare.
constexpr AfxDataResource kData[] = {
    {101, "SOUND", kPravell6StartClip, sizeof kPravell6StartClip},
    {131, "SOUND", kPravell6SolvedClip, sizeof kPravell6SolvedClip},
};

}  // namespace

const AfxResourceModule kPravell6Resources{
    kStrings, std::size(kStrings), kMenus, std::size(kMenus), kAccels, std::size(kAccels), kData, std::size(kData),
};
