#include <ZYNPLIXU/memory.h>

#include "host/internal/processEnding.h"
#include "host/internal/systemHeap.h"

// What ships: the system allocator and nothing shared between threads.

void* _memNewUsingCRT(unsigned long size, tMemAllocationFlags, long* status) {
    void* block = systemHeap::allocate(size == 0 ? 1 : size);
    if (block == nullptr && status != nullptr && *status >= 0) *status = kPlixStatusOutOfMemory;
    return block;
}

// A block freed while the process ends is left to it (see processEnding.h).
void _memDelete(void* block) {
    if (block != nullptr && !processIsEnding()) systemHeap::release(block);
}
