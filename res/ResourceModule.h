#pragma once

// One program's resource module, built from the few texts and clips in which
// the two programs' resources differ; everything else (menu, accelerators,
// about box, version values) is shared and written once.

#include "IconImages.h"
#include "ProgramIds.h"
#include "SharedTables.h"

#include <cstring>

// What one program's resources say of it.
struct ProgramResourceTexts
{
    const char* docString;     // the main frame's string: title and document names
    const char* appTitle;
    const char* aboutItem;     // the Help menu's item
    const char* aboutVersion;  // the about box's first line
    const char* aboutCaption;
    // The version resource.
    const char* versionDescription;
    const char* internalName;
    const char* originalFilename;
    const char* productName;
    // Icon 128 at 32 pixels (XPM), and the "SOUND" clips.
    const unsigned char* icon32;
    UINT startSound;
    const unsigned char* startClip;
    std::size_t startClipSize;
    UINT solvedSound;
    const unsigned char* solvedClip;
    std::size_t solvedClipSize;
};

template <const ProgramResourceTexts& P>
class ProgramResourceSet
{
    static constexpr AfxStringEntry kStrings[] = {
        {IDR_MAINFRAME, P.docString},
        {AFX_IDS_APP_TITLE, P.appTitle},
        {AFX_IDS_COMMAND_LINE_HELP, kCommandLineHelp},
    };
    static constexpr auto kMenu = MakeMainMenu(P.aboutItem);
    static constexpr AfxMenuResource kMenus[] = {{IDR_MAINFRAME, kMenu.data(), kMenu.size()}};
    static constexpr AfxAccelResource kAccels[] = {{IDR_MAINFRAME, kMainAccelerators.data(), kMainAccelerators.size()}};

    // Icon 128 in its two sizes (XPM text, so their length is their size);
    // the start chime and the solved fanfare.
    static inline const AfxDataResource kData[] = {
        {IDR_MAINFRAME, "ICON", P.icon32, std::strlen(reinterpret_cast<const char*>(P.icon32))},
        {IDR_MAINFRAME, "ICON16", kApplicationIcon16, std::strlen(reinterpret_cast<const char*>(kApplicationIcon16))},
        {P.startSound, "SOUND", P.startClip, P.startClipSize},
        {P.solvedSound, "SOUND", P.solvedClip, P.solvedClipSize},
    };

    static constexpr auto kAboutControls = MakeAboutControls(P.aboutVersion, kAboutNotice);
    static constexpr AfxDialogTemplate kAboutBox = {
        IDD_ABOUTBOX, kAboutBoxStyle, 0, 0, 217, 55, P.aboutCaption, "MS Sans Serif", 8,
        kAboutControls.data(), kAboutControls.size(),
    };
    static constexpr const AfxDialogTemplate* kDialogs[] = {&kAboutBox};

    static constexpr AfxVersionInfo kVersion = {
        PRAVELL_VERSION_COMMAS,
        PRAVELL_VERSION_COMMAS,
        P.versionDescription,
        P.internalName,
        P.originalFilename,
        P.productName,
        "",
        kLegalCopyright,
        "",
    };

public:
    static inline const AfxResourceModule kModule{
        kStrings, std::size(kStrings), kMenus, std::size(kMenus), kAccels, std::size(kAccels),
        kData,    std::size(kData),    kDialogs, std::size(kDialogs), &kVersion,
    };
};
