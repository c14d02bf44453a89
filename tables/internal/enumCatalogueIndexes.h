// The two compile-time hash indexes over the catalogue's rows: attribute ID
// to catalogue entry, and (attribute ID, value) to row. Both are laid out by
// displacedHash.h; a lookup reads one displacement and one slot.
#ifndef ZYNVEXAU_ENUMCATALOGUEINDEXES_H
#define ZYNVEXAU_ENUMCATALOGUEINDEXES_H

#include "tables/internal/displacedHash.h"
#include "tables/internal/enumCatalogueRows.h"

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
// one comparison after the probe answers for empty slots too. One product
// and a fold of its high half into the low bits, from which the base slot
// is taken: the framework's request waits for the position before the
// class is known.
constexpr uint32_t attributeHash(int32_t attributeID, uint32_t seed) {
    const uint32_t h = static_cast<uint32_t>(attributeID) * (kGoldenMultiplier + 2 * seed);
    return h ^ (h >> 16);
}

// 305 IDs in 512 slots, the power of two above them (fill 0.60); 128
// buckets, between 2 and 3 IDs each, so that each bucket finds room early.
inline constexpr unsigned kAttributeBucketBits = 7;
inline constexpr unsigned kAttributeSlotBits = 9;

constexpr std::array<uint32_t, kEnumTableCount> attributeHashes(uint32_t seed) {
    std::array<uint32_t, kEnumTableCount> hashes{};
    for (std::size_t i = 0; i < kEnumTableCount; ++i) hashes[i] = attributeHash(kEnumTables[i].attributeID, seed);
    return hashes;
}

constexpr uint16_t attributeSlot(std::size_t position) { return static_cast<uint16_t>(position); }

// A build that stops here found no layout: raise kAttributeSlotBits.
inline constexpr tDisplacedIndex<kAttributeBucketBits, kAttributeSlotBits, uint16_t> kAttributeIndex =
    buildIndex<kAttributeBucketBits, kAttributeSlotBits>(attributeHashes, uint16_t{0}, attributeSlot);
static_assert(kAttributeIndex.seed < kSeedLimit, "no layout for the attribute index: raise kAttributeSlotBits");

// (Attribute ID, value) to row, by the same kind of table over all rows of
// all tables. The two keys are multiplied apart, so that neither product
// waits for the other, and the upper bits are folded into the low ones,
// from which the base slot is taken (by 15 bits: the rows place at the
// first seed, within the compilers' limits on constant evaluation).
constexpr uint32_t valueHash(int32_t attributeID, int32_t value, uint32_t seed) {
    const uint32_t h = static_cast<uint32_t>(attributeID) * (kGoldenMultiplier + 2 * seed) +
                       static_cast<uint32_t>(value) * kMixMultiplier;
    return h ^ (h >> 15);
}

// 890 rows in 1024 slots (fill 0.87); 256 buckets, 3 to 4 rows each. Twice
// the slots would make the build faster, not the lookup.
inline constexpr unsigned kValueBucketBits = 8;
inline constexpr unsigned kValueSlotBits = 10;

constexpr std::array<uint32_t, kStoredRowCount> valueHashes(uint32_t seed) {
    std::array<uint32_t, kStoredRowCount> hashes{};
    for (std::size_t k = 0; k < kStoredRowCount; ++k)
        hashes[k] = valueHash(keysOfRow(k).attributeID, keysOfRow(k).value, seed);
    return hashes;
}

// A wide slot holds both keys of its row and its text's place in the
// catalogue's text pool, so that a lookup reads the displacement, then the
// slot, and nothing after it (8 KiB of slots): the text is the row's own,
// found by its place. 32-bit Windows keeps 2-byte slots, each the row's
// table position and its ordinal in that table: the lookup then also reads
// the table's first row, the row and the table's attribute, for 6 KiB less
// in the DLL.
struct tWideValueSlot {
    uint16_t attributeID;
    uint16_t value;
    uint32_t text;  // in kTextPool
};

#if defined(_WIN32) && defined(__i386__)
inline constexpr bool kCompactValueSlots = true;
#else
inline constexpr bool kCompactValueSlots = false;
#endif
using tValueSlot = std::conditional_t<kCompactValueSlots, uint16_t, tWideValueSlot>;

// Fields of a compact slot: the table's position above, the row's ordinal
// in that table in the low bits.
inline constexpr unsigned kCompactOrdinalBits = 4;

constexpr unsigned bitsFor(std::size_t largest) {
    unsigned bits = 0;
    while ((largest >> bits) != 0) ++bits;
    return bits;
}

constexpr bool compactSlotsFit() {
    for (const tEnumTable& table : kEnumTables)
        if (table.count > (1u << kCompactOrdinalBits)) return false;
    return bitsFor(kEnumTableCount - 1) + kCompactOrdinalBits <= 16;
}
static_assert(compactSlotsFit(), "a table's position and a row's ordinal in it fit a compact slot");

constexpr uint16_t packOwner(tRowOwner owner) {
    return static_cast<uint16_t>(owner.position << kCompactOrdinalBits | owner.ordinal);
}
constexpr tRowOwner unpackOwner(uint16_t packed) {
    return {static_cast<uint16_t>(packed >> kCompactOrdinalBits),
            static_cast<uint16_t>(packed & ((1u << kCompactOrdinalBits) - 1))};
}
static_assert(unpackOwner(packOwner({kEnumTableCount - 1, (1u << kCompactOrdinalBits) - 1})).position ==
                      kEnumTableCount - 1 &&
                  unpackOwner(packOwner({kEnumTableCount - 1, (1u << kCompactOrdinalBits) - 1})).ordinal ==
                      (1u << kCompactOrdinalBits) - 1,
              "a row's owner packs and unpacks to itself, each field at its widest");

// Row k's slot, of either form.
template <class tSlot>
constexpr tSlot valueSlotOfRow(std::size_t k) {
    if constexpr (std::is_integral_v<tSlot>) {
        return packOwner(kRowOwners[k]);
    } else {
        return {keysOfRow(k).attributeID, keysOfRow(k).value, kTextPlaces.at[k]};
    }
}

// An empty slot holds the catalogue's first row, which lives in another
// slot, so no key that lands there matches it.
// A build that stops here found no layout: raise kValueSlotBits.
inline constexpr tDisplacedIndex<kValueBucketBits, kValueSlotBits, tValueSlot> kValueIndex =
    buildIndex<kValueBucketBits, kValueSlotBits>(valueHashes, valueSlotOfRow<tValueSlot>(0),
                                                 valueSlotOfRow<tValueSlot>);
static_assert(kValueIndex.seed < kSeedLimit, "no layout for the value index: raise kValueSlotBits");

// The pair of keys that no row has: attribute IDs stay below 0xFFFF.
inline constexpr uint32_t kNoKeyPair = packKeyPair({0xFFFF, 0xFFFF});
static_assert(kTableRecords[kEnumTableCount - 1].attributeID < 0xFFFF, "no row has the attribute of kNoKeyPair");

// The pair a lookup of (attributeID, value) compares with; kNoKeyPair, all
// ones, for keys beyond 16 bits, which no row has: set by a mask, not a
// branch, so that such keys take the path of any other.
static_assert(kNoKeyPair == ~uint32_t(0), "the pair no row has is all ones");

constexpr uint32_t wantedKeyPair(int32_t attributeID, int32_t value) {
    const uint32_t a = static_cast<uint32_t>(attributeID);
    const uint32_t v = static_cast<uint32_t>(value);
    const uint32_t beyond = uint32_t(0) - static_cast<uint32_t>(((a | v) >> 16) != 0);
    return packKeyPair({static_cast<uint16_t>(a), static_cast<uint16_t>(v)}) | beyond;
}

// The row that the slot of (attributeID, value) names, with its text and
// its keys, the one row to check. Any slot names a real row, so that the
// check of both keys answers for empty slots too.
struct tValueCandidate {
    const char* text;
    uint32_t keys;  // packKeyPair
};

// The candidate that a slot of either form names.
template <class tSlot>
constexpr tValueCandidate candidateOf(const tSlot& slot) {
    if constexpr (std::is_integral_v<tSlot>) {
        const tRowOwner owner = unpackOwner(slot);
        const std::size_t row = std::size_t(kTableRecords[owner.position].firstRow) + owner.ordinal;
        return {kStoredRows[row].text,
                packKeyPair({kTableRecords[owner.position].attributeID, static_cast<uint16_t>(kStoredRows[row].key)})};
    } else {
        return {kTextPool.data() + slot.text, packKeyPair({slot.attributeID, slot.value})};
    }
}

constexpr tValueCandidate valueCandidate(int32_t attributeID, int32_t value) {
    return candidateOf(kValueIndex.at(valueHash(attributeID, value, kValueIndex.seed)));
}

// Whether the candidate is the row of (attributeID, value): one comparison
// of both keys at once.
constexpr bool candidateMatches(const tValueCandidate& candidate, int32_t attributeID, int32_t value) {
    return candidate.keys == wantedKeyPair(attributeID, value);
}

inline constexpr std::size_t kNoPosition = ~std::size_t(0);

// The catalogue position that the slot of `attributeID` holds: that
// attribute's, or for any other ID some position whose attribute differs.
constexpr std::size_t enumPositionSlot(int32_t attributeID) {
    return kAttributeIndex.at(attributeHash(attributeID, kAttributeIndex.seed));
}

// The table of one attribute; null for any other ID. Read while compiling
// and by the tests; the library's lookups take the position.
constexpr const tEnumTable* findEnumTable(int32_t attributeID) {
    const tEnumTable& table = kEnumTables[enumPositionSlot(attributeID)];
    return table.attributeID == attributeID ? &table : nullptr;
}

// The catalogue position of one attribute; kNoPosition for any other ID.
constexpr std::size_t findEnumPosition(int32_t attributeID) {
    const std::size_t position = enumPositionSlot(attributeID);
    return kTableRecords[position].attributeID == attributeID ? position : kNoPosition;
}

// The text of `value` in the table of `attributeID`, or null. Within a
// table the values are distinct, so the one row that matches is also the
// first in stored order.
constexpr const char* findValueText(int32_t attributeID, int32_t value) {
    const tValueCandidate candidate = valueCandidate(attributeID, value);
    return candidateMatches(candidate, attributeID, value) ? candidate.text : nullptr;
}

inline constexpr tIndexFigures kAttributeIndexFigures = figuresOf("attribute", kEnumTableCount, kAttributeIndex);
inline constexpr tIndexFigures kValueIndexFigures = figuresOf("value", kStoredRowCount, kValueIndex);

}  // namespace catalogue
}  // namespace nZYNVEXA100

#endif
