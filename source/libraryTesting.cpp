#include "internal/libraryTesting.h"

#include "internal/libraryEntry.h"

namespace nZYNVEXA100 {
namespace testing {

void resetLoadState() {
    phase0Succeeded = 0;
    phase2Succeeded = 0;
    staticInitCount = 0;
    staticsInitialized = 0;
}

}  // namespace testing
}  // namespace nZYNVEXA100
