// Enum type name to attribute ID, through a table of one slot per key laid
// out at compile time. A lookup measures the name and reads one 3-byte slot
// chosen by the 8 bytes after the common "Vorda" (which every name is long
// enough to hold) and the length: the length and the type record of the one
// name that can match. The window sits at a fixed offset, so that it is read
// while strlen still runs and the slot waits only for the length. The
// record is compared whatever the lengths, and the answer taken from it by
// a mask, so that no exit depends on how a name differs. The few names that
// agree in window and length share a slot, which names the second too. No
// byte of the name at or past the length that strlen gave is read.
#ifndef ZYNVEXAU_ENUMTYPENAMEINDEX_H
#define ZYNVEXAU_ENUMTYPENAMEINDEX_H

#include "tables/internal/displacedHash.h"
#include "tables/internal/enumCatalogueRows.h"
#include "tables/internal/littleEndianWord.h"
#include "tables/internal/measuredName.h"

#include <array>
#include <cstddef>
#include <cstdint>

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

// 94 names in 512 slots (fill 0.18), one bucket, so that no displacement
// is read: the top bits of the window's product, with the length times 8
// xored in, give the slot. The seed chooses the multiplier, the first of a
// fixed sequence for which only names of equal window and length share a
// slot (two pairs, which differ only further on). The one displacement
// builder lays it out, over the names grouped by window and length.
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

constexpr uint32_t typeNameHash(uint64_t window, std::size_t length, uint64_t multiplier) {
    return static_cast<uint32_t>((window * multiplier) >> (64 - kTypeNameSlotBits) ^ (length << kTypeNameLengthShift));
}

// The names grouped by window and length: each group's first name (its
// type number) and the other name, if any, that shares its slot.
inline constexpr uint8_t kNoPartner = static_cast<uint8_t>(kTypeNameCount);
static_assert(kTypeNameCount < 0xFF, "a type number fits a byte, beside the empty record's");

struct tTypeNameGroups {
    std::array<uint8_t, kTypeNameCount> first{};
    std::array<uint8_t, kTypeNameCount> partner{};
    std::size_t count = 0;
    bool pairsAtMost = true;
};

constexpr tTypeNameGroups groupTypeNames() {
    tTypeNameGroups groups{};
    for (std::size_t k = 0; k < kTypeNameCount; ++k) {
        const tTypeRecord& record = kTypeRecords[k];
        std::size_t g = 0;
        while (g < groups.count && !(kTypeRecords[groups.first[g]].length == record.length &&
                                     typeNameWindow(kTypeRecords[groups.first[g]].name) == typeNameWindow(record.name)))
            ++g;
        if (g == groups.count) {
            groups.first[groups.count] = static_cast<uint8_t>(k);
            groups.partner[groups.count++] = kNoPartner;
        } else {
            groups.pairsAtMost = groups.pairsAtMost && groups.partner[g] == kNoPartner;
            groups.partner[g] = static_cast<uint8_t>(k);
        }
    }
    return groups;
}

inline constexpr tTypeNameGroups kTypeNameGroups = groupTypeNames();
static_assert(kTypeNameGroups.pairsAtMost, "at most two names share a window and a length");

// A slot: the length of the names that lead there (0 in an empty slot,
// which no name has), the type number of the first, and that of the other
// name of the same window and length (kNoPartner, the empty record, when
// there is none).
struct tTypeNameSlot {
    uint8_t length;
    uint8_t record;
    uint8_t partner;
};

inline constexpr std::size_t kTypeNameGroupCount = kTypeNameGroups.count;

constexpr std::array<uint32_t, kTypeNameGroupCount> typeNameHashes(uint32_t seed) {
    const uint64_t multiplier = typeSlotMultiplier(seed);
    std::array<uint32_t, kTypeNameGroupCount> hashes{};
    for (std::size_t g = 0; g < kTypeNameGroupCount; ++g) {
        const tTypeRecord& record = kTypeRecords[kTypeNameGroups.first[g]];
        hashes[g] = typeNameHash(typeNameWindow(record.name), record.length, multiplier);
    }
    return hashes;
}

constexpr tTypeNameSlot typeNameSlotOfGroup(std::size_t g) {
    const uint8_t first = kTypeNameGroups.first[g];
    return {static_cast<uint8_t>(kTypeRecords[first].length), first, kTypeNameGroups.partner[g]};
}

// Multipliers tried before the build gives up: most fail, since every
// group must land apart.
inline constexpr uint32_t kTypeSeedLimit = 4096;

// A build that stops here found no layout: raise kTypeNameSlotBits.
inline constexpr displaced::tDisplacedIndex<0, kTypeNameSlotBits, tTypeNameSlot> kTypeNameIndex =
    displaced::buildIndex<0, kTypeNameSlotBits>(typeNameHashes, tTypeNameSlot{0, kNoPartner, kNoPartner},
                                                typeNameSlotOfGroup, kTypeSeedLimit);
static_assert(kTypeNameIndex.seed < kTypeSeedLimit, "no layout for the type name index: raise kTypeNameSlotBits");

inline constexpr uint64_t kTypeNameMultiplier = typeSlotMultiplier(kTypeNameIndex.seed);

constexpr const tTypeNameSlot& typeNameSlot(const char* name, std::size_t length) {
    return kTypeNameIndex.at(typeNameHash(typeNameWindow(name), length, kTypeNameMultiplier));
}

constexpr bool everyTypeNameAtItsSlot() {
    for (std::size_t k = 0; k < kTypeNameCount; ++k) {
        const tTypeRecord& record = kTypeRecords[k];
        const tTypeNameSlot& slot = typeNameSlot(record.name, record.length);
        if (slot.length != record.length || (slot.record != k && slot.partner != k)) return false;
    }
    return true;
}
static_assert(everyTypeNameAtItsSlot(), "each type name leads to a slot of its length that names its record");

inline constexpr displaced::tIndexFigures kTypeNameIndexFigures =
    displaced::figuresOf("type name", kTypeNameCount, kTypeNameIndex);

// Whether the `length` bytes at `name` are those of `record`'s name, for a
// length between kShortestTypeName and kLongestTypeName: the comparison of
// every name lookup. The record holds kTypeNameWidth readable bytes; of
// the name only the `length` are read.
inline bool sameTypeName(const char* record, const char* name, std::size_t length) {
    static_assert(kLongestTypeName < kTypeNameWidth, "a record holds the bytes of any name compared with it");
    return measured::sameBytes<kLongestTypeName>(record, name, length);
}

// The attribute of the type named by the `length` bytes at `name` (0 for
// none). `equal(candidate, name, length)` compares the bytes of a record,
// which holds kTypeNameWidth, with the name's; the answer takes it only for
// a record of that very length. The slot's record is compared whether or
// not its length agrees, and the answer chosen by a mask: a name that
// differs in length or in a byte leaves by the path a hit takes, so that
// the processor has no exit to predict. Only the two slots that two names
// share compare a second record.
template <class tEqual>
inline int32_t probeTypeName(const char* name, std::size_t length, tEqual&& equal) {
    // One unsigned comparison for both bounds: outside them the window
    // and the comparison would read past the name or the record.
    if (length - kShortestTypeName > kLongestTypeName - kShortestTypeName) return 0;
    const tTypeNameSlot& slot = typeNameSlot(name, length);
    const bool lengthAgrees = slot.length == length;
    const tTypeRecord& record = kTypeRecords[slot.record];
    const bool same = lengthAgrees & equal(record.name, name, length);
    int32_t answer = record.attributeID & -static_cast<int32_t>(same);
    if (__builtin_expect(slot.partner != kNoPartner, 0)) {
        const tTypeRecord& partner = kTypeRecords[slot.partner];
        if (lengthAgrees && equal(partner.name, name, length)) answer = partner.attributeID;
    }
    return answer;
}

}  // namespace catalogue
}  // namespace nZYNVEXA100

#endif
