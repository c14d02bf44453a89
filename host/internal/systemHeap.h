// The blocks of the platform library's allocator, from the system heap and
// aligned for any object; shared by the installed allocator and the testing
// build's accounting one. Not installed.
#ifndef HOST_SYSTEM_HEAP_H
#define HOST_SYSTEM_HEAP_H

#include "host/internal/platformRuntime.h"

#include <cstddef>
#include <cstdint>

namespace systemHeap {

constexpr std::size_t kAlignment = alignof(::max_align_t) < 16 ? 16 : alignof(::max_align_t);

#if defined(_WIN32)
// The 32-bit runtime's malloc aligns to 8 only: ask for the alignment.
inline void* allocate(std::size_t size) {
    // A size so near the top that rounding it up would wrap to a small block.
    if (size > static_cast<std::size_t>(-1) - (kAlignment - 1)) return nullptr;
    return _aligned_malloc(size, kAlignment);
}

inline void release(void* block) { _aligned_free(block); }
#else
// malloc aligns every block for any object of fundamental alignment, which
// here is already kAlignment; the aligned entry point would only add a call
// and a rounding on every allocation.
static_assert(alignof(::max_align_t) >= kAlignment, "malloc's blocks are aligned as promised");

inline void* allocate(std::size_t size) {
    // The same bound as where the size is rounded up: no block that large.
    if (size > static_cast<std::size_t>(-1) - (kAlignment - 1)) return nullptr;
    return malloc(size);
}

inline void release(void* block) { free(block); }
#endif

}  // namespace systemHeap

#endif
