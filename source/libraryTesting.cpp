#include "source/internal/libraryTesting.h"

#include "source/internal/libraryEntry.h"

namespace vexaTesting {

void resetLoadState() {
    using namespace nZYNVEXA100;
    phase0Succeeded = 0;
    phase2Succeeded = 0;
    staticInitCount = 0;
    staticsInitialized = 0;
}

}  // namespace vexaTesting
