// Test view of a string resource's registered tables, and the record of
// their withdrawals (exported by the testing build of the framework only).
// Not part of the production interface.
#ifndef ZYNQUELMU_TESTING_H
#define ZYNQUELMU_TESTING_H

#include <zynquelmu/tStringResourceBase.h>

#include <stddef.h>

namespace quelmTesting {
// One _unregisterStringTableFor call: the resource, the table ID, and the
// row count its table reported at that moment (-1: no table under the ID).
struct tWithdrawal {
    const nZYNQUELM100::tStringResourceBase* resource;
    long tableID;
    long rowCount;
};
// From now on each withdrawal is written to the next of `capacity` entries.
ZYNQUELMU_API void startWithdrawalRecord(tWithdrawal* entries, size_t capacity);
// Ends the record; the withdrawals since the start (may exceed the capacity).
ZYNQUELMU_API size_t stopWithdrawalRecord();
}  // namespace quelmTesting

namespace nZYNQUELM100 {

// What the tests see of a resource's registrations, from the testing build.
struct ZYNQUELMU_API tStringResourceBaseTestAccess {
    // Writes the registered table IDs in registration order; returns how many.
    static int registeredTableIDs(const tStringResourceBase& resource, long* ids, int capacity);
    // Whether lookups in `tableID` go through an index rather than a scan.
    static bool isIndexed(const tStringResourceBase& resource, long tableID);
};

}  // namespace nZYNQUELM100

#endif
