// Wraps one attribute's enumerated value table in a new table object.
#ifndef ZYNVEXAU_ENUMVALUETABLEFACTORY_H
#define ZYNVEXAU_ENUMVALUETABLEFACTORY_H

#include <zynquelmu/tStringTableBase.h>

namespace nZYNVEXA100 {

// A new, initialised table object over the rows of `attributeID`, from the
// host allocator; null, with nothing allocated, for an attribute without
// enumerated values, and null, with nothing constructed, when the allocator
// has no memory. The caller releases it with releaseStringTable
// (tableClasses/internal/releaseStringTable.h).
nZYNQUELM100::tStringTableBase* createEnumValueTable(long attributeID);

}  // namespace nZYNVEXA100

#endif
