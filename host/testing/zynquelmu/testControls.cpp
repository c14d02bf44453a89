// The test controls of the string-resource framework's testing build
// (testing/quelmTesting.h, testing/hostVersionTesting.h), behind its seams
// (host/internal/testControlSeams.h): the record of withdrawn tables and the
// version override; what the tests see of a resource's registrations.
#include <zynquelmu/tStringResourceBase.h>

#include "host/internal/hostLock.h"
#include "host/internal/testControlSeams.h"
#include "host/internal/testRecord.h"
#include "testing/hostVersionTesting.h"
#include "testing/quelmTesting.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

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

// Each live resource's registrations as the framework last reported them
// (tablesChanged): the tests read a resource's private state from here,
// with no access to the class itself. Fixed storage, so that keeping the
// view allocates nothing the accounting would count.
struct tRegistrationView {
    const tStringResourceBase* resource;  // null: a free entry
    int count;
    long tableIDs[tStringResourceBase::kTableCapacity];
    bool indexed[tStringResourceBase::kTableCapacity];
};
tHostLock viewLock = ZYN_HOST_LOCK_INIT;
tRegistrationView views[256];

// The view of `resource`, or with `add` a free entry for it (null: none).
tRegistrationView* viewOf(const tStringResourceBase* resource, bool add) {
    tRegistrationView* free = nullptr;
    for (tRegistrationView& view : views) {
        if (view.resource == resource) return &view;
        if (free == nullptr && view.resource == nullptr) free = &view;
    }
    if (!add) return nullptr;
    if (free == nullptr) {
        // A view lost would answer "not registered": stop instead.
        std::fprintf(stderr, "quelmTesting: more than %d live string resources\n",
                     static_cast<int>(sizeof views / sizeof views[0]));
        std::abort();
    }
    free->resource = resource;
    return free;
}

void keepRegistrations(const tStringResourceBase* resource, const tTableRegistration* tables, int count) {
    tHostLockGuard guard(viewLock);
    tRegistrationView* view = viewOf(resource, count > 0);
    if (view == nullptr) return;
    if (count == 0) {
        view->resource = nullptr;
        return;
    }
    view->count = count;
    for (int i = 0; i < count; ++i) {
        view->tableIDs[i] = tables[i].tableID;
        view->indexed[i] = tables[i].index != nullptr;
    }
}
}  // namespace

int tStringResourceBaseTestAccess::registeredTableIDs(const tStringResourceBase& resource, long* ids, int capacity) {
    tHostLockGuard guard(viewLock);
    const tRegistrationView* view = viewOf(&resource, false);
    int n = 0;
    for (; view != nullptr && n < view->count && n < capacity; ++n) ids[n] = view->tableIDs[n];
    return n;
}

bool tStringResourceBaseTestAccess::isIndexed(const tStringResourceBase& resource, long tableID) {
    tHostLockGuard guard(viewLock);
    const tRegistrationView* view = viewOf(&resource, false);
    for (int i = 0; view != nullptr && i < view->count; ++i)
        if (view->tableIDs[i] == tableID) return view->indexed[i];
    return false;
}

}  // namespace nZYNQUELM100

void testControlSeams::tableWithdrawing(const nZYNQUELM100::tStringResourceBase* resource, long tableID) {
    nZYNQUELM100::recordWithdrawal(resource, tableID);
}
void testControlSeams::tablesChanged(const nZYNQUELM100::tStringResourceBase* resource,
                                     const nZYNQUELM100::tTableRegistration* tables, int count) {
    nZYNQUELM100::keepRegistrations(resource, tables, count);
}

namespace quelmTesting {
void startWithdrawalRecord(tWithdrawal* entries, size_t capacity) {
    startRecord(nZYNQUELM100::withdrawalLock, nZYNQUELM100::withdrawalRecord, entries, capacity);
}
size_t stopWithdrawalRecord() { return stopRecord(nZYNQUELM100::withdrawalLock, nZYNQUELM100::withdrawalRecord); }

void overrideVersion(unsigned long packed) { testControlSeams::overrideInstalledVersion(packed); }
}  // namespace quelmTesting
