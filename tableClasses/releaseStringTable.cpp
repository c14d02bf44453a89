#include "tableClasses/internal/releaseStringTable.h"
#include "tableClasses/internal/tableObjectMemory.h"

#include <zynvexau/tStringTable.h>

namespace nZYNVEXA100 {

#if defined(_WIN32) && defined(__i386__)
void releaseTableObject(void* block) noexcept { _memDelete(block); }
#endif

}  // namespace nZYNVEXA100
