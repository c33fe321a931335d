#include "KeyCodes.h"

#include "Resources.h"

#include <Qt>

#include <array>
#include <utility>

namespace {

// Keys whose codes differ; letters and digits are the same in both.
constexpr std::array<std::pair<UINT, int>, 17> kKeys = {{
    {VK_BACK, Qt::Key_Backspace},
    {VK_TAB, Qt::Key_Tab},
    {VK_RETURN, Qt::Key_Return},
    {VK_SPACE, Qt::Key_Space},
    {VK_LEFT, Qt::Key_Left},
    {VK_UP, Qt::Key_Up},
    {VK_RIGHT, Qt::Key_Right},
    {VK_DOWN, Qt::Key_Down},
    {VK_INSERT, Qt::Key_Insert},
    {VK_DELETE, Qt::Key_Delete},
    {VK_F1, Qt::Key_F1},
    {VK_F6, Qt::Key_F6},
    {VK_NEXT, Qt::Key_PageDown},
    {VK_PRIOR, Qt::Key_PageUp},
    {VK_ESCAPE, Qt::Key_Escape},
    // The keypad's Enter and the Tab that Shift makes are the same keys to the game.
    {VK_RETURN, Qt::Key_Enter},
    {VK_TAB, Qt::Key_Backtab},
}};

bool IsLetterOrDigit(int key)
{
    return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

}  // namespace

int QtKeyFor(UINT virtualKey)
{
    if (IsLetterOrDigit(static_cast<int>(virtualKey)))
        return static_cast<int>(virtualKey);
    for (const auto& [vk, qt] : kKeys)
        if (vk == virtualKey)
            return qt;
    return 0;
}

UINT VirtualKeyFor(int qtKey)
{
    if (IsLetterOrDigit(qtKey))
        return static_cast<UINT>(qtKey);
    for (const auto& [vk, qt] : kKeys)
        if (qt == qtKey)
            return vk;
    return 0;
}
