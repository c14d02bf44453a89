#include <zynvexau/zynvexauVersion.h>

#include <ZYNPLIXU/debugOutput.h>
#include "source/internal/libraryIdentity.h"
#include "source/internal/builtVersion.h"
#include "source/internal/statusMerge.h"

namespace nZYNVEXA100 {

namespace {
constexpr uint32_t kVersion = builtVersion::kPacked;
// The build packed the fields as the platform library lays them out.
static_assert(builtVersion::kMajor < 256 && builtVersion::kMinor < 16 && builtVersion::kUpdate < 16 &&
                  builtVersion::kStage < 4 && builtVersion::kBuild < 16384,
              "each field fits its bits");
// For 0x0100C000 the fields are major 1, minor 0, update 0, stage 3 and build 0: 1 << 24 gives
// 0x01000000 and 3 << 14 gives 0xC000.
static_assert(kVersion == (builtVersion::kMajor << 24 | builtVersion::kMinor << 20 | builtVersion::kUpdate << 16 |
                           builtVersion::kStage << 14 | builtVersion::kBuild),
              "the packed version is its fields");

constexpr long kEmptyRange = -50000;
constexpr long kNewerThanAccepted = -50253;
constexpr long kOlderThanAccepted = -50252;

// Whether this library lies in [lower, upper]: the empty range first, then
// too new, then too old, the packed values compared as unsigned numbers.
constexpr long rangeFinding(uint32_t upper, uint32_t lower) {
    if (upper < lower) return kEmptyRange;
    if (upper < kVersion) return kNewerThanAccepted;
    if (kVersion < lower) return kOlderThanAccepted;
    return 0;
}
// This upper bound also lies below kVersion, so testing for too new first would give -50253
// instead of -50000.
static_assert(rangeFinding(0x01000000u, 0x01008000u) == kEmptyRange, "an empty range below is empty first");
// As a signed number 0x80000000 would be negative, and the range would wrongly count as empty.
static_assert(rangeFinding(0x80000000u, 0x7FFFFFFFu) == kOlderThanAccepted, "unsigned, not signed");

tSSVersion libraryVersion(long&) { return tSSVersion(kVersion); }
}  // namespace

tSSVersion getCurrentVersion(long& status) { return libraryVersion(status); }
tSSVersion getOldestCompatibleVersion(long& status) { return libraryVersion(status); }

void compareVersion(const tSSVersion& upper, const tSSVersion& lower, long& status, const char* component) {
    if (status < 0) return;
    status = mergedStatus(status, rangeFinding(upper.getPacked(), lower.getPacked()));
    // An error held on entry has already returned, so a negative status here is this call's own
    // finding. A warning such as 3 stays 3 when the version is in range, and nothing is printed.
    if (status >= 0) return;

    long ignored = 0;
    char upperText[tSSVersion::kTextSize], lowerText[tSSVersion::kTextSize];
    char oldestText[tSSVersion::kTextSize], currentText[tSSVersion::kTextSize];
    upper.toStringInterface(upperText);
    lower.toStringInterface(lowerText);
    getOldestCompatibleVersion(ignored).toStringInterface(oldestText);
    getCurrentVersion(ignored).toStringInterface(currentText);
    if (component != nullptr)
        ssprintf(
            "[%s] version check failed.  Component %s desires the range %s - %s however the installed range is "
            "%s - %s\n",
            kComponentName, component, lowerText, upperText, oldestText, currentText);
    else
        ssprintf(
            "[%s] version check failed.  The calling component desires the range %s - %s however the installed "
            "range is %s - %s\n",
            kComponentName, lowerText, upperText, oldestText, currentText);
}

}  // namespace nZYNVEXA100
