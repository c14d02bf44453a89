// The test controls of zynvornu's testing build (testing/hostVersionTesting.h).
#include "internal/testControlSeams.h"
#include "testing/hostVersionTesting.h"

namespace nZYNVORN100 {
namespace testing {
void overrideVersion(unsigned long packed) { testControlSeams::overrideInstalledVersion(packed); }
}  // namespace testing
}  // namespace nZYNVORN100
