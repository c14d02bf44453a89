#include "zynquelmu/zynquelmuVersion.h"
#include "hostVersionCheck.h"
#include "testing/hostVersionTesting.h"

#include <atomic>

#ifndef ZYNQUELMU_VERSION
#define ZYNQUELMU_VERSION 0x0100C000u  // 1.0.0f0
#endif

namespace nZYNQUELM100 {

namespace {
std::atomic<unsigned long> versionOverride{0};

tSSVersion installedVersion() {
    unsigned long packed = versionOverride.load();
    return tSSVersion(static_cast<uint32_t>(packed != 0 ? packed : ZYNQUELMU_VERSION));
}
}  // namespace

namespace testing {
void overrideVersion(unsigned long packed) { versionOverride.store(packed); }
}  // namespace testing

tSSVersion getCurrentVersion(long&) { return installedVersion(); }
tSSVersion getOldestCompatibleVersion(long&) { return installedVersion(); }

void compareVersion(const tSSVersion& upper, const tSSVersion& lower, long& status, const char* component) {
    hostCompareVersion("zynquelmu", installedVersion(), upper, lower, status, component);
}

}  // namespace nZYNQUELM100
