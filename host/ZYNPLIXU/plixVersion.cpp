#include <ZYNPLIXU/plixVersion.h>
#include "testing/plixTesting.h"

#include <atomic>

#ifndef ZYNPLIXU_VERSION
#define ZYNPLIXU_VERSION 0x01628010u  // 1.6.2b16
#endif

namespace {
std::atomic<unsigned long> versionOverride{0};
std::atomic<long> compareWarning{0};

tSSVersion installedVersion() {
    unsigned long packed = versionOverride.load();
    return tSSVersion(static_cast<uint32_t>(packed != 0 ? packed : ZYNPLIXU_VERSION));
}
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
    return finding == 0 ? compareWarning.load() : finding;
}

void plixMergeStatus(long& status, long finding) {
    if (plixStatusTakes(status, finding)) status = finding;
}

namespace plixTesting {
void overrideVersion(unsigned long packed) { versionOverride.store(packed); }
void setCompareWarning(long warning) { compareWarning.store(warning); }
}  // namespace plixTesting
