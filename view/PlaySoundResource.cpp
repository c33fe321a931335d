#include "PravellView.h"

#include "Resources.h"
#include "Sound.h"

void PlaySoundResource(UINT id)
{
    // Resource type names are matched without regard to case.
    const AfxDataResource* clip = AfxFindResource(id, "sound");
    if (!clip)
        return;
    sndPlaySound(clip->data, clip->size, SND_ASYNC | SND_NODEFAULT | SND_MEMORY);
}
