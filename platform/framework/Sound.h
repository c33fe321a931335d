#pragma once

#include "AfxDefs.h"

#include <cstddef>

// Plays a complete RIFF WAVE image (PCM, 8 or 16 bits) from memory on the
// PulseAudio server (PipeWire's stands in for it as well). It always returns
// at once: the clip is handed to a sound thread, and a clip still playing is
// cut off by the new one. FALSE for an image it cannot read; a server that is
// missing or does not answer means silence, not an error.
BOOL sndPlaySound(const void* image, std::size_t size, UINT flags);
