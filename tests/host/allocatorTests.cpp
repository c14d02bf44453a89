#include <ZYNPLIXU/memory.h>
#include "testing/plixTesting.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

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

TEST(Allocator, InjectedFailuresHitTheChosenAllocation) {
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
    _memDelete(block);
    int local = 0;
    _memDelete(&local);
    _memDelete(nullptr);
    EXPECT_EQ(plixTesting::deletionCount(), deletions + 1);
    EXPECT_EQ(plixTesting::invalidDeletionCount(), invalid + 2);
}

}  // namespace
