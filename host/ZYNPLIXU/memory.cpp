#include <ZYNPLIXU/memory.h>
#include "testing/plixTesting.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <new>
#include <unordered_set>

#if defined(_WIN32)
#include <malloc.h>
#endif

namespace {

constexpr std::size_t kAlignment = alignof(::max_align_t) < 16 ? 16 : alignof(::max_align_t);

std::mutex& registryMutex() {
    static std::mutex mutex;
    return mutex;
}


// The live blocks, so that a double or foreign free is caught instead of
// corrupting the heap. Once the registry has ended (the library unloads or
// the process exits) blocks are still returned, unchecked.
struct tLiveBlocks {
    std::unordered_set<const void*> blocks;
    bool ended = false;
    ~tLiveBlocks() { ended = true; }
};
tLiveBlocks liveBlockRegistry;

std::atomic<unsigned long> failCountdown{0};
std::atomic<bool> failAll{false};
std::atomic<unsigned long> attempts{0};
std::atomic<unsigned long> allocations{0};
std::atomic<unsigned long> deletions{0};
std::atomic<unsigned long> invalidDeletions{0};
std::atomic<long> live{0};

bool injectedFailure() {
    if (failAll.load(std::memory_order_relaxed)) return true;
    unsigned long current = failCountdown.load(std::memory_order_relaxed);
    while (current != 0) {
        if (failCountdown.compare_exchange_weak(current, current - 1)) return current == 1;
    }
    return false;
}

void* rawAllocate(std::size_t size) {
#if defined(_WIN32)
    return _aligned_malloc(size, kAlignment);
#else
    return std::aligned_alloc(kAlignment, (size + kAlignment - 1) / kAlignment * kAlignment);
#endif
}

void rawFree(void* block) {
#if defined(_WIN32)
    _aligned_free(block);
#else
    std::free(block);
#endif
}

}  // namespace

void* _memNewUsingCRT(unsigned long size, tMemAllocationFlags, long* status) {
    attempts.fetch_add(1, std::memory_order_relaxed);
    void* block = injectedFailure() ? nullptr : rawAllocate(size == 0 ? 1 : size);
    if (block != nullptr) {
        std::lock_guard<std::mutex> lock(registryMutex());
        try {
            if (!liveBlockRegistry.ended) liveBlockRegistry.blocks.insert(block);
        } catch (const std::bad_alloc&) {
            rawFree(block);
            block = nullptr;
        }
    }
    if (block == nullptr) {
        if (status != nullptr && *status >= 0) *status = kPlixStatusOutOfMemory;
        return nullptr;
    }
    allocations.fetch_add(1, std::memory_order_relaxed);
    live.fetch_add(1, std::memory_order_relaxed);
    return block;
}

void _memDelete(void* block) {
    if (block == nullptr) return;
    {
        std::lock_guard<std::mutex> lock(registryMutex());
        if (!liveBlockRegistry.ended && liveBlockRegistry.blocks.erase(block) == 0) {
            invalidDeletions.fetch_add(1, std::memory_order_relaxed);
            return;
        }
    }
    rawFree(block);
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
    std::lock_guard<std::mutex> lock(registryMutex());
    return liveBlockRegistry.blocks.count(block) != 0;
}

}  // namespace plixTesting
