/*
 * Tests the platform allocator through the testing build's hooks, which count live blocks and
 * deletions, record attempts and make chosen requests fail. The counters and the failure switches
 * are shared by the whole program, so the tests compare counts with a value read at their own
 * start and switch injected failures off again. Blocks come from _memNewUsingCRT and go back
 * through _memDelete.
 */
#include <ZYNPLIXU/memory.h>
#include "testing/plixTesting.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The sizes run 1, 14, 27 up to 92; none is a multiple of 16, so alignment cannot come from the
// size alone.
TEST(Allocator, BlocksAreAlignedForAnyObjectAndAccounted) {
    long live = plixTesting::liveBlockCount();
    void* blocks[8];
    for (unsigned long i = 0; i < 8; ++i) {
        blocks[i] = _memNewUsingCRT(1 + i * 13, 0, nullptr);
        ASSERT_NE(blocks[i], nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(blocks[i]) % alignof(max_align_t), 0u);
        EXPECT_TRUE(plixTesting::isLiveBlock(blocks[i]));
    }
    EXPECT_EQ(plixTesting::liveBlockCount(), live + 8);
    for (void* block : blocks) _memDelete(block);
    EXPECT_EQ(plixTesting::liveBlockCount(), live);
}

// The record holds the first attempts that fit its capacity and counts
// every one; nothing is written past the capacity (the last entry stands
// guard), and a new start begins again at the first entry.
TEST(Allocator, TheRecordHoldsWhatFitsAndCountsEveryAttempt) {
    struct tCase {
        size_t capacity, attempts;
    };
    // No capacity exceeds 3, so entries[3] must stay untouched. With {2, 5} the sizes become 10,
    // 11, 999, 999 and the count is 5.
    for (const tCase& c : {tCase{0, 3}, tCase{1, 1}, tCase{2, 5}, tCase{3, 3}}) {
        SCOPED_TRACE(c.capacity);
        plixTesting::tAllocationRecord entries[4];
        // 999 is a size no attempt here asks for, so an entry still holding it was not written.
        for (auto& entry : entries) entry = {999, 0, nullptr};
        plixTesting::startAllocationRecord(entries, c.capacity);
        for (size_t i = 0; i < c.attempts; ++i) _memDelete(_memNewUsingCRT(10 + i, 0, nullptr));
        EXPECT_EQ(c.attempts, plixTesting::stopAllocationRecord());
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(i < c.capacity && i < c.attempts ? 10 + i : 999u, entries[i].size) << i;
    }
    plixTesting::tAllocationRecord entries[2] = {{999, 0, nullptr}, {999, 0, nullptr}};
    plixTesting::startAllocationRecord(entries, 2);
    _memDelete(_memNewUsingCRT(20, 0, nullptr));
    // Started again without a stop: the count restarts, giving 1 and not 2, and 21 replaces 20 in
    // the first entry.
    plixTesting::startAllocationRecord(entries, 2);
    _memDelete(_memNewUsingCRT(21, 0, nullptr));
    EXPECT_EQ(1u, plixTesting::stopAllocationRecord());
    EXPECT_EQ(21u, entries[0].size);
    EXPECT_EQ(999u, entries[1].size);
}

TEST(Allocator, InjectedFailuresHitTheChosenAllocation) {
    // The count starts at 1 and the failure strikes once: the third request fails, the fourth
    // succeeds.
    plixTesting::failAllocationAfter(3);
    void* first = _memNewUsingCRT(8, 0, nullptr);
    void* second = _memNewUsingCRT(8, 0, nullptr);
    void* third = _memNewUsingCRT(8, 0, nullptr);
    void* fourth = _memNewUsingCRT(8, 0, nullptr);
    EXPECT_NE(first, nullptr);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(third, nullptr);
    EXPECT_NE(fourth, nullptr);
    _memDelete(first);
    _memDelete(second);
    _memDelete(fourth);
    plixTesting::clearAllocationFaults();
}

TEST(Allocator, FailureIsRecordedInAGivenStatusWithoutAnError) {
    // Zero and the positive 7 give way to the error; the negative -3 is already one and stays.
    struct Case {
        long status, expected;
    } cases[] = {{0, kPlixStatusOutOfMemory}, {7, kPlixStatusOutOfMemory}, {-3, -3}};
    for (const Case& c : cases) {
        long status = c.status;
        plixTesting::failAllAllocations(true);
        EXPECT_EQ(_memNewUsingCRT(64, 0, &status), nullptr);
        plixTesting::failAllAllocations(false);
        EXPECT_EQ(status, c.expected);
    }
    long status = 0;
    void* block = _memNewUsingCRT(64, 0, &status);
    EXPECT_NE(block, nullptr);
    EXPECT_EQ(status, 0);
    _memDelete(block);
}

TEST(Allocator, DoubleAndForeignFreesAreCaughtNotApplied) {
    unsigned long invalid = plixTesting::invalidDeletionCount();
    void* block = _memNewUsingCRT(16, 0, nullptr);
    unsigned long deletions = plixTesting::deletionCount();
    _memDelete(block);
    EXPECT_EQ(plixTesting::deletionCount(), deletions + 1);
    // The second free of the block and the free of a stack address each count as invalid; null
    // counts as neither, hence invalid + 2 and a single deletion.
    _memDelete(block);
    int local = 0;
    _memDelete(&local);
    _memDelete(nullptr);
    EXPECT_EQ(plixTesting::deletionCount(), deletions + 1);
    EXPECT_EQ(plixTesting::invalidDeletionCount(), invalid + 2);
}

}  // namespace
