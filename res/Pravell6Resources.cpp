/*
 * Supplies the six-line program's resource texts, icon and sound clips to the shared resource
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
// parameter. Clip sizes come from sizeof on arrays declared with fixed lengths.
constexpr ProgramResourceTexts kTexts{
    .docString = "Pravell6\n\nPravel\n\n\nPravell6.Document\nPravel Document",
    .appTitle = "Pravell6",
    .aboutItem = N_("&About Pravell6..."),
    .aboutVersion = N_("Pravell6 Version 1.0"),
    .aboutCaption = N_("About Pravell6"),
    .versionDescription = "PRAVELL6 MFC Application",
    .internalName = "PRAVELL6",
    .originalFilename = "PRAVELL6.EXE",
    .productName = "PRAVELL6 Application",
    .icon32 = kPravell6Icon32,
    .startSound = IDS_PRAVELL6_START_SOUND,
    .startClip = kPravell6StartClip,
    .startClipSize = sizeof kPravell6StartClip,
    .solvedSound = IDS_PRAVELL6_SOLVED_SOUND,
    .solvedClip = kPravell6SolvedClip,
    .solvedClipSize = sizeof kPravell6SolvedClip,
};

}  // namespace

// Binds to the template's static module, built from this file's kTexts and distinct from the
// four-line program's.
const AfxResourceModule& kPravell6Resources = ProgramResourceSet<kTexts>::kModule;
