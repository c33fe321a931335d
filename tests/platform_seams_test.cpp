// The seams a test puts in force: added to those already in force for the
// guard's scope, and gone with it, so that one test's stand-ins never reach
// the next.
#include "AfxOffscreen.h"
#include "CWinApp.h"

#include <gtest/gtest.h>

namespace {

TEST(Seams, AGuardAddsToTheSeamsInForceAndPutsThemBackAsItEnds)
{
    ASSERT_FALSE(AfxActiveSeams().messageBox) << "no seams in force between tests";
    {
        int boxes = 0;
        AfxTestSeams outer;
        outer.messageBox = [&](const CString&, const CString&) { return ++boxes, IDOK; };
        {
            AfxTestSeams inner;
            inner.sound = [](const void*, std::size_t) {};
            AfxMessageBox("answered by the outer guard's seam");
            EXPECT_EQ(boxes, 1);
            EXPECT_TRUE(AfxActiveSeams().sound);
        }
        EXPECT_FALSE(AfxActiveSeams().sound) << "the inner guard's seam went with it";
        AfxMessageBox("still answered");
        EXPECT_EQ(boxes, 2);
    }
    EXPECT_FALSE(AfxActiveSeams().messageBox);
    EXPECT_FALSE(AfxActiveSeams().sound);
}

}  // namespace
