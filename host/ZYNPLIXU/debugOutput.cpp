#include <ZYNPLIXU/debugOutput.h>
#include "testing/plixTesting.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace {

std::mutex& outputMutex() {
    static std::mutex mutex;
    return mutex;
}

// Captured text while a test captures; null otherwise.
std::string*& capture() {
    static std::string* text = nullptr;
    return text;
}

}  // namespace

void ssprintf(const char* format, ...) {
    char small[512];
    va_list args;
    va_start(args, format);
    int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (length < 0) return;
    std::string text;
    if (static_cast<size_t>(length) < sizeof small) {
        text.assign(small, static_cast<size_t>(length));
    } else {
        text.resize(static_cast<size_t>(length) + 1);
        va_start(args, format);
        std::vsnprintf(&text[0], text.size(), format, args);
        va_end(args);
        text.resize(static_cast<size_t>(length));
    }
    std::lock_guard<std::mutex> lock(outputMutex());
    if (capture() != nullptr) {
        capture()->append(text);
        return;
    }
#if defined(_WIN32)
    OutputDebugStringA(text.c_str());
#endif
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

void _ssHalt() {
    std::fflush(nullptr);
    std::abort();
}

namespace plixTesting {

void startOutputCapture() {
    std::lock_guard<std::mutex> lock(outputMutex());
    if (capture() == nullptr) capture() = new std::string();
    capture()->clear();
}

size_t stopOutputCapture(char* buffer, size_t size) {
    std::lock_guard<std::mutex> lock(outputMutex());
    std::string* text = capture();
    capture() = nullptr;
    if (text == nullptr) {
        if (size > 0) buffer[0] = '\0';
        return 0;
    }
    size_t length = text->size();
    if (size > 0) {
        size_t copied = length < size - 1 ? length : size - 1;
        std::memcpy(buffer, text->data(), copied);
        buffer[copied] = '\0';
    }
    delete text;
    return length;
}

}  // namespace plixTesting
