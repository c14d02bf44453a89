// The test controls of zynkeshu's testing build (testing/hostVersionTesting.h).
#include "internal/testControlSeams.h"
#include "testing/hostVersionTesting.h"

namespace nZYNKESH100 {
namespace testing {
void overrideVersion(unsigned long packed) { testControlSeams::overrideInstalledVersion(packed); }
}  // namespace testing
}  // namespace nZYNKESH100
