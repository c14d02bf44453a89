// The range test that each host library offers as its compareVersion; shared
// by the hosts' sources, not installed.
#ifndef HOST_VERSION_CHECK_H
#define HOST_VERSION_CHECK_H

#include <ZYNPLIXU/debugOutput.h>
#include <ZYNPLIXU/plixVersion.h>

#if defined(ZYN_HOST_TESTING)
#include "testing/hostVersionTesting.h"

#include <atomic>
#endif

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

// The version functions of a host library, in its namespace: `self` names
// the library in its messages, `builtIn` is its packed version, which the
// testing build's testing::overrideVersion can replace.
#if defined(ZYN_HOST_TESTING)
#define ZYN_HOST_INSTALLED_VERSION(builtIn)                                                            \
    namespace {                                                                                        \
    std::atomic<unsigned long> versionOverride{0};                                                     \
    tSSVersion installedVersion() {                                                                    \
        unsigned long packed = versionOverride.load();                                                 \
        return tSSVersion(static_cast<uint32_t>(packed != 0 ? packed : (builtIn)));                    \
    }                                                                                                  \
    }                                                                                                  \
    namespace testing {                                                                                \
    void overrideVersion(unsigned long packed) { versionOverride.store(packed); }                      \
    }
#else
#define ZYN_HOST_INSTALLED_VERSION(builtIn)                                                            \
    namespace {                                                                                        \
    tSSVersion installedVersion() { return tSSVersion(static_cast<uint32_t>(builtIn)); }               \
    }
#endif

#define ZYN_HOST_VERSION_FUNCTIONS(self, builtIn)                                                      \
    ZYN_HOST_INSTALLED_VERSION(builtIn)                                                                \
    tSSVersion getCurrentVersion(long&) { return installedVersion(); }                                 \
    tSSVersion getOldestCompatibleVersion(long&) { return installedVersion(); }                        \
    void compareVersion(const tSSVersion& upper, const tSSVersion& lower, long& status, const char* component) { \
        hostCompareVersion(self, installedVersion(), upper, lower, status, component);                 \
    }

#endif
