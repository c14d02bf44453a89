// Enum type name to attribute ID, through a direct-mapped table laid out at
// compile time. A lookup measures the name and reads one 4-byte slot chosen
// by the 8 bytes after the common "Vorda" (which every name is long enough
// to hold) and the length: the attribute, the length and the place of the
// one type record that can match. It leaves at once when the lengths differ
// and otherwise compares the name with the record's. The window sits at a
// fixed place, so that it is read while strlen still runs and the slot
// waits only for the length; the slot holds the answer, so that a caller
// waiting for it waits for no record. The few names that agree in window
// and length share a slot, which sends them to a short list. No byte of the
// name at or past the length that strlen gave is read.
#ifndef ZYNVEXAU_ENUMTYPENAMEINDEX_H
#define ZYNVEXAU_ENUMTYPENAMEINDEX_H

#include "tables/internal/displacedHash.h"
#include "tables/internal/littleEndianWord.h"
#include "tables/internal/enumCatalogueRows.h"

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

// The window after the prefix.
constexpr uint64_t typeNameWindow(const char* name) { return littleEndianWord(name + kTypeNamePrefixLength); }

// 94 names in 512 slots (fill 0.18). The top bits of the window's product,
// with the length times 8 xored in, choose a slot; the multiplier is the
// first of a fixed sequence for which only names of equal window and length
// share a slot (two pairs, which differ only further on).
inline constexpr unsigned kTypeNameSlotBits = 9;
inline constexpr std::size_t kTypeNameSlots = std::size_t(1) << kTypeNameSlotBits;
inline constexpr unsigned kTypeNameLengthShift = 3;
static_assert(kLongestTypeName << kTypeNameLengthShift < kTypeNameSlots, "the length moves a slot within the table");

// The n-th candidate multiplier: odd, its bits spread over the word.
constexpr uint64_t typeSlotMultiplier(uint64_t n) {
    uint64_t z = (n + 1) * 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return (z ^ (z >> 31)) | 1;
}

constexpr std::size_t typeSlotOf(uint64_t window, std::size_t length, uint64_t multiplier) {
    return static_cast<std::size_t>((window * multiplier) >> (64 - kTypeNameSlotBits)) ^
           (length << kTypeNameLengthShift);
}

// A slot holds the attribute, the length and the place of the record of
// the one name that leads there. An empty slot has length 0, which no name
// has. A slot shared by names of equal window and length has the length
// with kSharedTypeSlot set, the place of their run in `shared` and its size
// in place of the attribute.
struct tTypeNameSlot {
    uint16_t attributeID;
    uint8_t length;
    uint8_t record;
};
inline constexpr uint8_t kSharedTypeSlot = 0x80;
static_assert(kTypeNameCount <= 0xFF, "a record's place fits a byte");
static_assert(kLongestTypeName < kSharedTypeSlot, "a length leaves the shared mark free");

struct tTypeNameIndex {
    uint64_t seed;  // place of the multiplier in typeSlotMultiplier's sequence
    uint64_t multiplier;
    std::array<tTypeNameSlot, kTypeNameSlots> slots;
    std::array<uint8_t, kTypeNameCount> shared;  // places in kTypeRecords
    std::size_t sharedCount;
};

// For each name, the first name of equal window and length (itself if none
// comes before it).
constexpr std::array<std::size_t, kTypeNameCount> typeNameFirstAlike() {
    std::array<std::size_t, kTypeNameCount> first{};
    for (std::size_t k = 0; k < kTypeNameCount; ++k) {
        first[k] = k;
        for (std::size_t j = 0; j < k && first[k] == k; ++j)
            if (kTypeRecords[j].length == kTypeRecords[k].length &&
                typeNameWindow(kTypeRecords[j].name) == typeNameWindow(kTypeRecords[k].name))
                first[k] = j;
    }
    return first;
}

inline constexpr uint64_t kTypeSeedLimit = 4096;

constexpr tTypeNameIndex buildTypeNameIndex() {
    constexpr std::array<std::size_t, kTypeNameCount> first = typeNameFirstAlike();
    std::array<uint64_t, kTypeNameCount> windows{};
    for (std::size_t k = 0; k < kTypeNameCount; ++k) windows[k] = typeNameWindow(kTypeRecords[k].name);
    // A slot is taken for this seed when its stamp is the seed plus one, so
    // that no seed clears the table.
    std::array<uint32_t, kTypeNameSlots> stamp{};
    for (uint64_t seed = 0; seed < kTypeSeedLimit; ++seed) {
        const uint32_t mark = static_cast<uint32_t>(seed + 1);
        const uint64_t multiplier = typeSlotMultiplier(seed);
        bool placed = true;
        for (std::size_t k = 0; k < kTypeNameCount && placed; ++k) {
            if (first[k] != k) continue;
            uint32_t& taken = stamp[typeSlotOf(windows[k], kTypeRecords[k].length, multiplier)];
            placed = taken != mark;
            taken = mark;
        }
        if (!placed) continue;
        tTypeNameIndex index{seed, multiplier, {}, {}, 0};
        for (tTypeNameSlot& slot : index.slots) slot = {0, 0, static_cast<uint8_t>(kTypeNameCount)};
        for (std::size_t k = 0; k < kTypeNameCount; ++k) {
            if (first[k] != k) continue;
            const tTypeRecord& record = kTypeRecords[k];
            tTypeNameSlot& slot = index.slots[typeSlotOf(windows[k], record.length, multiplier)];
            std::size_t alike = 0;
            for (std::size_t j = k; j < kTypeNameCount; ++j) alike += first[j] == k;
            if (alike == 1) {
                slot = {static_cast<uint16_t>(record.attributeID), static_cast<uint8_t>(record.length),
                        static_cast<uint8_t>(k)};
                continue;
            }
            slot = {static_cast<uint16_t>(alike), static_cast<uint8_t>(record.length | kSharedTypeSlot),
                    static_cast<uint8_t>(index.sharedCount)};
            for (std::size_t j = k; j < kTypeNameCount; ++j)
                if (first[j] == k) index.shared[index.sharedCount++] = static_cast<uint8_t>(j);
        }
        return index;
    }
    return {kTypeSeedLimit, 0, {}, {}, 0};
}

// A build that stops here found no layout: raise kTypeNameSlotBits.
inline constexpr tTypeNameIndex kTypeNameIndex = buildTypeNameIndex();
static_assert(kTypeNameIndex.seed < kTypeSeedLimit, "no layout for the type name index: raise kTypeNameSlotBits");

constexpr std::size_t typeNameSlot(const char* name, std::size_t length) {
    return typeSlotOf(typeNameWindow(name), length, kTypeNameIndex.multiplier);
}

constexpr bool everyTypeNameAtItsSlot() {
    for (std::size_t k = 0; k < kTypeNameCount; ++k) {
        const tTypeRecord& record = kTypeRecords[k];
        const tTypeNameSlot& slot = kTypeNameIndex.slots[typeNameSlot(record.name, record.length)];
        if (slot.length == record.length) {
            if (slot.record != k || slot.attributeID != record.attributeID) return false;
            continue;
        }
        if (slot.length != (record.length | kSharedTypeSlot) || slot.attributeID < 2) return false;
        bool listed = false;
        for (std::size_t i = slot.record; i < slot.record + slot.attributeID; ++i)
            listed = listed || kTypeNameIndex.shared[i] == k;
        if (!listed) return false;
    }
    return true;
}
static_assert(everyTypeNameAtItsSlot(),
              "each type name leads to its own slot, which holds its attribute, or to a shared slot that lists it");

inline constexpr displaced::tIndexFigures kTypeNameIndexFigures = {
    "type name", kTypeNameCount, 0, kTypeNameSlots, static_cast<uint32_t>(kTypeNameIndex.seed), 0};

// Whether the `length` bytes at `name` are those of `record`'s name, of
// that length, between kShortestTypeName and kLongestTypeName. The record
// holds kTypeNameWidth readable bytes; of the name only the `length` are
// read. The blocks at the start, the end and (for long names) in between
// overlap as the length needs, so that the work does not branch on it;
// with SSE2, only names shorter than one 16-byte block go the word way.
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
// only with a candidate of that very length, whose record holds
// kTypeNameWidth bytes: once, or for a shared slot once per name there.
template <class tEqual>
inline int32_t probeTypeName(const char* name, std::size_t length, tEqual&& equal) {
    // One unsigned comparison for both bounds.
    if (length - kShortestTypeName > kLongestTypeName - kShortestTypeName) return 0;
    const tTypeNameSlot slot = kTypeNameIndex.slots[typeNameSlot(name, length)];
    if (slot.length != length) {
        if (__builtin_expect(slot.length != (length | kSharedTypeSlot), 1)) return 0;
        for (std::size_t i = slot.record; i < slot.record + slot.attributeID; ++i) {
            const tTypeRecord& record = kTypeRecords[kTypeNameIndex.shared[i]];
            if (equal(record.name, name, length)) return record.attributeID;
        }
        return 0;
    }
    if (!equal(kTypeRecords[slot.record].name, name, length)) return 0;
    return slot.attributeID;
}

}  // namespace catalogue
}  // namespace nZYNVEXA100

#endif
