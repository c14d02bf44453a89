#include <zynvexau/zynvexauVersion.h>

#include <ZYNPLIXU/debugOutput.h>
#include <ZYNPLIXU/plixVersion.h>
#include "internal/libraryIdentity.h"

namespace nZYNVEXA100 {

namespace {
constexpr uint32_t kVersion = 0x0100C000u;

tSSVersion libraryVersion(long&) { return tSSVersion(kVersion); }
}  // namespace

tSSVersion getCurrentVersion(long& status) { return libraryVersion(status); }
tSSVersion getOldestCompatibleVersion(long& status) { return libraryVersion(status); }

void compareVersion(const tSSVersion& upper, const tSSVersion& lower, long& status, const char* component) {
    if (status < 0) return;
    // Empty range first, then too new, then too old; unsigned comparisons.
    plixMergeStatus(status, plixRangeFinding(upper, lower, tSSVersion(kVersion), tSSVersion(kVersion)));
    if (status >= 0) return;

    long ignored = 0;
    char upperText[tSSVersion::kTextSize], lowerText[tSSVersion::kTextSize];
    char oldestText[tSSVersion::kTextSize], currentText[tSSVersion::kTextSize];
    upper.toStringInterface(upperText);
    lower.toStringInterface(lowerText);
    getOldestCompatibleVersion(ignored).toStringInterface(oldestText);
    getCurrentVersion(ignored).toStringInterface(currentText);
    if (component != nullptr)
        ssprintf("[%s] version check failed.  Component %s desires the range %s - %s however the installed range is "
                 "%s - %s\n",
                 kComponentName, component, lowerText, upperText, oldestText, currentText);
    else
        ssprintf("[%s] version check failed.  The calling component desires the range %s - %s however the installed "
                 "range is %s - %s\n",
                 kComponentName, lowerText, upperText, oldestText, currentText);
}

}  // namespace nZYNVEXA100
