#include "zynquelmu/zynquelmuVersion.h"
#include "hostVersionCheck.h"

#ifndef ZYNQUELMU_VERSION
#define ZYNQUELMU_VERSION 0x0100C000u  // 1.0.0f0
#endif

namespace nZYNQUELM100 {

tSSVersion getCurrentVersion(long&) { return tSSVersion(ZYNQUELMU_VERSION); }
tSSVersion getOldestCompatibleVersion(long&) { return tSSVersion(ZYNQUELMU_VERSION); }

void compareVersion(const tSSVersion& upper, const tSSVersion& lower, long& status, const char* component) {
    hostCompareVersion("zynquelmu", tSSVersion(ZYNQUELMU_VERSION), upper, lower, status, component);
}

}  // namespace nZYNQUELM100
