// A readable page followed by an unreadable one, so that a lookup that
// reads past the end of the name it is given faults instead of passing.
#ifndef ZYNVEXAU_TESTS_GUARDEDPAGE_H
#define ZYNVEXAU_TESTS_GUARDEDPAGE_H

#include <algorithm>
#include <cstddef>
#include <string>

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

class tGuardedPage {
public:
    tGuardedPage() {
#if defined(_WIN32)
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        _size = info.dwPageSize;
        void* pages = VirtualAlloc(nullptr, 2 * _size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        DWORD previous = 0;
        if (pages != nullptr && VirtualProtect(static_cast<char*>(pages) + _size, _size, PAGE_NOACCESS, &previous))
            _pages = static_cast<char*>(pages);
#else
        _size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        void* pages = mmap(nullptr, 2 * _size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages != MAP_FAILED && mprotect(static_cast<char*>(pages) + _size, _size, PROT_NONE) == 0)
            _pages = static_cast<char*>(pages);
#endif
    }
    ~tGuardedPage() {
#if defined(_WIN32)
        if (_pages != nullptr) VirtualFree(_pages, 0, MEM_RELEASE);
#else
        if (_pages != nullptr) munmap(_pages, 2 * _size);
#endif
    }
    tGuardedPage(const tGuardedPage&) = delete;
    tGuardedPage& operator=(const tGuardedPage&) = delete;

    bool ready() const { return _pages != nullptr; }
    // The readable page, filled with `fill`, with `text` and its terminator
    // placed to end `gap` bytes before the unreadable page.
    const char* place(const std::string& text, std::size_t gap, char fill) {
        std::fill(_pages, _pages + _size, fill);
        char* at = _pages + _size - gap - text.size() - 1;
        std::copy(text.begin(), text.end(), at);
        at[text.size()] = '\0';
        return at;
    }

private:
    char* _pages = nullptr;
    std::size_t _size = 0;
};

#endif
