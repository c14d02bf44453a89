// The enumerated value catalogue as constant data, expanded from
// enumValueTables.def. Each row's value is either written beside its name or
// is the value of its value word (enumValueWords.def): the name without the
// attribute's type stem. Included only by the catalogue's readers.
#ifndef ZYNVEXAU_ENUMCATALOGDATA_H
#define ZYNVEXAU_ENUMCATALOGDATA_H

#include "displacedHash.h"
#include <zynquelmu/tStringTableBase.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace nZYNVEXA100 {
namespace catalog {

using nZYNQUELM100::tStringTableEntry;

#define VEXA_NO_TYPE nullptr

struct tValueWord {
    const char* word;
    int32_t value;
};

inline constexpr tValueWord kValueWords[] = {
#define VEXA_VALUE_WORD(word, value) {word, value},
#include "enumValueWords.def"
#undef VEXA_VALUE_WORD
};

constexpr bool textEqual(const char* a, const char* b) {
    for (;; ++a, ++b) {
        if (*a != *b) return false;
        if (*a == '\0') return true;
    }
}

constexpr std::size_t textLength(const char* text) {
    std::size_t n = 0;
    while (text[n] != '\0') ++n;
    return n;
}

// Reached only in constant evaluation, where calling it stops the build.
inline int32_t valueWordNotFound() { return 0; }
inline const char* nameLacksStem() { return ""; }

constexpr int32_t valueOfWord(const char* word) {
    for (const tValueWord& entry : kValueWords)
        if (textEqual(entry.word, word)) return entry.value;
    return valueWordNotFound();
}

// The stem that a typed attribute's names begin with: the given one, or the
// type name without its leading "Vorda".
constexpr const char* stemOf(const char* typeName, const char* stem) {
    return stem != nullptr ? stem : typeName != nullptr ? typeName + 5 : "";
}

constexpr const char* wordOf(const char* name, const char* stem) {
    std::size_t n = textLength(stem);
    for (std::size_t i = 0; i < n; ++i)
        if (name[i] != stem[i]) return nameLacksStem();
    return name + n;
}

struct tRawRow {
    const char* name;
    int32_t value;
    bool valueGiven;
};

template <std::size_t N>
constexpr std::array<tStringTableEntry, N> resolveRows(const tRawRow (&raw)[N], const char* stem) {
    std::array<tStringTableEntry, N> rows{};
    for (std::size_t i = 0; i < N; ++i)
        rows[i] = {raw[i].valueGiven ? raw[i].value : valueOfWord(wordOf(raw[i].name, stem)), raw[i].name};
    return rows;
}

#define VEXA_ROW(name) {name, 0, false},
#define VEXA_ROW_VALUE(name, value) {name, value, true},
// Both forms are defined outright: forwarding one to the other would expand
// the rows, commas and all, before the second macro sees them.
#define VEXA_ENUM_STEM(id, type, stem, rows)    \
    inline constexpr tRawRow kRaw##id[] = {rows}; \
    inline constexpr auto kRows##id = resolveRows(kRaw##id, stemOf(type, stem));
#define VEXA_ENUM(id, type, rows)               \
    inline constexpr tRawRow kRaw##id[] = {rows}; \
    inline constexpr auto kRows##id = resolveRows(kRaw##id, stemOf(type, nullptr));
#include "enumValueTables.def"
#undef VEXA_ENUM
#undef VEXA_ROW
#undef VEXA_ROW_VALUE

// Each attribute's position in the catalogue.
enum tEnumTableIndex : std::size_t {
#define VEXA_ENUM(id, type, rowList) kEnumTableIndex##id,
#include "enumValueTables.def"
#undef VEXA_ENUM
    kEnumTableIndexEnd
};

inline constexpr std::size_t kEnumTableCount = kEnumTableIndexEnd;

// The rows of each table as written, before tables of equal contents are
// made to share their storage. Read only while compiling.
struct tWrittenRows {
    const tStringTableEntry* rows;
    uint32_t count;
};

inline constexpr tWrittenRows kWrittenRows[] = {
#define VEXA_ENUM(id, type, rowList) {kRows##id.data(), static_cast<uint32_t>(kRows##id.size())},
#include "enumValueTables.def"
#undef VEXA_ENUM
};

constexpr bool sameRows(const tWrittenRows& a, const tWrittenRows& b) {
    if (a.count != b.count) return false;
    for (uint32_t i = 0; i < a.count; ++i)
        if (a.rows[i].key != b.rows[i].key || !textEqual(a.rows[i].text, b.rows[i].text)) return false;
    return true;
}

// The first table with the same rows as table `index` (itself if none).
constexpr std::size_t firstEqualTable(std::size_t index) {
    for (std::size_t j = 0; j < index; ++j)
        if (sameRows(kWrittenRows[j], kWrittenRows[index])) return j;
    return index;
}

constexpr std::size_t pooledRowCount() {
    std::size_t n = 0;
    for (std::size_t i = 0; i < kEnumTableCount; ++i)
        if (firstEqualTable(i) == i) n += kWrittenRows[i].count;
    return n;
}

inline constexpr std::size_t kPooledRowCount = pooledRowCount();

// All rows, each distinct table once; equal tables share one run.
struct tRowPool {
    std::array<tStringTableEntry, kPooledRowCount> rows;
    std::array<uint32_t, kEnumTableCount> offset;
};

constexpr tRowPool poolRows() {
    tRowPool pool{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < kEnumTableCount; ++i) {
        std::size_t first = firstEqualTable(i);
        if (first != i) {
            pool.offset[i] = pool.offset[first];
            continue;
        }
        pool.offset[i] = static_cast<uint32_t>(next);
        for (uint32_t r = 0; r < kWrittenRows[i].count; ++r) pool.rows[next++] = kWrittenRows[i].rows[r];
    }
    return pool;
}

inline constexpr tRowPool kRowPool = poolRows();

// One catalogue entry: the attribute, its type name (or null) and its rows.
struct tEnumTable {
    int32_t attributeID;
    const char* typeName;
    const tStringTableEntry* rows;
    uint32_t count;
};

inline constexpr tEnumTable kEnumTables[] = {
#define VEXA_ENUM(id, type, rowList)                                          \
    {id, type, kRowPool.rows.data() + kRowPool.offset[kEnumTableIndex##id], \
     static_cast<uint32_t>(kRows##id.size())},
#include "enumValueTables.def"
#undef VEXA_ENUM
};

static_assert(sizeof kEnumTables / sizeof kEnumTables[0] == kEnumTableCount, "one entry per attribute");

// Attribute ID to catalogue position, by a hash table laid out at compile
// time. A slot holds a position; an empty slot holds 0, whose attribute
// differs from any ID that lands there, so the one comparison after the
// probe answers for empty slots too.
constexpr uint32_t attributeHash(int32_t attributeID, uint32_t seed) {
    uint32_t h = (static_cast<uint32_t>(attributeID) ^ seed) * 0x9E3779B1u;
    h ^= h >> 15;
    h *= 0x85EBCA77u;
    return h ^ (h >> 13);
}

using tAttributeLayout = tDisplacedLayout<7, 9>;
using tAttributePlacement = tPlacement<7, 9, kEnumTableCount>;

constexpr tAttributePlacement placeAttributes(uint32_t seed) {
    std::array<uint32_t, kEnumTableCount> hashes{};
    for (std::size_t i = 0; i < kEnumTableCount; ++i) hashes[i] = attributeHash(kEnumTables[i].attributeID, seed);
    return placeKeys<7, 9>(hashes);
}

struct tAttributeIndex {
    uint32_t seed;
    tAttributeLayout layout;
    std::array<uint16_t, tAttributeLayout::kSlots> position;
};

// The first seed from which every attribute finds a slot.
constexpr tAttributeIndex buildAttributeIndex() {
    tAttributeIndex index{};
    const auto found = firstPlacingSeed(placeAttributes);
    index.seed = found.seed;
    if (found.seed == ~0u) return index;
    index.layout = found.placement.layout;
    for (std::size_t i = 0; i < kEnumTableCount; ++i)
        index.position[found.placement.slotOfKey[i]] = static_cast<uint16_t>(i);
    return index;
}

inline constexpr tAttributeIndex kAttributeIndex = buildAttributeIndex();
static_assert(kAttributeIndex.seed != ~0u, "the attribute index found a layout");

// The table of one attribute; null for any other ID.
constexpr const tEnumTable* findEnumTable(int32_t attributeID) {
    const tEnumTable& table =
        kEnumTables[kAttributeIndex.position[kAttributeIndex.layout.slotOf(attributeHash(attributeID, kAttributeIndex.seed))]];
    return table.attributeID == attributeID ? &table : nullptr;
}

// (Attribute ID, value) to row, by the same kind of table over all rows of
// all tables. A slot packs into 32 bits the row's table position, its value
// and its place in kRowPool; a lookup reads the slot, then the attribute ID
// of that position and the text. An empty slot holds the catalogue's first
// row, which lives in another slot, so no key that lands there matches it.
constexpr uint32_t valueHash(int32_t attributeID, int32_t value, uint32_t seed) {
    uint32_t h = (static_cast<uint32_t>(attributeID) * (0x9E3779B1u + 2 * seed) + static_cast<uint32_t>(value)) *
                 0x85EBCA77u;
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

constexpr std::size_t totalRowCount() {
    std::size_t n = 0;
    for (const tEnumTable& table : kEnumTables) n += table.count;
    return n;
}

inline constexpr std::size_t kTotalRowCount = totalRowCount();

// Fields of a slot, from the top: position, value, pooled row.
inline constexpr unsigned kSlotRowBits = bitsFor(kPooledRowCount - 1);
inline constexpr unsigned kSlotPositionBits = bitsFor(kEnumTableCount - 1);
inline constexpr unsigned kSlotValueBits = 32 - kSlotRowBits - kSlotPositionBits;
static_assert(valuesNotNegative() && bitsFor(static_cast<std::size_t>(largestValue())) <= kSlotValueBits,
              "every value fits its field of a slot");

constexpr uint32_t packSlot(std::size_t position, int32_t value, std::size_t pooledRow) {
    return static_cast<uint32_t>(position) << (32 - kSlotPositionBits) |
           static_cast<uint32_t>(value) << kSlotRowBits | static_cast<uint32_t>(pooledRow);
}
constexpr std::size_t slotPosition(uint32_t slot) { return slot >> (32 - kSlotPositionBits); }
constexpr uint32_t slotValue(uint32_t slot) { return (slot >> kSlotRowBits) & ((1u << kSlotValueBits) - 1); }
constexpr std::size_t slotRow(uint32_t slot) { return slot & ((1u << kSlotRowBits) - 1); }

using tValueLayout = tDisplacedLayout<8, 10>;
using tValuePlacement = tPlacement<8, 10, kTotalRowCount>;

constexpr tValuePlacement placeValues(uint32_t seed) {
    std::array<uint32_t, kTotalRowCount> hashes{};
    std::size_t k = 0;
    for (const tEnumTable& table : kEnumTables)
        for (uint32_t r = 0; r < table.count; ++r) hashes[k++] = valueHash(table.attributeID, table.rows[r].key, seed);
    return placeKeys<8, 10>(hashes);
}

struct tValueIndex {
    uint32_t seed;
    tValueLayout layout;
    std::array<uint32_t, tValueLayout::kSlots> slots;
};

// The first seed from which every row finds a slot.
constexpr tValueIndex buildValueIndex() {
    tValueIndex index{};
    const auto found = firstPlacingSeed(placeValues);
    index.seed = found.seed;
    if (found.seed == ~0u) return index;
    index.layout = found.placement.layout;
    for (uint32_t& slot : index.slots) slot = packSlot(0, kEnumTables[0].rows[0].key, kRowPool.offset[0]);
    std::size_t k = 0;
    for (std::size_t i = 0; i < kEnumTableCount; ++i)
        for (uint32_t r = 0; r < kEnumTables[i].count; ++r)
            index.slots[found.placement.slotOfKey[k++]] = packSlot(i, kEnumTables[i].rows[r].key, kRowPool.offset[i] + r);
    return index;
}

inline constexpr tValueIndex kValueIndex = buildValueIndex();
static_assert(kValueIndex.seed != ~0u, "the value index found a layout");

constexpr uint32_t valueSlot(int32_t attributeID, int32_t value) {
    return kValueIndex.slots[kValueIndex.layout.slotOf(valueHash(attributeID, value, kValueIndex.seed))];
}

// The attribute IDs alone, by position: what a lookup compares, packed
// closer than the catalogue entries.
constexpr std::array<int32_t, kEnumTableCount> attributesByPosition() {
    std::array<int32_t, kEnumTableCount> ids{};
    for (std::size_t i = 0; i < kEnumTableCount; ++i) ids[i] = kEnumTables[i].attributeID;
    return ids;
}

inline constexpr std::array<int32_t, kEnumTableCount> kAttributeByPosition = attributesByPosition();

// Whether the row that `slot` names has these keys.
constexpr bool slotMatches(uint32_t slot, int32_t attributeID, int32_t value) {
    return (kAttributeByPosition[slotPosition(slot)] == attributeID) &
           (static_cast<uint32_t>(value) == slotValue(slot));
}

// The row of `value` in the table of `attributeID`, or null. Within a table
// the values are distinct, so the one row that matches is also the first in
// stored order.
constexpr const tStringTableEntry* findValueRow(int32_t attributeID, int32_t value) {
    uint32_t slot = valueSlot(attributeID, value);
    return slotMatches(slot, attributeID, value) ? &kRowPool.rows[slotRow(slot)] : nullptr;
}

}  // namespace catalog
}  // namespace nZYNVEXA100

#endif
