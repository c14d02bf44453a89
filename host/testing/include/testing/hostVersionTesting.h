// Test control of the hosts' versions: each host library can be made to
// report another version, so that a check against it fails. 0 restores the
// built-in version. Not part of the production interface.
#ifndef HOST_VERSION_TESTING_H
#define HOST_VERSION_TESTING_H

#include <zynkeshu/zynkeshuExport.h>
#include <zynquelmu/zynquelmuExport.h>
#include <zynvornu/zynvornuExport.h>

namespace vornTesting {
ZYNVORNU_API void overrideVersion(unsigned long packed);
}

namespace quelmTesting {
ZYNQUELMU_API void overrideVersion(unsigned long packed);
}

namespace keshTesting {
ZYNKESHU_API void overrideVersion(unsigned long packed);
}

#endif
