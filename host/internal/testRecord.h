// A record the testing build of a host keeps of calls a test asked to see:
// the test hands in the entries, and the host fills them in order. Entries
// past the capacity are counted, not written. A plain aggregate, so that a
// record at namespace scope needs no constructor; the host holds its own
// lock around every use. Shared by the hosts' sources, not installed.
#ifndef HOST_TEST_RECORD_H
#define HOST_TEST_RECORD_H

#include "host/internal/hostLock.h"

#include <cstddef>

template <class tEntry>
struct tTestRecord {
    tEntry* entries;
    std::size_t capacity;
    std::size_t count;

    bool recording() const { return entries != nullptr; }
    void start(tEntry* into, std::size_t size) {
        entries = into;
        capacity = into != nullptr ? size : 0;
        count = 0;
    }
    // The calls counted since start; the record then ends.
    std::size_t stop() {
        std::size_t counted = count;
        *this = tTestRecord{nullptr, 0, 0};
        return counted;
    }
    // Counts one call: the entry to fill in for it, or null past the capacity.
    tEntry* next() {
        tEntry* entry = count < capacity ? &entries[count] : nullptr;
        ++count;
        return entry;
    }
};

// A test's start and stop of a record, under the lock that guards it.
template <class tEntry>
void startRecord(tHostLock& lock, tTestRecord<tEntry>& record, tEntry* entries, std::size_t capacity) {
    tHostLockGuard guard(lock);
    record.start(entries, capacity);
}
template <class tEntry>
std::size_t stopRecord(tHostLock& lock, tTestRecord<tEntry>& record) {
    tHostLockGuard guard(lock);
    return record.stop();
}

#endif
