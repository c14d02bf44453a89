// The reverse lookups' hash and comparison of a measured name, and their
// index in both slot forms: the hash at run time is the one the layout was
// computed with, the comparison covers every byte to the very end of the
// longest property and value names the library holds, and a slot leads to
// its group's text, count and first answer.
#include "tables/internal/reverseIndexes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>

namespace {

namespace reverse = nZYNVEXA100::reverse;
namespace measured = nZYNVEXA100::measured;

template <std::size_t Longest>
void expectComparesEveryByte() {
    SCOPED_TRACE(Longest);
    std::string a(Longest + 1, ' ');
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = static_cast<char>('A' + i % 26);
    for (std::size_t size = 0; size <= Longest; ++size) {
        std::string b = a;
        EXPECT_TRUE(measured::sameBytes<Longest>(a.data(), b.data(), size)) << size;
        b[size] ^= 1;
        EXPECT_TRUE(measured::sameBytes<Longest>(a.data(), b.data(), size)) << size;
        for (std::size_t at = 0; at < size; ++at) {
            b = a;
            b[at] ^= 1;
            EXPECT_FALSE(measured::sameBytes<Longest>(a.data(), b.data(), size)) << size << " at " << at;
        }
    }
}

// Every size up to the longest: equal bytes agree, any one byte of the size
// changed disagrees, a byte past the size does not count. The longest sizes
// end below, at and past a block, as the library's longest value (59) and
// property (65) names do, and at the most that the comparison covers.
TEST(ReverseIndex, ComparesEveryByteUpToTheLongest) {
    expectComparesEveryByte<15>();
    expectComparesEveryByte<16>();
    expectComparesEveryByte<48>();
    expectComparesEveryByte<59>();
    expectComparesEveryByte<65>();
    expectComparesEveryByte<80>();
}

// The hash of every length from none to past three blocks, computed while
// compiling (as the layouts are) and at run time on a copy: the two agree.
constexpr char kLetters[] = "The quick brown fox jumps over the lazy dog; PACK MY BOX WITH FIVE DOZEN LIQUOR JUGS!";
constexpr std::size_t kHashedLengths = 80;
static_assert(sizeof kLetters > kHashedLengths, "a text for each length");

constexpr std::array<uint32_t, kHashedLengths + 1> compiledHashes(uint32_t seed) {
    std::array<uint32_t, kHashedLengths + 1> hashes{};
    for (std::size_t length = 0; length <= kHashedLengths; ++length)
        hashes[length] = measured::hashName(kLetters, length, seed);
    return hashes;
}
constexpr auto kCompiledHashes = compiledHashes(3);

TEST(ReverseIndex, HashesAtRunTimeAsWhileCompiling) {
    for (std::size_t length = 0; length <= kHashedLengths; ++length) {
        const std::string copy(kLetters, length);
        EXPECT_EQ(kCompiledHashes[length], measured::hashName(copy.c_str(), length, 3)) << length;
    }
    // Each byte of a name up to three blocks long counts, in every length
    // class: a changed byte changes the hash.
    for (std::size_t length = 1; length <= 3 * measured::kBlockBytes; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            std::string changed(kLetters, length);
            changed[at] ^= 4;
            EXPECT_NE(kCompiledHashes[length], measured::hashName(changed.c_str(), length, 3))
                << length << " at " << at;
        }
    }
}

// An index of its own, whose longest text ends one byte past a block, as the
// longest property name does, and one text twice.
// Its texts lie in one pool, as the library's do.
constexpr char kOwnPool[] =
    "Short\0CZynVordaAIChannel.LowpassSwitchedCapacitorExternalClockFrequencY\0"
    "AIDataTransferRequestConditionOnBoardMemoryMoreThanHalfFuLl";
constexpr const char* ownPool() { return kOwnPool; }
constexpr std::array<const char*, 4> ownTexts() { return {kOwnPool, kOwnPool + 6, kOwnPool + 72, kOwnPool}; }
static_assert(nZYNVEXA100::textLength(kOwnPool + 6) == 65 && nZYNVEXA100::textLength(kOwnPool + 72) == 59,
              "the pool's texts");
constexpr uint32_t answerOf(std::size_t row) { return static_cast<uint32_t>(100 + row); }
template <class tSlot>
using tOwnIndexer = reverse::tTextIndexer<ownTexts, ownPool, 2, 3, answerOf, tSlot>;
constexpr auto kOwnWideIndex = tOwnIndexer<reverse::tWideSlot>::build();
constexpr auto kOwnCompactIndex = tOwnIndexer<reverse::tCompactSlot>::build();
static_assert(kOwnWideIndex.seed < nZYNVEXA100::displaced::kSeedLimit &&
                  kOwnCompactIndex.seed < nZYNVEXA100::displaced::kSeedLimit,
              "the test's indexes found a layout");
static_assert(tOwnIndexer<reverse::tWideSlot>::kLongest == 65, "the longest text ends one byte past a block");
static_assert(tOwnIndexer<reverse::tWideSlot>::K == 3, "the repeated text is one group");
static_assert(sizeof(reverse::tCompactSlot) == 4, "a compact slot is one word");

struct tExpectedGroup {
    std::size_t text;
    uint32_t count;
    uint32_t firstMember;
};
constexpr tExpectedGroup kGroups[] = {{0, 2, 0}, {1, 1, 2}, {2, 1, 3}};

template <class tIndex, class tTextOfMember>
void expectGroups(const tIndex& index, tTextOfMember&& textOfMember) {
    constexpr std::array<uint16_t, 4> members = tOwnIndexer<reverse::tWideSlot>::members();
    EXPECT_EQ((std::array<uint16_t, 4>{0, 3, 1, 2}), members);
    for (const tExpectedGroup& group : kGroups) {
        const std::string name = ownTexts()[group.text];
        const auto* slot = index.find(name.c_str(), textOfMember);
        ASSERT_NE(nullptr, slot) << name;
        EXPECT_EQ(name.size(), reverse::lengthOf(*slot));
        EXPECT_EQ(group.count, reverse::countOf(*slot)) << name;
        EXPECT_EQ(group.firstMember, reverse::firstOf(*slot)) << name;
        if constexpr (std::is_same_v<std::decay_t<decltype(*slot)>, reverse::tWideSlot>) {
            EXPECT_EQ(name, index.textOf(*slot));
            EXPECT_EQ(answerOf(members[group.firstMember]), slot->firstAnswer) << name;
        }
        for (const std::string& miss : {name.substr(0, name.size() - 1), name + "x", "x" + name.substr(1)})
            EXPECT_EQ(nullptr, index.find(miss.c_str(), textOfMember)) << miss;
    }
}

TEST(ReverseIndex, WideSlotsHoldTheirGroupsTextAndFirstAnswer) {
    expectGroups(kOwnWideIndex, [](std::size_t) -> const char* {
        ADD_FAILURE() << "a wide slot's text is its own";
        return "";
    });
}

// A compact slot's text comes from its group's first member; find compares
// the name with it, every byte.
TEST(ReverseIndex, CompactSlotsReadTheirGroupsFirstMembersText) {
    std::array<std::string, 4> stored;
    for (std::size_t i = 0; i < stored.size(); ++i) stored[i] = ownTexts()[i];
    constexpr std::array<uint16_t, 4> members = tOwnIndexer<reverse::tCompactSlot>::members();
    const auto textOf = [&stored, &members](std::size_t member) { return stored[members[member]].c_str(); };
    expectGroups(kOwnCompactIndex, textOf);
    for (const tExpectedGroup& group : kGroups) {
        const std::string name = ownTexts()[group.text];
        for (std::size_t at = 0; at < name.size(); ++at) {
            std::string& text = stored[members[group.firstMember]];
            text[at] ^= 1;
            EXPECT_EQ(nullptr, kOwnCompactIndex.find(name.c_str(), textOf)) << name << " at " << at;
            text[at] ^= 1;
        }
    }
}

}  // namespace
