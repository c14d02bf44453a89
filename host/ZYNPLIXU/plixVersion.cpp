#include <ZYNPLIXU/plixVersion.h>

#if defined(ZYN_HOST_TESTING)
#include "testing/plixTesting.h"

#include <atomic>
#endif

#ifndef ZYNPLIXU_VERSION
#define ZYNPLIXU_VERSION 0x01628010u  // 1.6.2b16
#endif

namespace {
#if defined(ZYN_HOST_TESTING)
std::atomic<unsigned long> versionOverride{0};
std::atomic<long> compareWarning{0};

tSSVersion installedVersion() {
    unsigned long packed = versionOverride.load();
    return tSSVersion(static_cast<uint32_t>(packed != 0 ? packed : ZYNPLIXU_VERSION));
}
long plainFinding() { return compareWarning.load(); }
#else
tSSVersion installedVersion() { return tSSVersion(static_cast<uint32_t>(ZYNPLIXU_VERSION)); }
long plainFinding() { return 0; }
#endif
}  // namespace

tSSVersion plixGetCurrentVersion() { return installedVersion(); }
tSSVersion plixGetOldestCompatibleVersion() { return installedVersion(); }

long plixRangeFinding(tSSVersion upper, tSSVersion lower, tSSVersion oldest, tSSVersion current) {
    if (upper < lower) return kPlixStatusEmptyRange;
    if (upper < oldest) return kPlixStatusNewerThanAccepted;
    if (current < lower) return kPlixStatusOlderThanAccepted;
    return 0;
}

long plixCompareVersion(tSSVersion upper, tSSVersion lower) {
    long finding = plixRangeFinding(upper, lower, plixGetOldestCompatibleVersion(), plixGetCurrentVersion());
    return finding == 0 ? plainFinding() : finding;
}

void plixMergeStatus(long& status, long finding) {
    if (plixStatusTakes(status, finding)) status = finding;
}

#if defined(ZYN_HOST_TESTING)
namespace plixTesting {
void overrideVersion(unsigned long packed) { versionOverride.store(packed); }
void setCompareWarning(long warning) { compareWarning.store(warning); }
}  // namespace plixTesting
#endif
