// The platform allocator as installed: the system heap alone, without the
// testing build's accounting, so only what a caller sees can be checked.
#include <ZYNPLIXU/memory.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>

namespace {

TEST(InstalledAllocator, BlocksAreAlignedAndWritable) {
    for (unsigned long size : {0ul, 1ul, 15ul, 16ul, 17ul, 4096ul}) {
        SCOPED_TRACE(size);
        long status = 0;
        void* block = _memNewUsingCRT(size, 0, &status);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignof(max_align_t), 0u);
        std::memset(block, 0xA5, size);
        EXPECT_EQ(status, 0);
        _memDelete(block);
    }
    _memDelete(nullptr);
}

// Sizes no heap can give: the largest, and the largest that rounding up to
// the alignment would wrap around to a small block.
TEST(InstalledAllocator, AnImpossibleSizeFailsAndMarksOnlyAStatusWithoutAnError) {
    struct Case {
        long status, expected;
    } cases[] = {{0, kPlixStatusOutOfMemory}, {7, kPlixStatusOutOfMemory}, {-3, -3}};
    for (unsigned long size : {ULONG_MAX, ULONG_MAX - 8}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.status);
            long status = c.status;
            EXPECT_EQ(_memNewUsingCRT(size, 0, &status), nullptr);
            EXPECT_EQ(status, c.expected);
        }
        EXPECT_EQ(_memNewUsingCRT(size, 0, nullptr), nullptr);
    }
}

}  // namespace
