// The test controls of zynkeshu's testing build (testing/hostVersionTesting.h).
#include "host/internal/testControlSeams.h"
#include "testing/hostVersionTesting.h"

namespace keshTesting {
void overrideVersion(unsigned long packed) { testControlSeams::overrideInstalledVersion(packed); }
}  // namespace keshTesting
