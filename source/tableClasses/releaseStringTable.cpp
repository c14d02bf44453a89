#include "internal/releaseStringTable.h"

#include <zynvexau/tStringTable.h>

namespace nZYNVEXA100 {

void releaseStringTable(tStringTableBase*& holder) {
    // The object's own deallocation goes with its virtual destructor: a table
    // class returns its block to the host allocator.
    delete holder;
    holder = nullptr;
}

#if defined(_WIN32) && defined(__i386__)
void releaseObject(void* block) noexcept { _memDelete(block); }
#endif

}  // namespace nZYNVEXA100
