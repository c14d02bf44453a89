// The test controls of zynvornu's testing build (testing/hostVersionTesting.h).
#include "host/internal/testControlSeams.h"
#include "testing/hostVersionTesting.h"

namespace vornTesting {
void overrideVersion(unsigned long packed) { testControlSeams::overrideInstalledVersion(packed); }
}  // namespace vornTesting
