#include <ZYNPLIXU/debugOutput.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(_WIN32)
#include <windows.h>
#endif

#if defined(ZYN_HOST_TESTING)
#include "hostLock.h"
#include "testing/plixTesting.h"
#endif

namespace {

#if defined(ZYN_HOST_TESTING)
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
bool captured(const char* text, size_t length) {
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
#else
bool captured(const char*, size_t) { return false; }
#endif

void emit(const char* text, size_t length) {
    if (captured(text, length)) return;
#if defined(_WIN32)
    OutputDebugStringA(text);
#endif
    // One write per message, so that messages from several threads do not
    // interleave within a line.
    std::fwrite(text, 1, length, stderr);
    std::fflush(stderr);
}

}  // namespace

void ssprintf(const char* format, ...) {
    char small[512];
    va_list args;
    va_start(args, format);
    int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (length < 0) return;
    if (static_cast<size_t>(length) < sizeof small) {
        emit(small, static_cast<size_t>(length));
        return;
    }
    char* large = static_cast<char*>(std::malloc(static_cast<size_t>(length) + 1));
    if (large == nullptr) {
        // The first part is better than nothing.
        emit(small, sizeof small - 1);
        return;
    }
    va_start(args, format);
    std::vsnprintf(large, static_cast<size_t>(length) + 1, format, args);
    va_end(args);
    emit(large, static_cast<size_t>(length));
    std::free(large);
}

void _ssHalt() {
    std::fflush(nullptr);
    std::abort();
}

#if defined(ZYN_HOST_TESTING)
namespace plixTesting {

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
#endif
