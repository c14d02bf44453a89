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

#include "displacedHash.h"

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

// Eight bytes as a little-endian word: built byte by byte in constant
// evaluation, one load at run time (both targets are little-endian).
constexpr uint64_t wordAt(const char* p) {
    if (!__builtin_is_constant_evaluated()) {
        uint64_t word = 0;
        std::memcpy(&word, p, 8);
        return word;
    }
    uint64_t word = 0;
    for (int i = 7; i >= 0; --i) word = word << 8 | static_cast<unsigned char>(p[i]);
    return word;
}

// Every byte of the text counts, a word at a time (the last word overlaps
// the one before it), so that no two texts of one length hash alike for
// every seed.
constexpr uint32_t hashText(const char* text, std::size_t size, uint32_t seed) {
    constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15u;  // odd, with bits spread over the word
    uint64_t h = (static_cast<uint64_t>(size) << 32 | seed) * kMultiplier;
    if (size < 8) {
        for (std::size_t i = 0; i < size; ++i) h = (h ^ static_cast<unsigned char>(text[i])) * kMultiplier;
    } else {
        for (std::size_t i = 0; i + 8 < size; i += 8) h = (h ^ wordAt(text + i)) * kMultiplier;
        h = (h ^ wordAt(text + size - 8)) * kMultiplier;
    }
    // The top bits choose the bucket and the low ones the slot: both get
    // the high half of the product.
    return static_cast<uint32_t>((h ^ h >> 29) >> 32) ^ static_cast<uint32_t>(h >> 7);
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

inline constexpr uint16_t kNoGroup = 0xFFFF;

struct tTextSlot {
    uint16_t length;
    uint16_t group;  // kNoGroup: an empty slot
};

// N rows in K groups of equal text.
template <std::size_t N, std::size_t K, unsigned BucketBits, unsigned SlotBits>
struct tTextIndex {
    static_assert(N < kNoGroup, "row positions and groups fit 16 bits");
    using tLayout = catalog::tDisplacedLayout<BucketBits, SlotBits>;

    uint32_t seed = ~0u;  // ~0u: no seed found a layout
    tLayout layout{};
    std::array<tTextSlot, tLayout::kSlots> slots{};
    // Group g's rows are member[start[g]] to member[start[g + 1] - 1].
    std::array<uint16_t, K + 1> start{};
    std::array<uint16_t, N> member{};

    // The group of the `size` bytes at `name`, or kNoGroup. `textOf(j)` is
    // the text of member[j]; it is called at most once, for the first member
    // of the one group whose slot and length agree with the name.
    template <class tTextOf>
    uint16_t find(const char* name, std::size_t size, tTextOf&& textOf) const {
        const tTextSlot& slot = slots[layout.slotOf(hashText(name, size, seed))];
        if (slot.group == kNoGroup || slot.length != size) return kNoGroup;
        return std::memcmp(textOf(start[slot.group]), name, size) == 0 ? slot.group : kNoGroup;
    }
    constexpr std::size_t count(uint16_t group) const { return start[group + 1u] - start[group]; }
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

// The index of the texts that `Texts()` gives, in K groups: the seed search
// is the one every index of the catalogue uses.
template <auto Texts, std::size_t K, unsigned BucketBits, unsigned SlotBits>
struct tTextIndexer {
    static constexpr auto kTexts = Texts();
    static constexpr std::size_t N = kTexts.size();
    static constexpr std::array<std::size_t, K> kFirsts = firstOfEachText<K>(kTexts);
    using tIndex = tTextIndex<N, K, BucketBits, SlotBits>;
    using tPlacement = catalog::tPlacement<BucketBits, SlotBits, K>;

    static constexpr tPlacement place(uint32_t seed) {
        std::array<uint32_t, K> hashes{};
        for (std::size_t g = 0; g < K; ++g) hashes[g] = hashText(kTexts[kFirsts[g]], length(kTexts[kFirsts[g]]), seed);
        return catalog::placeKeys<BucketBits, SlotBits>(hashes);
    }

    static constexpr tIndex build() {
        tIndex index{};
        // Each row's group, then the rows grouped by a counting sort, which
        // keeps the stored order within a group.
        std::array<uint16_t, N> groupOf{};
        for (std::size_t i = 0; i < N; ++i) {
            std::size_t g = 0;
            while (!sameText(kTexts[kFirsts[g]], kTexts[i])) ++g;
            groupOf[i] = static_cast<uint16_t>(g);
        }
        for (std::size_t i = 0; i < N; ++i) ++index.start[groupOf[i] + 1u];
        for (std::size_t g = 0; g < K; ++g) index.start[g + 1] += index.start[g];
        std::array<uint16_t, K> filled{};
        for (std::size_t i = 0; i < N; ++i)
            index.member[index.start[groupOf[i]] + filled[groupOf[i]]++] = static_cast<uint16_t>(i);

        const auto found = catalog::firstPlacingSeed(place);
        index.seed = found.seed;
        if (found.seed == ~0u) return index;
        index.layout = found.placement.layout;
        for (tTextSlot& slot : index.slots) slot = {0, kNoGroup};
        for (std::size_t g = 0; g < K; ++g)
            index.slots[found.placement.slotOfKey[g]] = {static_cast<uint16_t>(length(kTexts[kFirsts[g]])),
                                                         static_cast<uint16_t>(g)};
        return index;
    }
};

// Distinct integer keys to their row positions, one probe each. An empty
// slot holds row 0, whose key lives in another slot: no key that lands on
// an empty slot equals it, so the caller's one comparison answers there too.
inline constexpr uint32_t keyHash(int32_t key, uint32_t seed) {
    uint32_t h = (static_cast<uint32_t>(key) ^ seed) * 0x9E3779B1u;  // the golden ratio's multiplier
    h ^= h >> 15;
    h *= 0x85EBCA77u;
    return h ^ (h >> 13);
}

template <std::size_t N, unsigned BucketBits, unsigned SlotBits>
struct tKeyIndex {
    using tLayout = catalog::tDisplacedLayout<BucketBits, SlotBits>;
    uint32_t seed = ~0u;
    tLayout layout{};
    std::array<uint16_t, tLayout::kSlots> row{};

    constexpr uint16_t candidate(int32_t key) const { return row[layout.slotOf(keyHash(key, seed))]; }
};

// The index of the distinct keys that `Keys()` gives.
template <auto Keys, unsigned BucketBits, unsigned SlotBits>
struct tKeyIndexer {
    static constexpr auto kKeys = Keys();
    static constexpr std::size_t N = kKeys.size();
    using tIndex = tKeyIndex<N, BucketBits, SlotBits>;

    static constexpr catalog::tPlacement<BucketBits, SlotBits, N> place(uint32_t seed) {
        std::array<uint32_t, N> hashes{};
        for (std::size_t i = 0; i < N; ++i) hashes[i] = keyHash(kKeys[i], seed);
        return catalog::placeKeys<BucketBits, SlotBits>(hashes);
    }

    static constexpr tIndex build() {
        tIndex index{};
        const auto found = catalog::firstPlacingSeed(place);
        index.seed = found.seed;
        if (found.seed == ~0u) return index;
        index.layout = found.placement.layout;
        for (std::size_t i = 0; i < N; ++i) index.row[found.placement.slotOfKey[i]] = static_cast<uint16_t>(i);
        return index;
    }
};

}  // namespace reverse
}  // namespace nZYNVEXA100

#endif
