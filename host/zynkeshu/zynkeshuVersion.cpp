#include "zynkeshu/zynkeshuVersion.h"
#include "hostVersionCheck.h"
#include "testing/hostVersionTesting.h"

#include <atomic>

#ifndef ZYNKESHU_VERSION
#define ZYNKESHU_VERSION 0x01018005u  // 1.0.1b5
#endif

namespace nZYNKESH100 {

namespace {
std::atomic<unsigned long> versionOverride{0};

tSSVersion installedVersion() {
    unsigned long packed = versionOverride.load();
    return tSSVersion(static_cast<uint32_t>(packed != 0 ? packed : ZYNKESHU_VERSION));
}
}  // namespace

namespace testing {
void overrideVersion(unsigned long packed) { versionOverride.store(packed); }
}  // namespace testing

tSSVersion getCurrentVersion(long&) { return installedVersion(); }
tSSVersion getOldestCompatibleVersion(long&) { return installedVersion(); }

void compareVersion(const tSSVersion& upper, const tSSVersion& lower, long& status, const char* component) {
    hostCompareVersion("zynkeshu", installedVersion(), upper, lower, status, component);
}

}  // namespace nZYNKESH100
