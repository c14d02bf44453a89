// Test control of the hosts' versions: each host library can be made to
// report another version, so that a check against it fails. 0 restores the
// built-in version. Not part of the production interface.
#ifndef HOST_VERSION_TESTING_H
#define HOST_VERSION_TESTING_H

#include <zynkeshu/zynkeshuExport.h>
#include <zynquelmu/zynquelmuExport.h>
#include <zynvornu/zynvornuExport.h>

namespace nZYNVORN100 {
namespace testing {
ZYNVORNU_API void overrideVersion(unsigned long packed);
}
}  // namespace nZYNVORN100

namespace nZYNQUELM100 {
namespace testing {
ZYNQUELMU_API void overrideVersion(unsigned long packed);
}
}  // namespace nZYNQUELM100

namespace nZYNKESH100 {
namespace testing {
ZYNKESHU_API void overrideVersion(unsigned long packed);
}
}  // namespace nZYNKESH100

#endif
