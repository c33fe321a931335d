#include "ProgramResources.h"
#include "SharedTables.h"

namespace {

constexpr AfxStringEntry kStrings[] = {
    {IDR_MAINFRAME, "Pravell4\n\nPravel\n\n\nPravell4.Document\nPravel Document"},
    {AFX_IDS_APP_TITLE, "Pravell4"},
};

constexpr auto kMenu = MakeMainMenu("&About Pravell4...");
constexpr AfxMenuResource kMenus[] = {{IDR_MAINFRAME, kMenu.data(), kMenu.size()}};
constexpr AfxAccelResource kAccels[] = {{IDR_MAINFRAME, kMainAccelerators.data(), kMainAccelerators.size()}};

}  // namespace

const AfxResourceModule kPravell4Resources{
    kStrings, std::size(kStrings), kMenus, std::size(kMenus), kAccels, std::size(kAccels), nullptr, 0,
};
