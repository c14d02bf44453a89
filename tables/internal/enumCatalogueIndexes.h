// The two compile-time hash indexes over the catalogue's rows: attribute ID
// to catalogue entry, and (attribute ID, value) to row. Both are laid out by
// displacedHash.h; a lookup reads one displacement and one slot.
#ifndef ZYNVEXAU_ENUMCATALOGUEINDEXES_H
#define ZYNVEXAU_ENUMCATALOGUEINDEXES_H

#include "internal/displacedHash.h"
#include "internal/enumCatalogueRows.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace nZYNVEXA100 {
namespace catalogue {

// The catalogue's indexes are displaced hash tables.
using namespace displaced;

// Attribute ID to catalogue position. A slot holds a position; an empty
// slot holds 0, whose attribute differs from any ID that lands there, so the
// one comparison after the probe answers for empty slots too.
constexpr uint32_t attributeHash(int32_t attributeID, uint32_t seed) { return integerKeyHash(attributeID, seed); }

// 305 IDs in 512 slots, the power of two above them (fill 0.60); 128
// buckets, between 2 and 3 IDs each, so that each bucket finds room early.
inline constexpr unsigned kAttributeBucketBits = 7;
inline constexpr unsigned kAttributeSlotBits = 9;

constexpr std::array<uint32_t, kEnumTableCount> attributeHashes(uint32_t seed) {
    std::array<uint32_t, kEnumTableCount> hashes{};
    for (std::size_t i = 0; i < kEnumTableCount; ++i) hashes[i] = attributeHash(kEnumTables[i].attributeID, seed);
    return hashes;
}

constexpr uint16_t attributeSlot(std::size_t position, uint32_t) { return static_cast<uint16_t>(position); }

// A build that stops here found no layout: raise kAttributeSlotBits.
inline constexpr tDisplacedIndex<kAttributeBucketBits, kAttributeSlotBits, uint16_t> kAttributeIndex =
    buildIndex<kAttributeBucketBits, kAttributeSlotBits>(attributeHashes, uint16_t{0}, attributeSlot);
static_assert(kAttributeIndex.seed < kSeedLimit, "no layout for the attribute index: raise kAttributeSlotBits");

// (Attribute ID, value) to row, by the same kind of table over all rows of
// all tables. A slot packs into 32 bits the row's table position, its value
// and its place in kStoredRows; a lookup reads the slot, then the attribute ID
// of that position and the text. An empty slot holds the catalogue's first
// row, which lives in another slot, so no key that lands there matches it.
constexpr uint32_t valueHash(int32_t attributeID, int32_t value, uint32_t seed) {
    uint32_t h = (static_cast<uint32_t>(attributeID) * (kGoldenMultiplier + 2 * seed) + static_cast<uint32_t>(value)) *
                 kMixMultiplier;
    return h ^ (h >> 16);
}

constexpr unsigned bitsFor(std::size_t largest) {
    unsigned bits = 0;
    while ((largest >> bits) != 0) ++bits;
    return bits;
}

constexpr int32_t largestValue() {
    int32_t largest = 0;
    for (const tEnumTable& table : kEnumTables)
        for (uint32_t r = 0; r < table.count; ++r)
            if (table.rows[r].key > largest) largest = table.rows[r].key;
    return largest;
}

constexpr bool valuesNotNegative() {
    for (const tEnumTable& table : kEnumTables)
        for (uint32_t r = 0; r < table.count; ++r)
            if (table.rows[r].key < 0) return false;
    return true;
}

constexpr uint32_t smallestValueFrom(uint32_t from) {
    uint32_t smallest = ~0u;
    for (const tEnumTable& table : kEnumTables)
        for (uint32_t r = 0; r < table.count; ++r) {
            const uint32_t value = static_cast<uint32_t>(table.rows[r].key);
            if (value >= from && value < smallest) smallest = value;
        }
    return smallest;
}

// A slot keeps a row's value as a code: the values below kValueCodeSplit
// (the low range, 0 to 1000) as they are, the others (the high range, from
// 10037) moved down by kValueCodeShift to follow them, so that a code and
// the row's own place (not a place shared with equal tables) fit one slot.
inline constexpr uint32_t kValueCodeSplit = 1024;
inline constexpr uint32_t kValueCodeShift = smallestValueFrom(kValueCodeSplit) - kValueCodeSplit;

constexpr uint32_t valueCode(int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    return v < kValueCodeSplit ? v : v - kValueCodeShift;
}

// Fields of a slot, from the top: position, value code, row.
inline constexpr unsigned kSlotRowBits = bitsFor(kStoredRowCount - 1);
inline constexpr unsigned kSlotPositionBits = bitsFor(kEnumTableCount - 1);
inline constexpr unsigned kSlotValueBits = 32 - kSlotRowBits - kSlotPositionBits;
static_assert(valuesNotNegative() && bitsFor(valueCode(largestValue())) <= kSlotValueBits,
              "every value's code fits its field of a slot");

constexpr uint32_t packSlot(std::size_t position, int32_t value, std::size_t row) {
    return static_cast<uint32_t>(position) << (32 - kSlotPositionBits) | valueCode(value) << kSlotRowBits |
           static_cast<uint32_t>(row);
}
constexpr std::size_t slotPosition(uint32_t slot) { return slot >> (32 - kSlotPositionBits); }
// The value of the slot's row, from its code.
constexpr uint32_t slotValue(uint32_t slot) {
    const uint32_t code = (slot >> kSlotRowBits) & ((1u << kSlotValueBits) - 1);
    return code + (code >= kValueCodeSplit ? kValueCodeShift : 0u);
}
constexpr std::size_t slotRow(uint32_t slot) { return slot & ((1u << kSlotRowBits) - 1); }

constexpr bool codesRoundTrip() {
    for (const tEnumTable& table : kEnumTables)
        for (uint32_t r = 0; r < table.count; ++r)
            if (slotValue(packSlot(0, table.rows[r].key, 0)) != static_cast<uint32_t>(table.rows[r].key)) return false;
    return true;
}
static_assert(codesRoundTrip(), "a slot gives back every row's value");

// 890 rows in 1024 slots (fill 0.87), 4 KiB of slots (2 KiB where they are
// compact, below); 256 buckets, 3 to 4 rows each. Twice the slots would
// make the build faster, not the lookup.
inline constexpr unsigned kValueBucketBits = 8;
inline constexpr unsigned kValueSlotBits = 10;

constexpr std::array<uint32_t, kTotalRowCount> valueHashes(uint32_t seed) {
    std::array<uint32_t, kTotalRowCount> hashes{};
    for (std::size_t k = 0; k < kTotalRowCount; ++k) {
        const tEnumTable& table = kEnumTables[kRowPlaces[k].position];
        hashes[k] = valueHash(table.attributeID, table.rows[kRowPlaces[k].row].key, seed);
    }
    return hashes;
}

// 32-bit Windows keeps 2-byte slots, each the row's table position and its
// place in that table: the lookup then reads the table's first row before
// the row itself, one load more, for 2 KiB less in the DLL. Elsewhere a
// slot is the 32 bits above, which name the row at once.
#if defined(_WIN32) && defined(__i386__)
inline constexpr bool kCompactValueSlots = true;
#else
inline constexpr bool kCompactValueSlots = false;
#endif
using tValueSlot = std::conditional_t<kCompactValueSlots, uint16_t, uint32_t>;

// Fields of a compact slot: the position above, the place in the table in
// the low bits.
inline constexpr unsigned kCompactPlaceBits = 4;

constexpr bool compactSlotsFit() {
    for (const tEnumTable& table : kEnumTables)
        if (table.count > (1u << kCompactPlaceBits)) return false;
    return bitsFor(kEnumTableCount - 1) + kCompactPlaceBits <= 16;
}
static_assert(compactSlotsFit(), "a table's position and a place in it fit a compact slot");

constexpr tValueSlot valueSlotOfRow(std::size_t k, uint32_t) {
    const tRowPlace place = kRowPlaces[k];
    if constexpr (kCompactValueSlots)
        return static_cast<tValueSlot>(place.position << kCompactPlaceBits | place.row);
    else
        return packSlot(place.position, kEnumTables[place.position].rows[place.row].key,
                        kRowLayout.offset[place.position] + place.row);
}

// A build that stops here found no layout: raise kValueSlotBits.
inline constexpr tDisplacedIndex<kValueBucketBits, kValueSlotBits, tValueSlot> kValueIndex =
    buildIndex<kValueBucketBits, kValueSlotBits>(valueHashes, valueSlotOfRow(0, 0), valueSlotOfRow);
static_assert(kValueIndex.seed < kSeedLimit, "no layout for the value index: raise kValueSlotBits");

// What the slot of (attributeID, value) names: a row of some table, the
// one to check. Any slot names a real row, so that the check of both keys
// answers for empty slots too.
struct tValueCandidate {
    std::size_t position;  // the row's table
    std::size_t row;       // in kStoredRows
    tValueSlot slot;
};

constexpr tValueCandidate valueCandidate(int32_t attributeID, int32_t value) {
    const tValueSlot slot = kValueIndex.at(valueHash(attributeID, value, kValueIndex.seed));
    if constexpr (kCompactValueSlots) {
        const std::size_t position = slot >> kCompactPlaceBits;
        return {position, std::size_t(kFirstRows[position]) + (slot & ((1u << kCompactPlaceBits) - 1)), slot};
    } else {
        return {slotPosition(slot), slotRow(slot), slot};
    }
}

// The value of the candidate's row: from the slot where it holds one, so
// that the check need not wait for the row.
constexpr uint32_t candidateValue(const tValueCandidate& candidate) {
    if constexpr (kCompactValueSlots)
        return static_cast<uint32_t>(kStoredRows[candidate.row].key);
    else
        return slotValue(candidate.slot);
}

// The table of one attribute; null for any other ID. Read while compiling
// and by the tests; the library's lookups take the position.
constexpr const tEnumTable* findEnumTable(int32_t attributeID) {
    const tEnumTable& table = kEnumTables[kAttributeIndex.at(attributeHash(attributeID, kAttributeIndex.seed))];
    return table.attributeID == attributeID ? &table : nullptr;
}

inline constexpr std::size_t kNoPosition = ~std::size_t(0);

// The catalogue position that the slot of `attributeID` holds: that
// attribute's, or for any other ID some position whose attribute differs.
constexpr std::size_t enumPositionSlot(int32_t attributeID) {
    return kAttributeIndex.at(attributeHash(attributeID, kAttributeIndex.seed));
}

// The catalogue position of one attribute; kNoPosition for any other ID.
constexpr std::size_t findEnumPosition(int32_t attributeID) {
    const std::size_t position = enumPositionSlot(attributeID);
    return kTableRecords[position].attributeID == attributeID ? position : kNoPosition;
}

// The row of `value` in the table of `attributeID`, or null. Within a table
// the values are distinct, so the one row that matches is also the first in
// stored order.
constexpr const tStringTableEntry* findValueRow(int32_t attributeID, int32_t value) {
    const tValueCandidate candidate = valueCandidate(attributeID, value);
    // Both tests are made and joined without a branch between them.
    const bool sameAttribute = kTableRecords[candidate.position].attributeID == attributeID;
    const bool sameValue = candidateValue(candidate) == static_cast<uint32_t>(value);
    return (sameAttribute & sameValue) ? &kStoredRows[candidate.row] : nullptr;
}

inline constexpr tIndexFigures kAttributeIndexFigures = figuresOf("attribute", kEnumTableCount, kAttributeIndex);
inline constexpr tIndexFigures kValueIndexFigures = figuresOf("value", kTotalRowCount, kValueIndex);

}  // namespace catalogue
}  // namespace nZYNVEXA100

#endif
