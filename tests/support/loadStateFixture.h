// A test that starts with the library as the loader finds it before the
// first attach and must leave it so: no exit callback waiting, the class not
// registered, no block left live, no bad free, every host on its own version.
#ifndef TESTS_LOADSTATEFIXTURE_H
#define TESTS_LOADSTATEFIXTURE_H

#include "source/internal/exitCallbacks.h"
#include "support/hostVersionReset.h"
#include "source/internal/libraryEntry.h"
#include "source/internal/libraryTesting.h"
#include "testing/plixTesting.h"
#include <zynkeshu/tObject.h>

#include <gtest/gtest.h>

inline constexpr char kRegisteredClassName[] = "nZYNVEXA100::tCppEnglishStringPack";

struct LoadStateTest : ::testing::Test {
    long liveAtStart = 0;
    unsigned long invalidAtStart = 0;
    void SetUp() override {
        plixTesting::clearAllocationFaults();
        vexaTesting::resetLoadState();
        liveAtStart = plixTesting::liveBlockCount();
        invalidAtStart = plixTesting::invalidDeletionCount();
    }
    void TearDown() override {
        plixTesting::clearAllocationFaults();
        resetHostVersions();
        if (nZYNVEXA100::phase0Succeeded != 0) nZYNVEXA100::libraryEntryPoint(nZYNVEXA100::kProcessDetach);
        EXPECT_EQ(nZYNVEXA100::pendingExitCallbackCount(), 0);
        EXPECT_EQ(nZYNKESH100::findClass(kRegisteredClassName), nullptr);
        EXPECT_EQ(plixTesting::liveBlockCount(), liveAtStart);
        EXPECT_EQ(plixTesting::invalidDeletionCount(), invalidAtStart);
        vexaTesting::resetLoadState();
    }
};

#endif
