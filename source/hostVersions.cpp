#include "source/internal/hostVersions.h"

#include <ZYNPLIXU/debugOutput.h>
#include <ZYNPLIXU/plixVersion.h>
#include "source/internal/libraryIdentity.h"
#include "source/internal/statusMerge.h"
#include <zynkeshu/zynkeshuVersion.h>
#include <zynquelmu/zynquelmuVersion.h>
#include <zynvornu/zynvornuVersion.h>

namespace nZYNVEXA100 {

namespace {

typedef void (*tHostCompare)(const tSSVersion&, const tSSVersion&, long&, const char*);

struct tHostRange {
    tHostCompare compare;
    uint32_t upper;
    uint32_t lower;
    const char* message;
};

// Each host's comparison through a function of this library: the address
// of an imported function is no constant in the platform's C++ ABI (it is
// read from the import table), and the table below must need no code to
// build, as nothing runs such code before DllMain.
template <void (*compare)(const tSSVersion&, const tSSVersion&, long&, const char*)>
void compareHost(const tSSVersion& upper, const tSSVersion& lower, long& status, const char* component) {
    compare(upper, lower, status, component);
}

// Status library, string-resource framework, object broker; the platform
// library follows with its own comparison.
const tHostRange kHostRanges[] = {
    {compareHost<nZYNVORN100::compareVersion>, 0x0101C000u, 0x01004E00u,
     "[%s] version check with zynvorn failed with status = %d\n"},
    {compareHost<nZYNQUELM100::compareVersion>, 0x0100C000u, 0x01004607u,
     "[%s] version check with zynquelm failed with status = %d\n"},
    {compareHost<nZYNKESH100::compareVersion>, 0x0101C000u, 0x0100C001u,
     "[%s] version check with zynkesh failed with status = %d\n"},
};

// The platform's upper bound is built from its five numbers for the
// comparison, as the platform defines them, but printed from its packed
// value, which is ours: the texts agree only under the platform's layout.
constexpr uint32_t kPlatformUpper = 0x01628010u;
constexpr uint32_t kPlatformLower = 0x01628007u;

}  // namespace

void checkHostVersions(long& status) {
    for (const tHostRange& host : kHostRanges) {
        host.compare(tSSVersion(host.upper), tSSVersion(host.lower), status, kComponentName);
        if (status < 0) {
            // %d takes an int on both targets; statuses stay within 32 bits.
            ssprintf(host.message, kComponentName, static_cast<int>(status));
            return;
        }
    }

    const tSSVersion lower(kPlatformLower);
    status = mergedStatus(status, plixCompareVersion(tSSVersion(1, 6, 2, 2, 16), lower));
    if (status >= 0) return;
    char upperText[tSSVersion::kTextSize], lowerText[tSSVersion::kTextSize];
    char oldestText[tSSVersion::kTextSize], currentText[tSSVersion::kTextSize];
    tSSVersion(kPlatformUpper).toStringInterface(upperText);
    lower.toStringInterface(lowerText);
    plixGetOldestCompatibleVersion().toStringInterface(oldestText);
    plixGetCurrentVersion().toStringInterface(currentText);
    ssprintf(
        "[%s] version check with ZYN-PLIX failed.  This component desires the range %s - %s however the "
        "installed ZYN-PLIX supported the range %s - %s\n",
        kComponentName, lowerText, upperText, oldestText, currentText);
}

}  // namespace nZYNVEXA100
