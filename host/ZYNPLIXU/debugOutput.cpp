#include <ZYNPLIXU/debugOutput.h>

#include "host/internal/platformRuntime.h"
#include "host/internal/testControlSeams.h"

#include <cstdarg>

namespace {

void emit(const char* text, size_t length) {
    if (testControlSeams::capturedOutput(text, length)) return;
#if defined(_WIN32)
    OutputDebugStringA(text);
#endif
    // One write per message, so that messages from several threads do not
    // interleave within a line.
#if defined(_WIN32) && defined(_MSC_VER)
    // Straight to the standard error handle: this build reads no stdio.h,
    // and a handle written through WriteFile keeps no buffer to flush.
    unsigned long written = 0;
    WriteFile(GetStdHandle(ZYN_STD_ERROR_HANDLE), text, static_cast<unsigned long>(length), &written, nullptr);
#else
    std::fwrite(text, 1, length, stderr);
    std::fflush(stderr);
#endif
}

}  // namespace

void ssprintf(const char* format, ...) {
    char small[512];
    va_list args;
    va_start(args, format);
    int length = platformRuntime::formatList(small, sizeof small, format, args);
    va_end(args);
    if (length < 0) return;
    if (static_cast<size_t>(length) < sizeof small) {
        emit(small, static_cast<size_t>(length));
        return;
    }
    char* large = static_cast<char*>(malloc(static_cast<size_t>(length) + 1));
    if (large == nullptr) {
        // The first part is better than nothing.
        emit(small, sizeof small - 1);
        return;
    }
    va_start(args, format);
    platformRuntime::formatList(large, static_cast<size_t>(length) + 1, format, args);
    va_end(args);
    emit(large, static_cast<size_t>(length));
    free(large);
}

void _ssHalt() {
#if !(defined(_WIN32) && defined(_MSC_VER))
    std::fflush(nullptr);
#endif
    abort();
}
