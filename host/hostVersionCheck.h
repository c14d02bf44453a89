// The range test that each host library offers as its compareVersion; shared
// by the hosts' sources, not installed.
#ifndef HOST_VERSION_CHECK_H
#define HOST_VERSION_CHECK_H

#include "ZYNPLIXU/debugOutput.h"
#include "ZYNPLIXU/plixVersion.h"

// Folds one host's range finding into the caller's status and prints the wanted range beside the
// installed version when that leaves an error. A status already negative returns at once, so an
// earlier failure is neither replaced nor reported again; a positive warning does give way to a
// failed range.
inline void hostCompareVersion(const char* self, tSSVersion installed, const tSSVersion& upper,
                               const tSSVersion& lower, long& status, const char* caller) {
    if (status < 0) return;
    plixMergeStatus(status, plixRangeFinding(upper, lower, installed, installed));
    if (status >= 0) return;
    char lowerText[tSSVersion::kTextSize], upperText[tSSVersion::kTextSize], installedText[tSSVersion::kTextSize];
    lower.toStringInterface(lowerText);
    upper.toStringInterface(upperText);
    installed.toStringInterface(installedText);
    ssprintf("[%s] version check failed.  Component %s desires the range %s - %s however %s is %s\n", self,
             caller != nullptr ? caller : "(unnamed)", lowerText, upperText, self, installedText);
}

#endif
