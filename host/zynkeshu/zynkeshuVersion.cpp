#include "zynkeshu/zynkeshuVersion.h"
#include "hostVersionCheck.h"

#ifndef ZYNKESHU_VERSION
#define ZYNKESHU_VERSION 0x01018005u  // 1.0.1b5
#endif

namespace nZYNKESH100 {

tSSVersion getCurrentVersion(long&) { return tSSVersion(ZYNKESHU_VERSION); }
tSSVersion getOldestCompatibleVersion(long&) { return tSSVersion(ZYNKESHU_VERSION); }

void compareVersion(const tSSVersion& upper, const tSSVersion& lower, long& status, const char* component) {
    hostCompareVersion("zynkeshu", tSSVersion(ZYNKESHU_VERSION), upper, lower, status, component);
}

}  // namespace nZYNKESH100
