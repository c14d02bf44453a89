// Gives back a table object that the table factory made.
#ifndef ZYNVEXAU_RELEASESTRINGTABLE_H
#define ZYNVEXAU_RELEASESTRINGTABLE_H

#include <zynquelmu/tStringTableBase.h>

namespace nZYNVEXA100 {

// Deletes a factory-made table through its virtual destructor, if the
// holder names one, and empties the holder.
void releaseStringTable(nZYNQUELM100::tStringTableBase*& holder);

}  // namespace nZYNVEXA100

#endif
