// The test controls of the platform library's testing build (declared in
// testing/plixTesting.h), behind its seams (host/internal/testControlSeams.h):
// output capture, the compare warning and the other five-number layout.
// The allocator's are in accountingMemory.cpp, the version override in
// testing/versionOverride.cpp.
#include "host/internal/hostLock.h"
#include "host/internal/testControlSeams.h"
#include "testing/plixTesting.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {

tHostLock captureLock = ZYN_HOST_LOCK_INIT;

// What a test captures, on the system heap; `active` while it captures.
struct tCapture {
    char* text;
    size_t length;
    size_t capacity;
    bool active;
};
tCapture capture = {nullptr, 0, 0, false};

// Keeps `text` when a capture is on; whether it did.
bool keep(const char* text, size_t length) {
    tHostLockGuard guard(captureLock);
    if (!capture.active) return false;
    if (capture.length + length + 1 > capture.capacity) {
        size_t capacity = capture.capacity < 256 ? 256 : capture.capacity;
        while (capacity < capture.length + length + 1) capacity *= 2;
        char* grown = static_cast<char*>(std::realloc(capture.text, capacity));
        if (grown == nullptr) return true;  // dropped, as a full pipe would
        capture.text = grown;
        capture.capacity = capacity;
    }
    std::memcpy(capture.text + capture.length, text, length);
    capture.length += length;
    capture.text[capture.length] = '\0';
    return true;
}

std::atomic<long> compareWarning{0};
std::atomic<bool> otherLayout{false};

}  // namespace

bool testControlSeams::capturedOutput(const char* text, size_t length) { return keep(text, length); }
long testControlSeams::plainCompareFinding() { return compareWarning.load(); }
bool testControlSeams::otherFiveNumberLayout() { return otherLayout.load(); }

namespace plixTesting {

void overrideVersion(unsigned long packed) { testControlSeams::overrideInstalledVersion(packed); }
void setCompareWarning(long warning) { compareWarning.store(warning); }
void useOtherFiveNumberLayout(bool on) { otherLayout.store(on); }

void startOutputCapture() {
    tHostLockGuard guard(captureLock);
    capture.active = true;
    capture.length = 0;
    if (capture.text != nullptr) capture.text[0] = '\0';
}

size_t stopOutputCapture(char* buffer, size_t size) {
    tHostLockGuard guard(captureLock);
    size_t length = capture.active ? capture.length : 0;
    if (size > 0) {
        size_t copied = length < size - 1 ? length : size - 1;
        if (copied != 0) std::memcpy(buffer, capture.text, copied);
        buffer[copied] = '\0';
    }
    std::free(capture.text);
    capture = tCapture{nullptr, 0, 0, false};
    return length;
}

}  // namespace plixTesting
