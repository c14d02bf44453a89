#include <ZYNPLIXU/debugOutput.h>

#include "host/internal/testControlSeams.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace {

void emit(const char* text, size_t length) {
    if (testControlSeams::capturedOutput(text, length)) return;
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
