#pragma once

#include <cstddef>

// Sound from a thread of our own, on the PulseAudio server (PipeWire's stands
// in for it as well), whose library is loaded when the program says a clip
// will come (AfxPrepareSound) or when the first one does; the thread runs the
// library's loop itself and keeps one connection for all clips.

// Whether the image is a RIFF WAVE image (PCM, 8 or 16 bits) that can be played.
bool AfxIsWave(const void* image, std::size_t size);

// Plays the image, named after `program` where the sound server lists its
// clients. Returns at once: the clip is handed to the sound thread, and a
// clip still playing is cut off by the new one. False for an image it cannot
// read; a server that is missing or does not answer means silence, not an
// error.
bool AfxPlayWave(const void* image, std::size_t size, const char* program);

// Loads the sound library on the sound thread now, and connects to the sound
// server under the name `program`, for a program that plays a sound as its
// window first shows: the clip then plays as soon as it comes, the loading
// and the connecting done meanwhile beside the window's own start.
void AfxPrepareSound(const char* program);

// Whether a sound server may answer: one is named (the environment, a client
// configuration), a socket of one exists, or, failing those, the library may
// start one (`mayStartOne`; the overload without it asks the system). Where
// none can, playing is silence without loading the sound library.
bool SoundServerMayAnswer(bool mayStartOne);
bool SoundServerMayAnswer();
