// Indexes from a text back to the rows that hold it, laid out at compile
// time like the forward ones: the rows are grouped by equal text, and a
// displaced hash over the distinct texts leads from a name to its group in
// one probe. A group lists its rows in stored order, so that every match,
// and the count of them, comes without a scan.
//
// A slot holds its group's length, count and first member, packed into one
// word.
// Where pointers are 8 bytes (Linux), the slot also holds the group's text
// and its first answer, so that a name that names one row is answered from
// the slot and one text. On Windows the slot is that word alone, 4 bytes,
// and the reader reaches the text through the group's first row: the DLL
// stays small, and its callers are the ones that look names up rarely.
#ifndef ZYNVEXAU_REVERSEINDEXES_H
#define ZYNVEXAU_REVERSEINDEXES_H

#include "tables/internal/constantText.h"
#include "tables/internal/displacedHash.h"
#include "tables/internal/measuredName.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace nZYNVEXA100 {
namespace reverse {

// What a slot tells of its group of rows: the text's length (kNoLength in
// an empty slot, longer than any text), where the group's rows begin among
// the index's members, and how many rows it has.
struct tGroup {
    uint32_t length;
    uint32_t firstMember;
    uint32_t count;
};

// A group packed into one word, from the low bits: the length, the first
// member, the count. The length takes the low byte, so that a lookup
// compares it from one byte load, and the count the top bits, so that one
// shift gives it.
inline constexpr unsigned kLengthBits = 8;
inline constexpr unsigned kFirstMemberBits = 10;
inline constexpr unsigned kCountBits = 10;
static_assert(kLengthBits + kFirstMemberBits + kCountBits <= 32, "a group's fields fit one word");

inline constexpr uint32_t kNoLength = (uint32_t(1) << kLengthBits) - 1;

constexpr uint32_t packGroup(tGroup group) {
    return group.length | group.firstMember << kLengthBits | group.count << (kLengthBits + kFirstMemberBits);
}
constexpr tGroup unpackGroup(uint32_t packed) {
    return {packed & kNoLength, packed >> kLengthBits & ((uint32_t(1) << kFirstMemberBits) - 1),
            packed >> (kLengthBits + kFirstMemberBits)};
}

constexpr bool packsBack(tGroup group) {
    const tGroup back = unpackGroup(packGroup(group));
    return back.length == group.length && back.firstMember == group.firstMember && back.count == group.count;
}
static_assert(packsBack({0, 0, 0}) && packsBack({kNoLength, 0, 0}) &&
                  packsBack({kNoLength, (1u << kFirstMemberBits) - 1, (1u << kCountBits) - 1}) &&
                  packsBack({17, 0x2AA, 0x155}),
              "a group packs and unpacks to itself, each field at its widest");

#if defined(_WIN32)
inline constexpr bool kSlotsHoldTexts = false;
#else
inline constexpr bool kSlotsHoldTexts = true;
#endif

// A slot with its group's text (its place in the index's pool of texts,
// which needs no relocation) and first answer beside the packed group.
struct tWideSlot {
    uint32_t text;
    uint32_t firstAnswer;
    uint32_t group;
};

// A slot of the packed group alone.
struct tCompactSlot {
    uint32_t group;
};

using tTextSlot = std::conditional_t<kSlotsHoldTexts, tWideSlot, tCompactSlot>;

template <class tSlot>
constexpr uint32_t lengthOf(const tSlot& slot) {
    return unpackGroup(slot.group).length;
}
template <class tSlot>
constexpr uint32_t countOf(const tSlot& slot) {
    return unpackGroup(slot.group).count;
}
template <class tSlot>
constexpr uint32_t firstOf(const tSlot& slot) {
    return unpackGroup(slot.group).firstMember;
}

// The answer of the slot's first member: beside a wide slot, and from
// `answerOfMember(first)` for a compact one.
template <class tAnswerOfMember>
constexpr uint32_t firstAnswerOf(const tWideSlot& slot, tAnswerOfMember&&) {
    return slot.firstAnswer;
}
template <class tAnswerOfMember>
constexpr uint32_t firstAnswerOf(const tCompactSlot& slot, tAnswerOfMember&& answerOfMember) {
    return answerOfMember(firstOf(slot));
}

// N rows in groups of equal text, the longest of which has Longest bytes;
// `Pool()` is the array the texts lie in.
template <std::size_t N, auto Pool, unsigned BucketBits, unsigned SlotBits, std::size_t Longest, class tSlot>
struct tTextIndex : displaced::tDisplacedIndex<BucketBits, SlotBits, tSlot> {
    static constexpr std::size_t kLongest = Longest;
    static_assert(Longest < kNoLength, "every length fits a slot below the empty slot's: raise kLengthBits");
    static_assert(N < (std::size_t(1) << kFirstMemberBits) && N < (std::size_t(1) << kCountBits),
                  "every first member and every count fit a slot: raise kFirstMemberBits or kCountBits");

    // The slot of the name, or null. `textOfMember(j)` is the text of the
    // index's member j; it is called at most once, for the one slot whose
    // length agrees with the name's, and not at all when the slot holds the
    // text.
    template <class tTextOfMember>
    const tSlot* find(const char* name, tTextOfMember&& textOfMember) const {
        const std::size_t length = std::strlen(name);
        if (length > kLongest) return nullptr;
        const tSlot& slot = this->at(measured::hashName(name, length, this->seed));
        if (lengthOf(slot) != length) return nullptr;
        const char* text;
        if constexpr (std::is_same_v<tSlot, tWideSlot>)
            text = textOf(slot);
        else
            text = textOfMember(firstOf(slot));
        return measured::sameBytes<kLongest>(text, name, length) ? &slot : nullptr;
    }

    // The text of a wide slot.
    static constexpr const char* textOf(const tWideSlot& slot) { return Pool() + slot.text; }

    // The slot of one of the index's own texts, in constant evaluation.
    constexpr const tSlot& slotOf(const char* text) const {
        return this->at(measured::hashName(text, textLength(text), this->seed));
    }
};

// N rows in K groups, each group's rows in stored order (a counting sort),
// and where each group starts among them.
template <std::size_t N, std::size_t K>
struct tGrouping {
    std::array<uint16_t, N> member{};
    std::array<uint16_t, K + 1> start{};
};

template <std::size_t K, std::size_t N>
constexpr tGrouping<N, K> groupRows(const std::array<uint16_t, N>& groupOf) {
    tGrouping<N, K> grouped{};
    for (std::size_t i = 0; i < N; ++i) ++grouped.start[groupOf[i] + 1u];
    for (std::size_t g = 0; g < K; ++g) grouped.start[g + 1] += grouped.start[g];
    std::array<uint16_t, K> filled{};
    for (std::size_t i = 0; i < N; ++i)
        grouped.member[grouped.start[groupOf[i]] + filled[groupOf[i]]++] = static_cast<uint16_t>(i);
    return grouped;
}

template <std::size_t N>
constexpr std::size_t longestText(const std::array<const char*, N>& texts) {
    std::size_t longest = 0;
    for (const char* text : texts)
        if (textLength(text) > longest) longest = textLength(text);
    return longest;
}

// The index of the texts that `Texts()` gives, each within the array that
// `Pool()` gives, in K groups of equal text, with slots of type tSlot: the
// seed search is the one every displaced index uses. `AnswerOf(i)` is the
// first answer a wide slot holds when row i begins its group. A reader
// finds row i's text in its own row i.
template <auto Texts, auto Pool, unsigned BucketBits, unsigned SlotBits, auto AnswerOf, class tSlot = tTextSlot>
struct tTextIndexer {
    static constexpr auto kTexts = Texts();
    static constexpr std::size_t N = kTexts.size();
    static constexpr tTextGroups<N> kGroups = groupTexts(kTexts);
    static constexpr std::size_t K = kGroups.count;
    static constexpr const std::array<uint16_t, N>& kFirsts = kGroups.firstRow;
    static constexpr std::size_t kLongest = longestText(kTexts);
    using tIndex = tTextIndex<N, Pool, BucketBits, SlotBits, kLongest, tSlot>;

    static constexpr std::array<uint32_t, K> hashes(uint32_t seed) {
        std::array<uint32_t, K> hashes{};
        for (std::size_t g = 0; g < K; ++g)
            hashes[g] = measured::hashName(kTexts[kFirsts[g]], textLength(kTexts[kFirsts[g]]), seed);
        return hashes;
    }
    // The rows grouped by text, each group in stored order, and where each
    // group starts. Not part of the index: a reader that needs the rows at
    // run time stores members().
    static constexpr tGrouping<N, K> kGrouping = groupRows<K>(kGroups.groupOf);
    static constexpr std::array<uint16_t, N> members() { return kGrouping.member; }

    static constexpr tSlot slotOfGroup(std::size_t g) {
        const std::size_t first = kGrouping.start[g];
        tSlot slot{};
        slot.group = packGroup({static_cast<uint32_t>(textLength(kTexts[kFirsts[g]])), static_cast<uint32_t>(first),
                                static_cast<uint32_t>(kGrouping.start[g + 1] - first)});
        if constexpr (std::is_same_v<tSlot, tWideSlot>) {
            slot.text = static_cast<uint32_t>(kTexts[kFirsts[g]] - Pool());
            slot.firstAnswer = AnswerOf(kGrouping.member[first]);
        }
        return slot;
    }
    static constexpr tSlot emptySlot() {
        tSlot slot{};
        slot.group = packGroup({kNoLength, 0, 0});
        return slot;
    }

    static constexpr tIndex build() {
        return {displaced::buildIndex<BucketBits, SlotBits>(hashes, emptySlot(), slotOfGroup)};
    }
};
// Distinct integer keys to their row numbers, one probe each. An empty
// slot holds row 0, whose key lives in another slot: no key that lands on
// an empty slot equals it, so the caller's one comparison answers there too.
template <unsigned BucketBits, unsigned SlotBits>
struct tKeyIndex : displaced::tDisplacedIndex<BucketBits, SlotBits, uint16_t> {
    constexpr uint16_t candidate(int32_t key) const { return this->at(displaced::integerKeyHash(key, this->seed)); }
};

// The index of the distinct keys that `Keys()` gives.
template <auto Keys, unsigned BucketBits, unsigned SlotBits>
struct tKeyIndexer {
    static constexpr auto kKeys = Keys();
    static constexpr std::size_t N = kKeys.size();
    using tIndex = tKeyIndex<BucketBits, SlotBits>;

    static constexpr std::array<uint32_t, N> hashes(uint32_t seed) {
        std::array<uint32_t, N> hashes{};
        for (std::size_t i = 0; i < N; ++i) hashes[i] = displaced::integerKeyHash(kKeys[i], seed);
        return hashes;
    }
    static constexpr uint16_t slotOfKey(std::size_t i) { return static_cast<uint16_t>(i); }

    static constexpr tIndex build() {
        return {displaced::buildIndex<BucketBits, SlotBits>(hashes, uint16_t{0}, slotOfKey)};
    }
};

}  // namespace reverse
}  // namespace nZYNVEXA100

#endif
