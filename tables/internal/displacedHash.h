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
namespace catalog {

template <unsigned BucketBits, unsigned SlotBits>
struct tDisplacedLayout {
    static constexpr std::size_t kBuckets = std::size_t(1) << BucketBits;
    static constexpr std::size_t kSlots = std::size_t(1) << SlotBits;
    static_assert(kSlots <= 65536, "displacements are 16-bit");

    static constexpr std::size_t bucketOf(uint32_t hash) { return hash >> (32 - BucketBits); }
    constexpr std::size_t slotOf(uint32_t hash) const {
        return (hash + displacement[bucketOf(hash)]) & (kSlots - 1);
    }

    std::array<uint16_t, kBuckets> displacement{};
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
    std::size_t largest = 0;
    for (std::size_t b = 0; b < kBuckets; ++b)
        if (filled[b] > largest) largest = filled[b];

    std::array<bool, kSlots> taken{};
    // The fullest buckets first, while most slots are free.
    for (std::size_t size = largest; size > 0; --size) {
        for (std::size_t b = 0; b < kBuckets; ++b) {
            if (filled[b] != size) continue;
            bool found = false;
            for (std::size_t d = 0; d < kSlots && !found; ++d) {
                bool fits = true;
                for (std::size_t i = start[b]; i < start[b + 1] && fits; ++i) {
                    std::size_t slot = (hashes[members[i]] + d) & (kSlots - 1);
                    if (taken[slot]) fits = false;
                    for (std::size_t j = start[b]; j < i && fits; ++j)
                        if (((hashes[members[j]] + d) & (kSlots - 1)) == slot) fits = false;
                }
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

// The first seed below 64 from which `place(seed)` finds a layout, with that
// placement; the seed is ~0u when none does.
template <class Placement>
struct tSeededPlacement {
    uint32_t seed;
    Placement placement;
};

template <class Placement>
constexpr tSeededPlacement<Placement> firstPlacingSeed(Placement (*place)(uint32_t)) {
    for (uint32_t seed = 0; seed < 64; ++seed) {
        Placement placement = place(seed);
        if (placement.placed) return {seed, placement};
    }
    return {~0u, Placement{}};
}

}  // namespace catalog
}  // namespace nZYNVEXA100

#endif
