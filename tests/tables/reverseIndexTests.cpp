// The reverse lookups' comparison of a name with the text of its slot: word
// by word, to the very end of the longest property and value names the
// library holds, whose last word overlaps the one before it.
#include "internal/reverseIndexes.h"
#include <zynvexau/enumLookup.h>
#include <zynvexau/textLookup.h>

#include "listing/listingWalk.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>

namespace {

namespace reverse = nZYNVEXA100::reverse;

std::size_t longestPropertyName() {
    std::size_t longest = 0;
    listingWalk::forEachKeyed(listingWalk::tKeyedList::kPropertyNames, [&longest](int32_t, const char* name) {
        longest = std::max(longest, std::string(name).size());
    });
    return longest;
}

std::size_t longestValueName() {
    std::size_t longest = 0;
    listingWalk::forEachEnumRow([&longest](int32_t, int32_t, int32_t, const char* name) {
        longest = std::max(longest, std::string(name).size());
    });
    return longest;
}

// Every size up to each longest name: equal bytes agree, any one byte of
// the size changed disagrees, a byte past the size does not count.
TEST(ReverseIndex, ComparesEveryByteUpToTheLongestNames) {
    for (const std::size_t longest : {longestPropertyName(), longestValueName()}) {
        SCOPED_TRACE(longest);
        ASSERT_GE(longest, 16u);
        std::string a(longest + 1, ' ');
        for (std::size_t i = 0; i < a.size(); ++i) a[i] = static_cast<char>('A' + i % 26);
        for (std::size_t size = 0; size <= longest; ++size) {
            std::string b = a;
            EXPECT_TRUE(reverse::sameBytes(a.data(), b.data(), size, longest)) << size;
            b[size] ^= 1;
            EXPECT_TRUE(reverse::sameBytes(a.data(), b.data(), size, longest)) << size;
            for (std::size_t at = 0; at < size; ++at) {
                b = a;
                b[at] ^= 1;
                EXPECT_FALSE(reverse::sameBytes(a.data(), b.data(), size, longest)) << size << " at " << at;
            }
        }
    }
}

// An index of its own, whose longest text ends one byte past a word, as the
// longest property name does: find compares the name with the text its
// reader gives for the slot, every byte of it.
constexpr std::array<const char*, 3> ownTexts() {
    return {"Short", "CZynVordaAIChannel.LowpassSwitchedCapacitorExternalClockFrequencY",
            "AIDataTransferRequestConditionOnBoardMemoryMoreThanHalfFuLl"};
}
constexpr std::size_t sameRow(std::size_t row) { return row; }
using tOwnIndexer = reverse::tTextIndexer<ownTexts, 3, 2, 3, sameRow>;
constexpr auto kOwnIndex = tOwnIndexer::build();
static_assert(kOwnIndex.seed < nZYNVEXA100::catalogue::kSeedLimit, "the test's index found a layout");
static_assert(tOwnIndexer::kLongest == 65, "the longest text ends one byte past a word");

TEST(ReverseIndex, FindComparesTheNameWithItsSlotsTextToTheEnd) {
    for (const char* text : ownTexts()) {
        const std::string name = text;
        std::string stored = name;
        const auto textOf = [&stored](std::size_t) { return stored.c_str(); };
        const reverse::tTextSlot* slot = kOwnIndex.find(name.c_str(), textOf);
        ASSERT_NE(nullptr, slot) << name;
        EXPECT_EQ(name.size(), slot->length);
        for (std::size_t at = 0; at < name.size(); ++at) {
            stored = name;
            stored[at] ^= 1;
            EXPECT_EQ(nullptr, kOwnIndex.find(name.c_str(), textOf)) << name << " at " << at;
        }
    }
}

}  // namespace
