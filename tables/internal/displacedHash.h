// Hash tables whose layout is computed at compile time so that a lookup
// reads one displacement and one slot: no probing, no loop, and no branch
// that depends on the key. Keys go to buckets by the top bits of their hash;
// each bucket gets the displacement that moves all its keys, from their base
// slot (the low bits of the hash), to slots that no other key holds.
#ifndef ZYNVEXAU_DISPLACEDHASH_H
#define ZYNVEXAU_DISPLACEDHASH_H

#include <array>
#include <cstddef>
#include <cstdint>

namespace nZYNVEXA100 {
namespace displaced {

template <unsigned BucketBits, unsigned SlotBits>
struct tDisplacedLayout {
    static constexpr std::size_t kBuckets = std::size_t(1) << BucketBits;
    static constexpr std::size_t kSlots = std::size_t(1) << SlotBits;
    static_assert(kSlots <= 65536, "displacements are 16-bit");

    static constexpr std::size_t bucketOf(uint32_t hash) {
        if constexpr (BucketBits == 0)
            return 0;  // and no shift by the word's width
        else
            return hash >> (32 - BucketBits);
    }
    // One bucket needs no displacement: it is placed first, into an empty
    // table, so the first displacement tried, 0, fits it.
    constexpr std::size_t slotOf(uint32_t hash) const {
        if constexpr (BucketBits == 0) return hash & (kSlots - 1);
        return (hash + displacement[bucketOf(hash)]) & (kSlots - 1);
    }

    std::array<uint16_t, kBuckets> displacement{};

    constexpr uint16_t largestDisplacement() const {
        uint16_t largest = 0;
        for (uint16_t d : displacement)
            if (d > largest) largest = d;
        return largest;
    }
};

// The layout for `count` keys given by their hashes, and where each key
// lands; `placed` is false when no layout exists for these hashes (two keys
// of one bucket share a base slot, or a bucket finds no room).
template <unsigned BucketBits, unsigned SlotBits, std::size_t N>
struct tPlacement {
    tDisplacedLayout<BucketBits, SlotBits> layout;
    std::array<uint16_t, N> slotOfKey{};
    bool placed = false;
};

template <unsigned BucketBits, unsigned SlotBits, std::size_t N>
constexpr tPlacement<BucketBits, SlotBits, N> placeKeys(const std::array<uint32_t, N>& hashes) {
    using tLayout = tDisplacedLayout<BucketBits, SlotBits>;
    constexpr std::size_t kBuckets = tLayout::kBuckets;
    constexpr std::size_t kSlots = tLayout::kSlots;
    tPlacement<BucketBits, SlotBits, N> result{};

    // Keys grouped by bucket (a counting sort), so that each bucket's keys
    // lie together from start[b] to start[b + 1].
    std::array<std::size_t, kBuckets + 1> start{};
    for (std::size_t k = 0; k < N; ++k) ++start[tLayout::bucketOf(hashes[k]) + 1];
    for (std::size_t b = 0; b < kBuckets; ++b) start[b + 1] += start[b];
    std::array<std::size_t, N> members{};
    std::array<std::size_t, kBuckets> filled{};
    for (std::size_t k = 0; k < N; ++k) {
        std::size_t b = tLayout::bucketOf(hashes[k]);
        members[start[b] + filled[b]++] = k;
    }

    // Two keys of one bucket that share a base slot share every slot a
    // displacement gives them: then no layout exists, whatever the sizes.
    // Each base slot is stamped with its bucket plus one.
    std::array<std::size_t, kSlots> baseOf{};
    std::size_t largest = 0;
    for (std::size_t b = 0; b < kBuckets; ++b) {
        for (std::size_t i = start[b]; i < start[b + 1]; ++i) {
            std::size_t& stamp = baseOf[hashes[members[i]] & (kSlots - 1)];
            if (stamp == b + 1) return result;
            stamp = b + 1;
        }
        if (filled[b] > largest) largest = filled[b];
    }

    std::array<bool, kSlots> taken{};
    // The fullest buckets first, while most slots are free.
    for (std::size_t size = largest; size > 0; --size) {
        for (std::size_t b = 0; b < kBuckets; ++b) {
            if (filled[b] != size) continue;
            bool found = false;
            for (std::size_t d = 0; d < kSlots && !found; ++d) {
                bool fits = true;
                for (std::size_t i = start[b]; i < start[b + 1] && fits; ++i)
                    fits = !taken[(hashes[members[i]] + d) & (kSlots - 1)];
                if (!fits) continue;
                found = true;
                result.layout.displacement[b] = static_cast<uint16_t>(d);
                for (std::size_t i = start[b]; i < start[b + 1]; ++i) {
                    std::size_t slot = (hashes[members[i]] + d) & (kSlots - 1);
                    taken[slot] = true;
                    result.slotOfKey[members[i]] = static_cast<uint16_t>(slot);
                }
            }
            if (!found) return result;
        }
    }
    result.placed = true;
    return result;
}

// Seeds tried in turn before the build gives up. Each seed that fails costs
// a whole placement at compile time; the indexes of many buckets place
// within their first four seeds, and 64 bounds the search for keys that
// cannot be placed. An index of one bucket, whose seed chooses a
// multiplier that must set every key apart, passes a limit of its own.
// A build that finds no layout stops at the index's static_assert, or
// sooner at the compiler's limit on constant evaluation, on the line that
// builds the index: both lines name the setting to raise.
inline constexpr uint32_t kSeedLimit = 64;

// The first seed below `seedLimit` from which the keys place, with that
// placement; `seed` is `seedLimit` when none does.
template <unsigned BucketBits, unsigned SlotBits, std::size_t N>
struct tSeededPlacement {
    uint32_t seed = kSeedLimit;
    tPlacement<BucketBits, SlotBits, N> placement{};
};

// `hashesFor(seed)` gives the N keys' hashes under that seed.
template <unsigned BucketBits, unsigned SlotBits, std::size_t N, class tHashesFor>
constexpr tSeededPlacement<BucketBits, SlotBits, N> placeByFirstSeed(tHashesFor hashesFor, uint32_t seedLimit) {
    for (uint32_t seed = 0; seed < seedLimit; ++seed) {
        tPlacement<BucketBits, SlotBits, N> placement = placeKeys<BucketBits, SlotBits>(hashesFor(seed));
        if (placement.placed) return {seed, placement};
    }
    return {seedLimit, {}};
}

// An index of N keys: the seed that placed them, the layout, and a slot for
// each place; `at(hash)` is the one slot a key of that hash may hold.
template <unsigned BucketBits, unsigned SlotBits, class tSlot>
struct tDisplacedIndex {
    using tLayout = tDisplacedLayout<BucketBits, SlotBits>;

    uint32_t seed = kSeedLimit;
    tLayout layout{};
    std::array<tSlot, tLayout::kSlots> slots{};

    constexpr const tSlot& at(uint32_t hash) const { return slots[layout.slotOf(hash)]; }
};

// The index of the N keys whose hashes under a seed are `hashesFor(seed)`,
// built from the first seed that places them: key k's slot holds
// `slotFor(k)`, every other slot `empty`. The seed is `seedLimit` when
// none below it places them.
template <unsigned BucketBits, unsigned SlotBits, std::size_t N, class tSlot>
constexpr tDisplacedIndex<BucketBits, SlotBits, tSlot> buildIndex(std::array<uint32_t, N> (*hashesFor)(uint32_t),
                                                                  tSlot empty, tSlot (*slotFor)(std::size_t),
                                                                  uint32_t seedLimit = kSeedLimit) {
    tDisplacedIndex<BucketBits, SlotBits, tSlot> index{};
    const tSeededPlacement<BucketBits, SlotBits, N> found =
        placeByFirstSeed<BucketBits, SlotBits, N>(hashesFor, seedLimit);
    index.seed = found.seed;
    if (found.seed == seedLimit) return index;
    index.layout = found.placement.layout;
    for (tSlot& slot : index.slots) slot = empty;
    for (std::size_t k = 0; k < N; ++k) index.slots[found.placement.slotOfKey[k]] = slotFor(k);
    return index;
}

// What a build settled on, for the figures a maintainer compares when
// changing an index's sizes or hash.
struct tIndexFigures {
    const char* name;
    std::size_t keys;
    std::size_t buckets;
    std::size_t slots;
    uint32_t seed;
    uint16_t largestDisplacement;
};

template <unsigned BucketBits, unsigned SlotBits, class tSlot>
constexpr tIndexFigures figuresOf(const char* name, std::size_t keys,
                                  const tDisplacedIndex<BucketBits, SlotBits, tSlot>& index) {
    using tLayout = tDisplacedLayout<BucketBits, SlotBits>;
    return {name, keys, tLayout::kBuckets, tLayout::kSlots, index.seed, index.layout.largestDisplacement()};
}

// Odd multipliers of the integer keys' hashes, each with its bits spread
// over the whole word, so that a product carries every bit of the key into
// the top bits, which choose the bucket.
// The prime nearest 2^32 over the golden ratio: consecutive keys land far
// apart.
inline constexpr uint32_t kGoldenMultiplier = 0x9E3779B1u;
// The mixing constant of a well-tried 32-bit hash.
inline constexpr uint32_t kMixMultiplier = 0x85EBCA77u;

// The hash of an integer key (an attribute ID) under a seed.
constexpr uint32_t integerKeyHash(int32_t key, uint32_t seed) {
    uint32_t h = (static_cast<uint32_t>(key) ^ seed) * kGoldenMultiplier;
    h ^= h >> 15;
    h *= kMixMultiplier;
    return h ^ (h >> 13);
}

}  // namespace displaced
}  // namespace nZYNVEXA100

#endif
