// The C runtime and Win32 functions the hosts call. Built in the platform's
// C++ ABI (clang for the msvc target, _MSC_VER) the hosts read neither
// windows.h nor the C runtime's stdio.h and stdlib.h, which do not compile
// in that mode: the few functions are declared here as msvcrt.dll, kernel32
// and ntdll export them (cmake/platformAbi/*.def lists the same). Elsewhere
// the system headers serve. Shared by the hosts' sources, not installed.
#ifndef HOST_PLATFORM_RUNTIME_H
#define HOST_PLATFORM_RUNTIME_H

#include <cstdarg>
#include <cstddef>

#if defined(_WIN32) && defined(_MSC_VER)
extern "C" {
struct tWin32SrwLock {
    void* state;
};
__declspec(dllimport) void __stdcall AcquireSRWLockExclusive(tWin32SrwLock*);
__declspec(dllimport) void __stdcall ReleaseSRWLockExclusive(tWin32SrwLock*);
__declspec(dllimport) void __stdcall OutputDebugStringA(const char*);
__declspec(dllimport) void* __stdcall GetStdHandle(unsigned long);
__declspec(dllimport) int __stdcall WriteFile(void*, const void*, unsigned long, unsigned long*, void*);
__declspec(dllimport) unsigned char __stdcall RtlDllShutdownInProgress(void);
__declspec(dllimport) void* __cdecl _aligned_malloc(size_t, size_t);
__declspec(dllimport) void __cdecl _aligned_free(void*);
__declspec(dllimport) void* __cdecl malloc(size_t);
__declspec(dllimport) void __cdecl free(void*);
__declspec(dllimport) int __cdecl _vsnprintf(char*, size_t, const char*, va_list);
__declspec(dllimport) int __cdecl _vscprintf(const char*, va_list);
__declspec(dllimport) __declspec(noreturn) void __cdecl abort(void);
}
#define ZYN_SRWLOCK tWin32SrwLock
#define ZYN_SRWLOCK_INIT \
    { nullptr }
#define ZYN_STD_ERROR_HANDLE (static_cast<unsigned long>(-12))
#elif defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
extern "C" __declspec(dllimport) BOOLEAN NTAPI RtlDllShutdownInProgress(void);
#define ZYN_SRWLOCK SRWLOCK
#define ZYN_SRWLOCK_INIT \
    { SRWLOCK_INIT }
#else
#include <cstdio>
#include <cstdlib>
#endif

namespace platformRuntime {

// vsnprintf's contract on every target: at most size - 1 characters and a
// NUL, the answer the length of the whole text (negative on a bad format).
inline int formatList(char* buffer, size_t size, const char* format, va_list args) {
#if defined(_WIN32) && defined(_MSC_VER)
    va_list again;
    va_copy(again, args);
    const int length = _vscprintf(format, again);
    va_end(again);
    if (size == 0 || length < 0) return length;
    // msvcrt's _vsnprintf writes no NUL when the text fills the buffer.
    _vsnprintf(buffer, size - 1, format, args);
    buffer[static_cast<size_t>(length) < size ? static_cast<size_t>(length) : size - 1] = '\0';
    return length;
#else
    return std::vsnprintf(buffer, size, format, args);
#endif
}

// Never in line: clang 14 for the msvc target, putting it in line, passed
// formatList a va_list without the arguments (a version printed as
// addresses).
#if defined(_MSC_VER)
__declspec(noinline)
#endif
    inline int format(char* buffer, size_t size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int length = formatList(buffer, size, format, args);
    va_end(args);
    return length;
}

}  // namespace platformRuntime

#endif
