#pragma once

#include "AfxDefs.h"

#include <cstddef>

// Plays a complete RIFF WAVE image (PCM, 8 or 16 bits) from memory. With
// SND_ASYNC it returns at once while the clip plays; a clip still playing is
// cut off by the new one. Without a sound device, or for an image it cannot
// read, it stays silent and returns FALSE.
BOOL sndPlaySound(const void* image, std::size_t size, UINT flags);
