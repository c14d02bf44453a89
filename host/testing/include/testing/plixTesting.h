// Test controls of the platform library: allocator fault injection and
// accounting, capture of debug output. Exported only by the testing build of
// the hosts (host/testing/), never by the libraries that are installed.
#ifndef ZYNPLIXU_TESTING_H
#define ZYNPLIXU_TESTING_H

#include <ZYNPLIXU/memory.h>

#include <stddef.h>

namespace plixTesting {

// Fails the k-th allocation from now (1: the next one); 0 cancels.
ZYNPLIXU_API void failAllocationAfter(unsigned long k);
// Fails every allocation from now on while `on` holds.
ZYNPLIXU_API void failAllAllocations(bool on);
// Cancels every injected failure.
ZYNPLIXU_API void clearAllocationFaults();

// Blocks handed out and not yet returned.
ZYNPLIXU_API long liveBlockCount();
// Successful allocations and returns since the process started.
ZYNPLIXU_API unsigned long allocationCount();
ZYNPLIXU_API unsigned long deletionCount();
// Allocations attempted, failed ones included.
ZYNPLIXU_API unsigned long allocationAttemptCount();
// _memDelete calls with a block that is not live (a double or foreign free);
// such a block is not touched.
ZYNPLIXU_API unsigned long invalidDeletionCount();
// Whether `block` is a live block of the allocator.
ZYNPLIXU_API bool isLiveBlock(const void* block);

// What one allocation was asked for.
struct tAllocationRecord {
    unsigned long size;
    tMemAllocationFlags flags;
    const long* status;
};
// From now on each allocation attempt is written to the next of `capacity`
// entries, failed ones included; a new start begins again at the first.
ZYNPLIXU_API void startAllocationRecord(tAllocationRecord* entries, size_t capacity);
// Ends the record; the attempts made since the start, which may exceed the
// capacity (the entries then hold the first ones).
ZYNPLIXU_API size_t stopAllocationRecord();

// While capturing, ssprintf output is kept instead of written.
ZYNPLIXU_API void startOutputCapture();
// Copies what was captured (NUL-terminated, cut to `size`), ends the capture
// and returns the captured length.
ZYNPLIXU_API size_t stopOutputCapture(char* buffer, size_t size);

// Makes plixGetCurrentVersion and plixGetOldestCompatibleVersion answer
// `packed`; 0 restores the built-in version.
ZYNPLIXU_API void overrideVersion(unsigned long packed);

// Makes plixCompareVersion answer `warning` (a positive status) where it
// would answer 0; 0 restores the plain answer.
ZYNPLIXU_API void setCompareWarning(long warning);

// While `on` holds, the five-number tSSVersion constructor packs its
// numbers in another layout, as another platform library may; the packed
// constructor and the text form are unchanged.
ZYNPLIXU_API void useOtherFiveNumberLayout(bool on);

}  // namespace plixTesting

#endif
