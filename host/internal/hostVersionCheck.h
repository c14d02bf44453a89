// The range test that each host library offers as its compareVersion; shared
// by the hosts' sources, not installed.
#ifndef HOST_VERSION_CHECK_H
#define HOST_VERSION_CHECK_H

#include <ZYNPLIXU/debugOutput.h>
#include <ZYNPLIXU/plixVersion.h>

#include "host/internal/testControlSeams.h"

inline void hostCompareVersion(const char* self, tSSVersion installed, const tSSVersion& upper, const tSSVersion& lower,
                               long& status, const char* caller) {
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

// The version functions of a host library, in its namespace: `self` names
// the library in its messages, `builtIn` is its packed version, which the
// testing build's overrideVersion (testing/hostVersionTesting.h) can replace.
#define ZYN_HOST_VERSION_FUNCTIONS(self, builtIn)                                                                \
    namespace {                                                                                                  \
    tSSVersion installedVersion() {                                                                              \
        return tSSVersion(testControlSeams::installedVersion(static_cast<uint32_t>(builtIn)));                   \
    }                                                                                                            \
    }                                                                                                            \
    tSSVersion getCurrentVersion(long&) { return installedVersion(); }                                           \
    tSSVersion getOldestCompatibleVersion(long&) { return installedVersion(); }                                  \
    void compareVersion(const tSSVersion& upper, const tSSVersion& lower, long& status, const char* component) { \
        hostCompareVersion(self, installedVersion(), upper, lower, status, component);                           \
    }

#endif
