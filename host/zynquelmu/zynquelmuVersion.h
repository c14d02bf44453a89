// Version of the string-resource framework and its range test.
#ifndef ZYNQUELMU_VERSION_H
#define ZYNQUELMU_VERSION_H

#include <zynquelmu/zynquelmuExport.h>
#include <ZYNPLIXU/tSSVersion.h>

namespace nZYNQUELM100 {

ZYNQUELMU_API tSSVersion getCurrentVersion(long& status);
ZYNQUELMU_API tSSVersion getOldestCompatibleVersion(long& status);
ZYNQUELMU_API void compareVersion(const tSSVersion& upper, const tSSVersion& lower, long& status,
                                  const char* component);

}  // namespace nZYNQUELM100

#endif
