// Entry point of the suites that need the platform: Qt on its offscreen platform.
#include "AfxTesting.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    AfxTestInitialize();
    const int status = RUN_ALL_TESTS();
    AfxTestShutdown();
    return status;
}
