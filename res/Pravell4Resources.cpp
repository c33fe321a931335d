/*
 * Supplies the four-line program's resource texts, icon and sound clips to the shared resource
 * template and exports the module it builds. Texts wrapped in N_ are marked for the catalogue. The
 * document string, version values and file names stay as written.
 */
#include "Catalogue.h"
#include "IconImages.h"
#include "ProgramResources.h"
#include "ResourceModule.h"
#include "SoundClips.h"

namespace {

// constexpr, so its members can be read in the template's constexpr tables through its reference
// parameter.
constexpr ProgramResourceTexts kTexts{
    .docString = "Pravell4\n\nPravel\n\n\nPravell4.Document\nPravel Document",
    .appTitle = "Pravell4",
    .aboutItem = N_("&About Pravell4..."),
    .aboutVersion = N_("Pravell4 Version 1.0"),
    .aboutCaption = N_("About Pravell4"),
    .versionDescription = "PRAVELL4 MFC Application",
    .internalName = "PRAVELL4",
    .originalFilename = "PRAVELL4.EXE",
    .productName = "PRAVELL4 Application",
    .icon32 = kPravell4Icon32,
    .startSound = IDS_PRAVELL4_START_SOUND,
    .startClip = kPravell4StartClip,
    .startClipSize = sizeof kPravell4StartClip,
    .solvedSound = IDS_PRAVELL4_SOLVED_SOUND,
    .solvedClip = kPravell4SolvedClip,
    .solvedClipSize = sizeof kPravell4SolvedClip,
};

}  // namespace

// Binds to the template's static module. Each distinct kTexts object gets its own instantiation
// and tables.
const AfxResourceModule& kPravell4Resources = ProgramResourceSet<kTexts>::kModule;
