// The floor for start-up and memory: a bare Qt window and nothing else, or
// with --welcome the bare window under a message box of pravell4's welcome
// text, which every start of the game shows too.
#include "BenchFloor.h"
#include "InstructionText.h"

#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    std::string welcome;
    if (argc > 1 && std::strcmp(argv[1], "--welcome") == 0)
    {
        welcome = WelcomeText(MakeInstructionText(kPravell4));
    }
    return AfxBenchBareWindowMain(argc, argv, welcome.empty() ? nullptr : welcome.c_str());
}
