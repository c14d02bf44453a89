#include "zynvornu/zynvornuVersion.h"
#include "hostVersionCheck.h"

#ifndef ZYNVORNU_VERSION
#define ZYNVORNU_VERSION 0x0101C000u  // 1.0.1f0
#endif

namespace nZYNVORN100 {

tSSVersion getCurrentVersion(long&) { return tSSVersion(ZYNVORNU_VERSION); }
tSSVersion getOldestCompatibleVersion(long&) { return tSSVersion(ZYNVORNU_VERSION); }

void compareVersion(const tSSVersion& upper, const tSSVersion& lower, long& status, const char* component) {
    hostCompareVersion("zynvornu", tSSVersion(ZYNVORNU_VERSION), upper, lower, status, component);
}

}  // namespace nZYNVORN100
