// The library's objects live in the host allocator. Classes opt in with
// ZYNVEXAU_HOST_ALLOCATED; the global operator new is never replaced, since
// on Linux that would replace it for the whole process.
#ifndef ZYNVEXAU_LIBRARYMEMORY_H
#define ZYNVEXAU_LIBRARYMEMORY_H

#include <ZYNPLIXU/memory.h>

#include <cstddef>
#include <new>

namespace nZYNVEXA100 {

// A block for one object: flags 0 and no status.
inline void* allocateObject(std::size_t size) noexcept {
    return _memNewUsingCRT(static_cast<unsigned long>(size), 0, nullptr);
}

inline void releaseObject(void* block) noexcept { _memDelete(block); }

}  // namespace nZYNVEXA100

// Non-throwing class allocation functions: a null block means no object is
// constructed and the new-expression yields null.
#define ZYNVEXAU_HOST_ALLOCATED                                                                          \
    static void* operator new(std::size_t size) noexcept { return ::nZYNVEXA100::allocateObject(size); } \
    static void* operator new(std::size_t, void* place) noexcept { return place; }                       \
    static void operator delete(void* block) noexcept { ::nZYNVEXA100::releaseObject(block); }           \
    static void operator delete(void*, void*) noexcept {}

#endif
