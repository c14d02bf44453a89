#include <ZYNPLIXU/plixVersion.h>

#include "host/internal/testControlSeams.h"

#ifndef ZYNPLIXU_VERSION
#define ZYNPLIXU_VERSION 0x01628010u  // 1.6.2b16
#endif

namespace {
tSSVersion installedVersion() {
    return tSSVersion(testControlSeams::installedVersion(static_cast<uint32_t>(ZYNPLIXU_VERSION)));
}
}  // namespace

tSSVersion plixGetCurrentVersion() { return installedVersion(); }
tSSVersion plixGetOldestCompatibleVersion() { return installedVersion(); }

long plixRangeFinding(tSSVersion upper, tSSVersion lower, tSSVersion oldest, tSSVersion current) {
    if (upper < lower) return kPlixStatusEmptyRange;
    // The ranges need only overlap, ends included: upper equal to oldest passes.
    if (upper < oldest) return kPlixStatusNewerThanAccepted;
    if (current < lower) return kPlixStatusOlderThanAccepted;
    return 0;
}

long plixCompareVersion(tSSVersion upper, tSSVersion lower) {
    long finding = plixRangeFinding(upper, lower, plixGetOldestCompatibleVersion(), plixGetCurrentVersion());
    // The seam's answer replaces only 0, so a failed range keeps its code.
    return finding == 0 ? testControlSeams::plainCompareFinding() : finding;
}

void plixMergeStatus(long& status, long finding) {
    if (plixStatusTakes(status, finding)) status = finding;
}
