// Test view of a string resource's registered tables. Not part of the
// production interface.
#ifndef ZYNQUELMU_TESTING_H
#define ZYNQUELMU_TESTING_H

#include <zynquelmu/tStringResourceBase.h>

namespace nZYNQUELM100 {

struct tStringResourceBaseTestAccess {
    // Writes the registered table IDs in registration order; returns how many.
    static int registeredTableIDs(const tStringResourceBase& resource, long* ids, int capacity) {
        int n = 0;
        for (; n < resource._tableCount && n < capacity; ++n) ids[n] = resource._tables[n].tableID;
        return n;
    }
    // Whether lookups in `tableID` go through an index rather than a scan.
    static bool isIndexed(const tStringResourceBase& resource, long tableID) {
        const tStringResourceBase::tRegistration* registration = resource.findRegistration(tableID);
        return registration != nullptr && registration->index != nullptr;
    }
};

}  // namespace nZYNQUELM100

#endif
