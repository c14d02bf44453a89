// Gives back a table object that the table factory made.
#ifndef ZYNVEXAU_RELEASESTRINGTABLE_H
#define ZYNVEXAU_RELEASESTRINGTABLE_H

#include <zynquelmu/tStringTableBase.h>

namespace nZYNVEXA100 {

// Deletes a factory-made table through its virtual destructor, if the
// holder names one, and empties the holder. The object's own deallocation
// goes with its virtual destructor: a table class returns its block to the
// host allocator. Inline, so that a request's release is the one virtual
// call and no call around it.
inline void releaseStringTable(nZYNQUELM100::tStringTableBase*& holder) {
    delete holder;
    holder = nullptr;
}

}  // namespace nZYNVEXA100

#endif
