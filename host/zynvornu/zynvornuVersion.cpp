#include "zynvornu/zynvornuVersion.h"
#include "hostVersionCheck.h"
#include "testing/hostVersionTesting.h"

#include <atomic>

#ifndef ZYNVORNU_VERSION
#define ZYNVORNU_VERSION 0x0101C000u  // 1.0.1f0
#endif

namespace nZYNVORN100 {

namespace {
std::atomic<unsigned long> versionOverride{0};

tSSVersion installedVersion() {
    unsigned long packed = versionOverride.load();
    return tSSVersion(static_cast<uint32_t>(packed != 0 ? packed : ZYNVORNU_VERSION));
}
}  // namespace

namespace testing {
void overrideVersion(unsigned long packed) { versionOverride.store(packed); }
}  // namespace testing

tSSVersion getCurrentVersion(long&) { return installedVersion(); }
tSSVersion getOldestCompatibleVersion(long&) { return installedVersion(); }

void compareVersion(const tSSVersion& upper, const tSSVersion& lower, long& status, const char* component) {
    hostCompareVersion("zynvornu", installedVersion(), upper, lower, status, component);
}

}  // namespace nZYNVORN100
