/*
 * Hands out and takes back memory blocks while keeping a set of the live ones, so that a pointer
 * the set does not hold is counted and left alone. An allocation consults the fault switches and
 * asks the system heap, then is recorded and entered in the set under the lock. A deletion leaves
 * the set before it reaches the heap. Counters and fault switches are atomics, used without the
 * lock.
 */
#include <ZYNPLIXU/memory.h>

#include "host/internal/hostLock.h"
#include "host/internal/processEnding.h"
#include "host/internal/systemHeap.h"
#include "host/internal/testRecord.h"
#include "testing/plixTesting.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The testing build: every block is accounted for under one lock, so that
// a double or foreign free is caught instead of corrupting the heap, and
// allocations can be made to fail or be recorded.

namespace {

tHostLock accountingLock = ZYN_HOST_LOCK_INIT;

// The live blocks: open addressing over the system heap, so that keeping
// account never calls the allocator it watches. Freed when it empties.
struct tBlockSet {
    const void** slots;
    std::size_t capacity;  // a power of two, or 0
    // Withdrawn slots count because they lengthen probe paths as live ones do. insert keeps this
    // at half the capacity or less, so probe meets a null slot and ends.
    std::size_t used;      // live and withdrawn slots
    std::size_t count;     // live slots

    // Marks an erased slot. Null there would cut the path to blocks placed beyond it, and address
    // 1 is no aligned block.
    static const void* withdrawn() { return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(1)); }

    std::size_t home(const void* block) const {
        std::uintptr_t bits = reinterpret_cast<std::uintptr_t>(block) / systemHeap::kAlignment;
        return static_cast<std::size_t>(bits * 2654435761u) & (capacity - 1);
    }

    // The slot of `block`, or of the first free slot on its path.
    std::size_t probe(const void* block) const {
        std::size_t at = home(block);
        while (slots[at] != nullptr && slots[at] != block) at = (at + 1) & (capacity - 1);
        return at;
    }

    bool grow() {
        // Sized by live slots alone, so a rebuild may only shed withdrawn ones: 15 live need 16 *
        // 4 = 64, while 32 live need 132 and get 256.
        std::size_t capacity = 64;
        while (capacity < (count + 1) * 4) capacity *= 2;
        const void** fresh = static_cast<const void**>(std::calloc(capacity, sizeof(const void*)));
        // The old table is still in place here, so a failure leaves the set as it was.
        if (fresh == nullptr) return false;
        tBlockSet next{fresh, capacity, count, count};
        for (std::size_t i = 0; i < this->capacity; ++i)
            if (slots[i] != nullptr && slots[i] != withdrawn()) next.slots[next.probe(slots[i])] = slots[i];
        std::free(slots);
        *this = next;
        return true;
    }

    bool insert(const void* block) {
        if ((used + 1) * 2 > capacity && !grow()) return false;
        std::size_t at = probe(block);
        if (slots[at] == nullptr) {
            slots[at] = block;
            ++used;
            ++count;
        }
        return true;
    }

    bool contains(const void* block) const { return capacity != 0 && slots[probe(block)] == block; }

    bool erase(const void* block) {
        if (!contains(block)) return false;
        slots[probe(block)] = withdrawn();
        if (--count == 0) {
            std::free(slots);
            *this = tBlockSet{nullptr, 0, 0, 0};
        }
        return true;
    }
};

tBlockSet liveBlocks = {nullptr, 0, 0, 0};
tTestRecord<plixTesting::tAllocationRecord> allocationRecord = {nullptr, 0, 0};

std::atomic<unsigned long> failCountdown{0};
std::atomic<bool> failAll{false};
std::atomic<unsigned long> attempts{0};
std::atomic<unsigned long> allocations{0};
std::atomic<unsigned long> deletions{0};
std::atomic<unsigned long> invalidDeletions{0};
std::atomic<long> live{0};

// Each attempt lowers the countdown by one, and the attempt that takes it from 1 to 0 fails: after
// 3 is set, two pass and the third fails. A lost exchange reloads current and tries again. While
// failAll holds, the countdown stands still.
bool injectedFailure() {
    if (failAll.load(std::memory_order_relaxed)) return true;
    unsigned long current = failCountdown.load(std::memory_order_relaxed);
    while (current != 0) {
        if (failCountdown.compare_exchange_weak(current, current - 1)) return current == 1;
    }
    return false;
}

}  // namespace

void* _memNewUsingCRT(unsigned long size, tMemAllocationFlags flags, long* status) {
    attempts.fetch_add(1, std::memory_order_relaxed);
    void* block = injectedFailure() ? nullptr : systemHeap::allocate(size == 0 ? 1 : size);
    {
        tHostLockGuard guard(accountingLock);
        if (allocationRecord.recording()) {
            if (plixTesting::tAllocationRecord* entry = allocationRecord.next()) *entry = {size, flags, status};
        }
        // A block that cannot be entered goes back to the heap, since _memDelete would refuse it
        // as unknown.
        if (block != nullptr && !liveBlocks.insert(block)) {
            systemHeap::release(block);
            block = nullptr;
        }
    }
    if (block == nullptr) {
        // An error the caller already carries in status is kept.
        if (status != nullptr && *status >= 0) *status = kPlixStatusOutOfMemory;
        return nullptr;
    }
    allocations.fetch_add(1, std::memory_order_relaxed);
    live.fetch_add(1, std::memory_order_relaxed);
    return block;
}

void _memDelete(void* block) {
    if (block == nullptr || processIsEnding()) return;
    {
        // Erased before the release: once the heap has the block, another thread may be given the
        // same address, and a late erase would drop that thread's entry.
        tHostLockGuard guard(accountingLock);
        if (!liveBlocks.erase(block)) {
            invalidDeletions.fetch_add(1, std::memory_order_relaxed);
            return;
        }
    }
    systemHeap::release(block);
    deletions.fetch_add(1, std::memory_order_relaxed);
    live.fetch_sub(1, std::memory_order_relaxed);
}

namespace plixTesting {

void failAllocationAfter(unsigned long k) { failCountdown.store(k); }
void failAllAllocations(bool on) { failAll.store(on); }
void clearAllocationFaults() {
    failCountdown.store(0);
    failAll.store(false);
}
long liveBlockCount() { return live.load(); }
unsigned long allocationCount() { return allocations.load(); }
unsigned long deletionCount() { return deletions.load(); }
unsigned long allocationAttemptCount() { return attempts.load(); }
unsigned long invalidDeletionCount() { return invalidDeletions.load(); }
bool isLiveBlock(const void* block) {
    tHostLockGuard guard(accountingLock);
    return liveBlocks.contains(block);
}

// The entries stay the caller's and are written in place, so they must outlive the record.
void startAllocationRecord(tAllocationRecord* entries, size_t capacity) {
    startRecord(accountingLock, allocationRecord, entries, capacity);
}
size_t stopAllocationRecord() { return stopRecord(accountingLock, allocationRecord); }

}  // namespace plixTesting
