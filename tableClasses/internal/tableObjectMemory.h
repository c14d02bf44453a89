// The memory of the catalogue's table objects, of which there are 305
// classes: on 32-bit Windows they are released through one function that
// takes the block in the register holding `this` in a member call, so that
// each class's deleting destructor is a single jump there instead of a call
// of its own. Not exported, and not installed: only the library's own
// classes use it.
#ifndef ZYNVEXAU_TABLEOBJECTMEMORY_H
#define ZYNVEXAU_TABLEOBJECTMEMORY_H

#include <zynvexau/libraryMemory.h>

namespace nZYNVEXA100 {

#if defined(_WIN32) && defined(__i386__)
[[gnu::fastcall, gnu::noinline]] void releaseTableObject(void* block) noexcept;
#else
inline void releaseTableObject(void* block) noexcept { _memDelete(block); }
#endif

}  // namespace nZYNVEXA100

// ZYNVEXAU_HOST_ALLOCATED, released through releaseTableObject.
#define ZYNVEXAU_TABLE_OBJECT_ALLOCATED                                                                  \
    static void* operator new(std::size_t size) noexcept { return ::nZYNVEXA100::allocateObject(size); } \
    static void* operator new(std::size_t, void* place) noexcept { return place; }                       \
    static void operator delete(void* block) noexcept { ::nZYNVEXA100::releaseTableObject(block); }      \
    static void operator delete(void*, void*) noexcept {}

#endif
