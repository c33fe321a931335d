// The floor for start-up timings: a bare Qt window, nothing else.
#include "AfxTesting.h"

int main(int argc, char** argv)
{
    return AfxBenchBareWindowMain(argc, argv);
}
