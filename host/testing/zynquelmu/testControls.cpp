// The test controls of the string-resource framework's testing build
// (testing/quelmTesting.h, testing/hostVersionTesting.h), behind its seams
// (internal/testControlSeams.h): the record of withdrawn tables and the
// version override; what the tests see of a resource's registrations.
#include <zynquelmu/tStringResourceBase.h>

#include "internal/hostLock.h"
#include "internal/testControlSeams.h"
#include "internal/testRecord.h"
#include "testing/hostVersionTesting.h"
#include "testing/quelmTesting.h"

#include <cstdint>

namespace nZYNQUELM100 {

namespace {
tHostLock withdrawalLock = ZYN_HOST_LOCK_INIT;
tTestRecord<quelmTesting::tWithdrawal> withdrawalRecord = {nullptr, 0, 0};

void recordWithdrawal(const tStringResourceBase* resource, long tableID) {
    const iStringTable* table = resource->getRegisteredTable(tableID);
    tHostLockGuard guard(withdrawalLock);
    if (!withdrawalRecord.recording()) return;
    if (quelmTesting::tWithdrawal* entry = withdrawalRecord.next()) {
        // Asking the table proves it still whole: a member table already
        // destroyed has lost its accessor.
        uint32_t rows = 0;
        long rowCount = table != nullptr && table->getTable(&rows) != nullptr ? static_cast<long>(rows) : -1;
        *entry = {resource, tableID, rowCount};
    }
}
}  // namespace

int tStringResourceBaseTestAccess::registeredTableIDs(const tStringResourceBase& resource, long* ids, int capacity) {
    int n = 0;
    for (; n < resource._tableCount && n < capacity; ++n) ids[n] = resource._tables[n].tableID;
    return n;
}

bool tStringResourceBaseTestAccess::isIndexed(const tStringResourceBase& resource, long tableID) {
    for (int i = 0; i < resource._tableCount; ++i)
        if (resource._tables[i].tableID == tableID) return resource._tables[i].index != nullptr;
    return false;
}

}  // namespace nZYNQUELM100

void testControlSeams::tableWithdrawing(const nZYNQUELM100::tStringResourceBase* resource, long tableID) {
    nZYNQUELM100::recordWithdrawal(resource, tableID);
}

namespace quelmTesting {
void startWithdrawalRecord(tWithdrawal* entries, size_t capacity) {
    startRecord(nZYNQUELM100::withdrawalLock, nZYNQUELM100::withdrawalRecord, entries, capacity);
}
size_t stopWithdrawalRecord() { return stopRecord(nZYNQUELM100::withdrawalLock, nZYNQUELM100::withdrawalRecord); }

void overrideVersion(unsigned long packed) { testControlSeams::overrideInstalledVersion(packed); }
}  // namespace quelmTesting
