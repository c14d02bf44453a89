// The test controls of the string-resource framework's testing build
// (testing/quelmTesting.h, testing/hostVersionTesting.h), behind its seams
// (internal/testControlSeams.h): the record of withdrawn tables and the
// version override.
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
tTestRecord<testing::tWithdrawal> withdrawalRecord = {nullptr, 0, 0};

void recordWithdrawal(const tStringResourceBase* resource, long tableID) {
    const iStringTable* table = resource->getRegisteredTable(tableID);
    tHostLockGuard guard(withdrawalLock);
    if (!withdrawalRecord.recording()) return;
    if (testing::tWithdrawal* entry = withdrawalRecord.next()) {
        // Asking the table proves it still whole: a member table already
        // destroyed has lost its accessor.
        uint32_t rows = 0;
        long rowCount = table != nullptr && table->getTable(&rows) != nullptr ? static_cast<long>(rows) : -1;
        *entry = {resource, tableID, rowCount};
    }
}
}  // namespace

namespace testing {
void startWithdrawalRecord(tWithdrawal* entries, size_t capacity) {
    tHostLockGuard guard(withdrawalLock);
    withdrawalRecord.start(entries, capacity);
}

size_t stopWithdrawalRecord() {
    tHostLockGuard guard(withdrawalLock);
    return withdrawalRecord.stop();
}

void overrideVersion(unsigned long packed) { testControlSeams::overrideInstalledVersion(packed); }
}  // namespace testing

}  // namespace nZYNQUELM100

void testControlSeams::tableWithdrawing(const nZYNQUELM100::tStringResourceBase* resource, long tableID) {
    nZYNQUELM100::recordWithdrawal(resource, tableID);
}
