// Indexes from a text back to the rows that hold it, laid out at compile
// time like the forward ones: the rows are grouped by equal text, and a
// displaced hash over the distinct texts leads from a name to its group in
// one probe. A group lists its rows in stored order, so that every match,
// and the count of them, comes without a scan.
//
// The index keeps row positions and lengths only; the texts stay in the one
// place the library stores them, and the reader fetches the group's first
// text to compare with the name.
#ifndef ZYNVEXAU_REVERSEINDEXES_H
#define ZYNVEXAU_REVERSEINDEXES_H

#include "internal/displacedHash.h"
#include "internal/littleEndianWord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace nZYNVEXA100 {
namespace reverse {

constexpr std::size_t length(const char* text) {
    std::size_t n = 0;
    while (text[n] != '\0') ++n;
    return n;
}

constexpr bool sameText(const char* a, const char* b) {
    for (;; ++a, ++b) {
        if (*a != *b) return false;
        if (*a == '\0') return true;
    }
}

constexpr uint64_t rotate(uint64_t word, unsigned bits) {
    return bits == 0 ? word : word << bits | word >> (64 - bits);
}

// The length and `words` 8-byte words of the text (the words past its end
// repeat its last eight bytes), each turned by its own rotation and folded
// by exclusive or, then mixed by two multiplications with the seed: the
// loads overlap in time and nothing branches on the length. Texts shorter
// than a word are folded byte by byte. With `words` words covering the
// longest text, every byte of every text counts; two texts that fold alike
// would collide for every seed, which the index's static_assert reports.
constexpr uint32_t hashText(const char* text, std::size_t size, uint32_t seed, std::size_t words) {
    uint64_t folded = static_cast<uint64_t>(size) << 56;
    if (size < 8) {
        for (std::size_t i = 0; i < size; ++i)
            folded ^= static_cast<uint64_t>(static_cast<unsigned char>(text[i])) << (8 * i);
    } else {
#pragma GCC unroll 16
        for (std::size_t i = 0; i < words; ++i) {
            const std::size_t at = i * 8 + 8 <= size ? i * 8 : size - 8;
            folded ^= rotate(littleEndianWord(text + at), static_cast<unsigned>((i * 23) & 63));
        }
    }
    // Odd multipliers with their bits spread over the word; the top bits
    // choose the bucket and the low ones the slot, so both get the high half.
    uint64_t h = (folded ^ (static_cast<uint64_t>(seed) * 0x9E3779B97F4A7C15u)) * 0xBF58476D1CE4E5B9u;
    h ^= h >> 31;
    h *= 0x94D049BB133111EBu;
    return static_cast<uint32_t>(h >> 32);
}

// Whether the `size` bytes at `a` and `b` agree, for a size of at most
// `longest`: as a fixed number of 8-byte words, the last ones overlapping
// the others, so that the work does not branch on the size.
inline bool sameBytes(const char* a, const char* b, std::size_t size, std::size_t longest) {
    if (size < 8) return std::memcmp(a, b, size) == 0;
    uint64_t differ = 0;
#pragma GCC unroll 16
    for (std::size_t i = 0; i < longest; i += 8) {
        const std::size_t at = i + 8 <= size ? i : size - 8;
        differ |= littleEndianWord(a + at) ^ littleEndianWord(b + at);
    }
    return differ == 0;
}

// How many distinct texts `texts` holds.
template <std::size_t N>
constexpr std::size_t distinctTexts(const std::array<const char*, N>& texts) {
    std::array<std::size_t, N> firsts{};
    std::size_t groups = 0;
    for (std::size_t i = 0; i < N; ++i) {
        bool seen = false;
        for (std::size_t g = 0; g < groups && !seen; ++g) seen = sameText(texts[firsts[g]], texts[i]);
        if (!seen) firsts[groups++] = i;
    }
    return groups;
}

inline constexpr uint16_t kEmptySlot = 0xFFFF;

// A slot per distinct text: its rows are the indexer's members()[first] to
// members()[first + count - 1]. An empty slot's length is no text's.
struct tTextSlot {
    uint16_t length;  // kEmptySlot: an empty slot
    uint16_t count;
    uint16_t first;
    uint16_t textRow;  // where the reader finds the text of members()[first]
};

// N rows in K groups of equal text, the longest of which has Longest bytes.
template <std::size_t N, std::size_t K, unsigned BucketBits, unsigned SlotBits, std::size_t Longest>
struct tTextIndex : catalogue::tDisplacedIndex<BucketBits, SlotBits, tTextSlot> {
    static constexpr std::size_t kLongest = Longest;
    static constexpr std::size_t kWords = (Longest + 7) / 8;  // the 8-byte words that cover it
    static_assert(N < kEmptySlot && Longest < kEmptySlot, "rows and lengths fit 16 bits");

    // The slot of the name, or null. `textOf(textRow)` is the text of the
    // slot's first row; it is called at most once, for the one slot whose
    // length agrees with the name's.
    template <class tTextOf>
    const tTextSlot* find(const char* name, tTextOf&& textOf) const {
        const std::size_t size = std::strlen(name);
        if (size > kLongest) return nullptr;
        const tTextSlot& slot = this->at(hashText(name, size, this->seed, kWords));
        if (slot.length != size) return nullptr;
        return sameBytes(textOf(slot.textRow), name, size, kLongest) ? &slot : nullptr;
    }

    // The slot of one of the index's own texts, in constant evaluation.
    constexpr const tTextSlot& slotOf(const char* text) const {
        return this->at(hashText(text, length(text), this->seed, kWords));
    }
};

// Where each distinct text first appears, in order of first appearance.
template <std::size_t K, std::size_t N>
constexpr std::array<std::size_t, K> firstOfEachText(const std::array<const char*, N>& texts) {
    std::array<std::size_t, K> firsts{};
    std::size_t groups = 0;
    for (std::size_t i = 0; i < N; ++i) {
        std::size_t g = 0;
        while (g < groups && !sameText(texts[firsts[g]], texts[i])) ++g;
        if (g == groups) firsts[groups++] = i;
    }
    return firsts;
}

template <std::size_t N>
constexpr std::size_t longestText(const std::array<const char*, N>& texts) {
    std::size_t longest = 0;
    for (const char* text : texts)
        if (length(text) > longest) longest = length(text);
    return longest;
}

// The index of the texts that `Texts()` gives, in K groups: the seed search
// is the one every index of the catalogue uses. `TextRowOf(i)` is where the
// reader finds the text of row i.
template <auto Texts, std::size_t K, unsigned BucketBits, unsigned SlotBits, auto TextRowOf>
struct tTextIndexer {
    static constexpr auto kTexts = Texts();
    static constexpr std::size_t N = kTexts.size();
    static constexpr std::array<std::size_t, K> kFirsts = firstOfEachText<K>(kTexts);
    static constexpr std::size_t kLongest = longestText(kTexts);
    using tIndex = tTextIndex<N, K, BucketBits, SlotBits, kLongest>;

    static constexpr std::array<uint32_t, K> hashes(uint32_t seed) {
        std::array<uint32_t, K> hashes{};
        for (std::size_t g = 0; g < K; ++g)
            hashes[g] = hashText(kTexts[kFirsts[g]], length(kTexts[kFirsts[g]]), seed, tIndex::kWords);
        return hashes;
    }
    // The group is kept in `first` until the rows are grouped.
    static constexpr tTextSlot slotOfGroup(std::size_t g, uint32_t) {
        return {static_cast<uint16_t>(length(kTexts[kFirsts[g]])), 0, static_cast<uint16_t>(g), 0};
    }

    // The rows grouped by text, each group in stored order (a counting
    // sort), and where each group starts. Not part of the index: a reader
    // that needs the rows at run time stores members() itself.
    struct tGrouping {
        std::array<uint16_t, N> member{};
        std::array<uint16_t, K + 1> start{};
    };

    static constexpr tGrouping grouping() {
        tGrouping grouped{};
        std::array<uint16_t, N> groupOf{};
        for (std::size_t i = 0; i < N; ++i) {
            std::size_t g = 0;
            while (!sameText(kTexts[kFirsts[g]], kTexts[i])) ++g;
            groupOf[i] = static_cast<uint16_t>(g);
        }
        for (std::size_t i = 0; i < N; ++i) ++grouped.start[groupOf[i] + 1u];
        for (std::size_t g = 0; g < K; ++g) grouped.start[g + 1] += grouped.start[g];
        std::array<uint16_t, K> filled{};
        for (std::size_t i = 0; i < N; ++i)
            grouped.member[grouped.start[groupOf[i]] + filled[groupOf[i]]++] = static_cast<uint16_t>(i);
        return grouped;
    }

    static constexpr std::array<uint16_t, N> members() { return grouping().member; }

    static constexpr tIndex build() {
        tIndex index{};
        static_cast<catalogue::tDisplacedIndex<BucketBits, SlotBits, tTextSlot>&>(index) =
            catalogue::buildIndex<BucketBits, SlotBits>(hashes, tTextSlot{kEmptySlot, 0, 0, 0}, slotOfGroup);
        const tGrouping grouped = grouping();
        for (tTextSlot& slot : index.slots) {
            if (slot.length == kEmptySlot) continue;
            const std::size_t g = slot.first;
            slot = {slot.length, static_cast<uint16_t>(grouped.start[g + 1] - grouped.start[g]), grouped.start[g],
                    static_cast<uint16_t>(TextRowOf(grouped.member[grouped.start[g]]))};
        }
        return index;
    }
};

// Distinct integer keys to their row positions, one probe each. An empty
// slot holds row 0, whose key lives in another slot: no key that lands on
// an empty slot equals it, so the caller's one comparison answers there too.
template <unsigned BucketBits, unsigned SlotBits>
struct tKeyIndex : catalogue::tDisplacedIndex<BucketBits, SlotBits, uint16_t> {
    constexpr uint16_t candidate(int32_t key) const { return this->at(catalogue::integerKeyHash(key, this->seed)); }
};

// The index of the distinct keys that `Keys()` gives.
template <auto Keys, unsigned BucketBits, unsigned SlotBits>
struct tKeyIndexer {
    static constexpr auto kKeys = Keys();
    static constexpr std::size_t N = kKeys.size();
    using tIndex = tKeyIndex<BucketBits, SlotBits>;

    static constexpr std::array<uint32_t, N> hashes(uint32_t seed) {
        std::array<uint32_t, N> hashes{};
        for (std::size_t i = 0; i < N; ++i) hashes[i] = catalogue::integerKeyHash(kKeys[i], seed);
        return hashes;
    }
    static constexpr uint16_t slotOfKey(std::size_t i, uint32_t) { return static_cast<uint16_t>(i); }

    static constexpr tIndex build() {
        return {catalogue::buildIndex<BucketBits, SlotBits>(hashes, uint16_t{0}, slotOfKey)};
    }
};

}  // namespace reverse
}  // namespace nZYNVEXA100

#endif
