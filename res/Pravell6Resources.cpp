#include "ProgramResources.h"
#include "SharedTables.h"

namespace {

constexpr AfxStringEntry kStrings[] = {
    {IDR_MAINFRAME, "Pravell6\n\nPravel\n\n\nPravell6.Document\nPravel Document"},
    {AFX_IDS_APP_TITLE, "Pravell6"},
};

constexpr auto kMenu = MakeMainMenu("&About Pravell6...");
constexpr AfxMenuResource kMenus[] = {{IDR_MAINFRAME, kMenu.data(), kMenu.size()}};
constexpr AfxAccelResource kAccels[] = {{IDR_MAINFRAME, kMainAccelerators.data(), kMainAccelerators.size()}};

}  // namespace

const AfxResourceModule kPravell6Resources{
    kStrings, std::size(kStrings), kMenus, std::size(kMenus), kAccels, std::size(kAccels), nullptr, 0,
};
