// The platform allocator: every dynamic block of the family comes from here.
#ifndef ZYNPLIXU_MEMORY_H
#define ZYNPLIXU_MEMORY_H

#include <ZYNPLIXU/zynExport.h>

typedef unsigned long tMemAllocationFlags;

// A block of at least `size` bytes aligned for any object, or null when
// memory is exhausted. When `status` is given and holds no error, an
// exhausted allocator records kPlixStatusOutOfMemory there.
ZYNPLIXU_API void* _memNewUsingCRT(unsigned long size, tMemAllocationFlags flags, long* status);

// Returns a block from _memNewUsingCRT; null is ignored.
ZYNPLIXU_API void _memDelete(void* block);

enum { kPlixStatusOutOfMemory = -50352 };

#endif
