#include "source/internal/libraryEntry.h"

#include "source/internal/classRegistration.h"
#include "source/internal/exitCallbacks.h"
#include "source/internal/hostVersions.h"

namespace nZYNVEXA100 {

// Plain integers: the loader calls in one notification at a time.
int32_t phase0Succeeded = 0;
int32_t phase2Succeeded = 0;
int32_t staticInitCount = 0;
uint8_t staticsInitialized = 0;

namespace {

void lowerStaticInitCount() { --staticInitCount; }

int initializeStaticInitCount() {
    // Raises the count from 0 to 1; the callback registered below takes that 1 off again when the
    // exit callbacks run.
    ++staticInitCount;
    return registerExitCallback(lowerStaticInitCount);
}

typedef int (*tStaticInitializer)();

// Run in this order on the first initialisation; results are ignored.
const tStaticInitializer kStaticInitializers[] = {
    initializeClassRegistration,
    initializeStaticInitCount,
};

}  // namespace

void initializeStatics() {
    if (staticInitCount != 0) {
        ++staticInitCount;
        return;
    }
    staticsInitialized = 1;
    for (tStaticInitializer initializer : kStaticInitializers) initializer();
}

void terminateStatics() {
    if (staticInitCount == 1 && staticsInitialized != 0) {
        // No decrement here, since lowerStaticInitCount is one of the callbacks: after two set-ups
        // the count goes from 2 to 1 below, then to 0 through this branch.
        runExitCallbacks();
        return;
    }
    --staticInitCount;
}

long dispatchLibraryPhase(int32_t phase) {
    long status = 0;
    switch (phase) {
    case 0:
        initializeStatics();
        checkHostVersions(status);
        // Undone at once because phase0Succeeded stays 0 after a failure, so detach will not run
        // phase 1.
        if (status < 0) terminateStatics();
        return status;
    case 1:
        terminateStatics();
        return 0;
    default:
        return 0;
    }
}

int libraryEntryPoint(uint32_t reason) {
    switch (reason) {
    case kProcessAttach:
        phase0Succeeded = 0;
        phase2Succeeded = 0;
        if (dispatchLibraryPhase(0) < 0) return 0;
        phase0Succeeded = 1;
        if (dispatchLibraryPhase(2) < 0) return 0;
        phase2Succeeded = 1;
        return 1;
    case kProcessDetach:
        if (phase2Succeeded != 0) dispatchLibraryPhase(3);
        if (phase0Succeeded != 0) dispatchLibraryPhase(1);
        return 1;
    case kThreadAttach:
        return dispatchLibraryPhase(4) < 0 ? 0 : 1;
    case kThreadDetach:
        dispatchLibraryPhase(5);
        return 1;
    default:
        return 1;
    }
}

}  // namespace nZYNVEXA100
