// The floor for start-up and memory: a bare Qt window and nothing else, or
// with --welcome the bare window under a message box of pravell4's welcome
// text, which every start of the game shows too; --sound plays pravell4's
// start sound as well, as the game does.
#include "BenchFloor.h"
#include "InstructionText.h"
#include "SoundClips.h"

#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    std::string welcome;
    bool sound = false;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--welcome") == 0)
            welcome = WelcomeText(MakeInstructionText(kPravell4));
        else if (std::strcmp(argv[i], "--sound") == 0)
            sound = true;
    }
    return AfxBenchBareWindowMain(argc, argv, welcome.empty() ? nullptr : welcome.c_str(),
                                  sound ? kPravell4StartClip : nullptr, sound ? sizeof kPravell4StartClip : 0);
}
