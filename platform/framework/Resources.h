#pragma once

#include "AfxDefs.h"
#include "CString.h"

#include <cstddef>

// A program's resources as constant tables, found by id. Each program hands
// its module to the framework before it starts.

struct AfxStringEntry
{
    UINT id;
    const char* text;
};

// Menus are flat lists: a popup opens a submenu that runs to its End entry.
struct AfxMenuEntry
{
    enum Kind
    {
        Popup,
        Item,
        Separator,
        End
    };
    Kind kind;
    const char* text;
    UINT command;
};

// Virtual keys of accelerator tables and key messages (letters and digits
// are their characters: 'A', '7').
inline constexpr UINT VK_BACK = 0x08;
inline constexpr UINT VK_TAB = 0x09;
inline constexpr UINT VK_RETURN = 0x0D;
inline constexpr UINT VK_SPACE = 0x20;
inline constexpr UINT VK_LEFT = 0x25;
inline constexpr UINT VK_UP = 0x26;
inline constexpr UINT VK_RIGHT = 0x27;
inline constexpr UINT VK_DOWN = 0x28;
inline constexpr UINT VK_INSERT = 0x2D;
inline constexpr UINT VK_DELETE = 0x2E;
inline constexpr UINT VK_F1 = 0x70;
inline constexpr UINT VK_F6 = 0x75;
inline constexpr UINT VK_NEXT = 0x22;   // Page Down
inline constexpr UINT VK_PRIOR = 0x21;  // Page Up
inline constexpr UINT VK_ESCAPE = 0x1B;

inline constexpr UINT FSHIFT = 0x04;
inline constexpr UINT FCONTROL = 0x08;
inline constexpr UINT FALT = 0x10;

struct AfxAccelEntry
{
    UINT modifiers;
    UINT key;
    UINT command;
};

struct AfxMenuResource
{
    UINT id;
    const AfxMenuEntry* entries;
    std::size_t count;
};

struct AfxAccelResource
{
    UINT id;
    const AfxAccelEntry* entries;
    std::size_t count;
};

// Raw data of a custom type ("SOUND"), icons as PNG images, and the like.
struct AfxDataResource
{
    UINT id;
    const char* type;
    const unsigned char* data;
    std::size_t size;
};

struct AfxDialogTemplate;

// The version resource's values, as a program reports them to the desktop.
struct AfxVersionInfo
{
    const char* fileVersion;     // "1, 0, 0, 1"
    const char* productVersion;  // "1, 0, 0, 1"
    const char* fileDescription;
    const char* internalName;
    const char* originalFilename;
    const char* productName;
    const char* companyName;
    const char* legalCopyright;
    const char* legalTrademarks;
};

struct AfxResourceModule
{
    const AfxStringEntry* strings;
    std::size_t stringCount;
    const AfxMenuResource* menus;
    std::size_t menuCount;
    const AfxAccelResource* accelerators;
    std::size_t acceleratorCount;
    const AfxDataResource* data;
    std::size_t dataCount;
    const AfxDialogTemplate* const* dialogs = nullptr;
    std::size_t dialogCount = 0;
    const AfxVersionInfo* version = nullptr;
};

void AfxSetResourceModule(const AfxResourceModule* module);
const AfxResourceModule* AfxGetResourceModule();

// FALSE and an empty text when the module has no such string.
BOOL AfxLoadString(UINT id, CString& text);
const AfxMenuResource* AfxFindMenu(UINT id);
const AfxAccelResource* AfxFindAccelerators(UINT id);
// The type is matched without regard to case; nullptr when there is none.
const AfxDataResource* AfxFindResource(UINT id, const char* type);
const AfxDialogTemplate* AfxFindDialog(UINT id);
