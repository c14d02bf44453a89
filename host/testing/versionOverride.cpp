// A testing host reports the version a test set through its
// overrideVersion control, or the one it was built as.
#include "host/internal/testControlSeams.h"

#include <atomic>

namespace {
std::atomic<unsigned long> versionOverride{0};
}

uint32_t testControlSeams::installedVersion(uint32_t builtIn) {
    unsigned long packed = versionOverride.load();
    return packed != 0 ? static_cast<uint32_t>(packed) : builtIn;
}

void testControlSeams::overrideInstalledVersion(unsigned long packed) { versionOverride.store(packed); }
