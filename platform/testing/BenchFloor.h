#pragma once

// The floor of the start-up and memory comparisons, as a program of its own:
// a bare Qt main window with a menu bar and a filled client area, maximized,
// and with a welcome text the same kind of message box over it that the
// programs show. It links Qt's widgets and nothing of the programs, so that
// it costs what any Qt window costs. With a sound (a wave image), it plays
// that too, through the programs' own sound thread and as early as they play
// theirs: what the sound library costs any program that plays one at its
// start, apart from the rest.
#include <cstddef>

int AfxBenchBareWindowMain(int argc, char** argv, const char* welcome, const void* sound = nullptr,
                           std::size_t soundSize = 0);
