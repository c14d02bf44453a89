// Enum type name to attribute ID, through a direct-mapped table laid out at
// compile time. A lookup measures the name, hashes three 8-byte windows of it
// (after the common "Vorda", which every name is long enough to hold, the
// middle and the end), and reads one 4-byte slot: the
// attribute, the length and the place of the one type record that can
// match. It leaves at once when the lengths differ and otherwise compares the
// name with the record's. The first window sits at a fixed place, so that
// it is read while strlen still runs; the slot holds the answer, so that a
// caller waiting for it waits for no record. No byte of the name at or past
// the length that strlen gave is read.
#ifndef ZYNVEXAU_ENUMTYPENAMEINDEX_H
#define ZYNVEXAU_ENUMTYPENAMEINDEX_H

#include "internal/displacedHash.h"
#include "internal/littleEndianWord.h"
#include "internal/enumCatalogueRows.h"

#include <array>
#include <cstddef>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace nZYNVEXA100 {
namespace catalogue {

constexpr std::size_t shortestTypeName() {
    std::size_t shortest = kTypeNameWidth;
    for (std::size_t k = 0; k < kTypeNameCount; ++k)
        if (kTypeRecords[k].length < shortest) shortest = kTypeRecords[k].length;
    return shortest;
}

constexpr std::size_t longestTypeName() {
    std::size_t longest = 0;
    for (std::size_t k = 0; k < kTypeNameCount; ++k)
        if (kTypeRecords[k].length > longest) longest = kTypeRecords[k].length;
    return longest;
}

inline constexpr std::size_t kShortestTypeName = shortestTypeName();
inline constexpr std::size_t kLongestTypeName = longestTypeName();
static_assert(kShortestTypeName >= kTypeNamePrefixLength + 8, "every name holds the window after its prefix");

// The seedless hash of a name of kShortestTypeName to kLongestTypeName
// bytes (no other length is hashed): the window after the prefix spread by
// a product, and the sum of the middle and last windows, which the slot's
// product then mixes. The slot checks the length.
constexpr uint64_t hashName(const char* name, std::size_t length) {
    return littleEndianWord(name + kTypeNamePrefixLength) * 0x9E3779B97F4A7C15u ^
           (littleEndianWord(name + length / 2 - 4) + littleEndianWord(name + length - 8));
}
constexpr uint64_t hashName(const char* name) { return hashName(name, textLength(name)); }

// 94 names in 512 slots (fill 0.18); the multiplier is the first of a fixed
// sequence for which no two names share a slot.
inline constexpr unsigned kTypeNameSlotBits = 9;
inline constexpr std::size_t kTypeNameSlots = std::size_t(1) << kTypeNameSlotBits;

// The n-th candidate multiplier: odd, its bits spread over the word.
constexpr uint64_t typeSlotMultiplier(uint64_t n) {
    uint64_t z = (n + 1) * 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return (z ^ (z >> 31)) | 1;
}

constexpr std::size_t typeSlotOf(uint64_t hash, uint64_t multiplier) {
    return static_cast<std::size_t>((hash * multiplier) >> (64 - kTypeNameSlotBits));
}

// An empty slot has length 0, which no hashed name has.
struct tTypeNameSlot {
    uint16_t attributeID;
    uint8_t length;
    uint8_t record;  // in kTypeRecords
};
static_assert(kTypeNameCount <= 0xFF, "a record's place fits a byte");
static_assert(kLongestTypeName <= 0xFF, "a length fits a byte");

struct tTypeNameIndex {
    uint64_t seed;  // place of the multiplier in typeSlotMultiplier's sequence
    uint64_t multiplier;
    std::array<tTypeNameSlot, kTypeNameSlots> slots;
};

constexpr std::array<uint64_t, kTypeNameCount> typeNameHashes() {
    std::array<uint64_t, kTypeNameCount> hashes{};
    for (std::size_t k = 0; k < kTypeNameCount; ++k) hashes[k] = hashName(kTypeRecords[k].name, kTypeRecords[k].length);
    return hashes;
}

inline constexpr uint64_t kTypeSeedLimit = 4096;

constexpr tTypeNameIndex buildTypeNameIndex() {
    constexpr std::array<uint64_t, kTypeNameCount> hashes = typeNameHashes();
    // A slot is taken for this seed when its stamp is the seed plus one, so
    // that no seed clears the table.
    std::array<uint32_t, kTypeNameSlots> stamp{};
    for (uint64_t seed = 0; seed < kTypeSeedLimit; ++seed) {
        const uint32_t mark = static_cast<uint32_t>(seed + 1);
        const uint64_t multiplier = typeSlotMultiplier(seed);
        bool placed = true;
        for (std::size_t k = 0; k < kTypeNameCount && placed; ++k) {
            uint32_t& taken = stamp[typeSlotOf(hashes[k], multiplier)];
            placed = taken != mark;
            taken = mark;
        }
        if (!placed) continue;
        tTypeNameIndex index{seed, multiplier, {}};
        for (tTypeNameSlot& slot : index.slots) slot = {0, 0, static_cast<uint8_t>(kTypeNameCount)};
        for (std::size_t k = 0; k < kTypeNameCount; ++k) {
            const tTypeRecord& record = kTypeRecords[k];
            index.slots[typeSlotOf(hashes[k], multiplier)] = {static_cast<uint16_t>(record.attributeID),
                                                              static_cast<uint8_t>(record.length),
                                                              static_cast<uint8_t>(k)};
        }
        return index;
    }
    return {kTypeSeedLimit, 0, {}};
}

// A build that stops here found no layout: raise kTypeNameSlotBits.
inline constexpr tTypeNameIndex kTypeNameIndex = buildTypeNameIndex();
static_assert(kTypeNameIndex.seed < kTypeSeedLimit, "no layout for the type name index: raise kTypeNameSlotBits");

constexpr bool everyTypeNameAtItsSlot() {
    for (std::size_t k = 0; k < kTypeNameCount; ++k) {
        const tTypeRecord& record = kTypeRecords[k];
        const tTypeNameSlot& slot =
            kTypeNameIndex.slots[typeSlotOf(hashName(record.name, record.length), kTypeNameIndex.multiplier)];
        if (slot.record != k || slot.length != record.length || slot.attributeID != record.attributeID) return false;
    }
    return true;
}
static_assert(everyTypeNameAtItsSlot(), "each type name leads to its own slot, which holds its attribute");

inline constexpr displaced::tIndexFigures kTypeNameIndexFigures = {
    "type name", kTypeNameCount, 0, kTypeNameSlots, static_cast<uint32_t>(kTypeNameIndex.seed), 0};

// Whether the `length` bytes at `name` are those of `record`'s name, of
// that length, between kShortestTypeName and kLongestTypeName. The record
// holds kTypeNameWidth readable bytes; of the name only the `length` are
// read. The blocks at the start, the end and (for long names) in between
// overlap as the length needs, so that the work does not branch on it.
inline bool sameTypeName(const char* record, const char* name, std::size_t length) {
#if defined(__SSE2__)
    static_assert(kLongestTypeName <= 48 && 48 <= kTypeNameWidth, "three 16-byte blocks cover a name");
    if (__builtin_expect(length >= 16, 1)) {
        const std::size_t middle = length < 32 ? length - 16 : 16;
        const auto block = [](const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
        __m128i same = _mm_cmpeq_epi8(block(record), block(name));
        same = _mm_and_si128(same, _mm_cmpeq_epi8(block(record + middle), block(name + middle)));
        same = _mm_and_si128(same, _mm_cmpeq_epi8(block(record + length - 16), block(name + length - 16)));
        return _mm_movemask_epi8(same) == 0xFFFF;
    }
#endif
    uint64_t differ = 0;
    for (std::size_t i = 0; i < kLongestTypeName; i += 8) {
        const std::size_t at = i + 8 <= length ? i : length - 8;
        differ |= littleEndianWord(record + at) ^ littleEndianWord(name + at);
    }
    return differ == 0;
}

// The attribute of the type named by the `length` bytes at `name` (0 for
// none). `equal(candidate, name, length)` compares the bytes; it is called
// at most once, and only with a candidate of that very length, whose record
// holds kTypeNameWidth bytes.
template <class tEqual>
inline int32_t probeTypeName(const char* name, std::size_t length, tEqual&& equal) {
    // One unsigned comparison for both bounds.
    if (length - kShortestTypeName > kLongestTypeName - kShortestTypeName) return 0;
    const tTypeNameSlot slot = kTypeNameIndex.slots[typeSlotOf(hashName(name, length), kTypeNameIndex.multiplier)];
    if (slot.length != length) return 0;
    if (!equal(kTypeRecords[slot.record].name, name, length)) return 0;
    return slot.attributeID;
}

}  // namespace catalogue
}  // namespace nZYNVEXA100

#endif
