// The enumerated value catalogue as constant data, expanded from
// enumValueTables.def: each row's value, either written beside its name or
// that of its value word (enumValueWords.def), the name without the
// attribute's type stem. The catalogue as written is read only while
// compiling; buildCatalogue() turns it into what the library stores (the
// rows, one record per table, the type records), the text pool first. The
// words used here for rows, texts, places and slots are those of
// docs/developing.md. The indexes over them are in enumCatalogueIndexes.h
// and enumTypeNameIndex.h. Included only by the catalogue's readers.
#ifndef ZYNVEXAU_ENUMCATALOGUEROWS_H
#define ZYNVEXAU_ENUMCATALOGUEROWS_H

#include <zynquelmu/tStringTableBase.h>

#include "tables/internal/constantText.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace nZYNVEXA100 {
namespace catalogue {

using nZYNQUELM100::tStringTableEntry;

struct tValueWord {
    const char* word;
    int32_t value;
};

inline constexpr tValueWord kValueWords[] = {
#define VEXA_VALUE_WORD(word, value) {word, value},
#include "tables/internal/enumValueWords.def"
};

// Reached only in constant evaluation, where calling it stops the build.
inline int32_t valueWordNotFound() { return 0; }
inline const char* nameLacksStem() { return ""; }

constexpr int32_t valueOfWord(const char* word) {
    for (const tValueWord& entry : kValueWords)
        if (textEqual(entry.word, word)) return entry.value;
    return valueWordNotFound();
}

// What every enum type name begins with; value names leave it out.
inline constexpr char kTypeNamePrefix[] = "Vorda";
inline constexpr std::size_t kTypeNamePrefixLength = sizeof kTypeNamePrefix - 1;

// The stem that a typed attribute's names begin with: the given one, or the
// type name without its prefix.
constexpr const char* stemOf(const char* typeName, const char* stem) {
    return stem != nullptr ? stem : typeName != nullptr ? typeName + kTypeNamePrefixLength : "";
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
#define VEXA_ENUM_STEM(id, type, stem, rows)      \
    inline constexpr tRawRow kRaw##id[] = {rows}; \
    inline constexpr auto kRows##id = resolveRows(kRaw##id, stemOf(type, stem));
#define VEXA_ENUM(id, type, rows)                 \
    inline constexpr tRawRow kRaw##id[] = {rows}; \
    inline constexpr auto kRows##id = resolveRows(kRaw##id, stemOf(type, nullptr));
#include "tables/internal/enumValueTables.def"

// Each attribute's position in the catalogue.
enum tEnumTableIndex : std::size_t {
#define VEXA_ENUM(id, type, rowList) kEnumTableIndex##id,
#include "tables/internal/enumValueTables.def"
    kEnumTableIndexEnd
};

inline constexpr std::size_t kEnumTableCount = kEnumTableIndexEnd;

// The catalogue as written, one entry per attribute: its ID, its type name
// (or null) and its resolved rows. Read only while compiling; what the
// library stores is built from it below (kCatalogue).
struct tWrittenTable {
    int32_t attributeID;
    const char* typeName;
    const tStringTableEntry* rows;
    uint32_t count;
};

inline constexpr tWrittenTable kWrittenTables[] = {
#define VEXA_ENUM(id, type, rowList) {id, type, kRows##id.data(), static_cast<uint32_t>(kRows##id.size())},
#include "tables/internal/enumValueTables.def"
};

static_assert(sizeof kWrittenTables / sizeof kWrittenTables[0] == kEnumTableCount, "one entry per attribute");

// The counts that size the stored arrays.
constexpr std::size_t storedRowCount() {
    std::size_t n = 0;
    for (const tWrittenTable& table : kWrittenTables) n += table.count;
    return n;
}

constexpr std::size_t typeNameCount() {
    std::size_t n = 0;
    for (const tWrittenTable& table : kWrittenTables) n += table.typeName != nullptr;
    return n;
}

inline constexpr std::size_t kStoredRowCount = storedRowCount();
inline constexpr std::size_t kTypeNameCount = typeNameCount();

// Each stored row's owner: its table's position and the row's ordinal
// there. The
// rows are stored table after table, so row number k is the k-th row of the
// catalogue as written. Read only while compiling.
struct tRowOwner {
    uint16_t position;
    uint16_t ordinal;
};

constexpr std::array<tRowOwner, kStoredRowCount> rowOwners() {
    std::array<tRowOwner, kStoredRowCount> owners{};
    std::size_t k = 0;
    for (std::size_t i = 0; i < kEnumTableCount; ++i)
        for (uint32_t r = 0; r < kWrittenTables[i].count; ++r)
            owners[k++] = {static_cast<uint16_t>(i), static_cast<uint16_t>(r)};
    return owners;
}

inline constexpr std::array<tRowOwner, kStoredRowCount> kRowOwners = rowOwners();

constexpr const tStringTableEntry& writtenRow(std::size_t k) {
    return kWrittenTables[kRowOwners[k].position].rows[kRowOwners[k].ordinal];
}

// The texts as written by row number, read only while compiling.
constexpr std::array<const char*, kStoredRowCount> writtenTexts() {
    std::array<const char*, kStoredRowCount> texts{};
    for (std::size_t k = 0; k < kStoredRowCount; ++k) texts[k] = writtenRow(k).text;
    return texts;
}

// The stored rows point into one pool of the catalogue's texts
// (constantText.h), each row number's text at kTextPlaces.at[k]. The pool
// is stored apart from the rest of the catalogue, and first: the rows
// point into it, and a constant may point only into an object that
// already exists.
inline constexpr tTextPlaces<kStoredRowCount> kTextPlaces = placeTexts(writtenTexts());
inline constexpr std::array<char, kTextPlaces.bytes> kTextPool =
    poolTexts<kTextPlaces.bytes>(writtenTexts(), kTextPlaces);

// The type names, each in a record of its own with its length and its
// attribute, the name padded with NULs to a fixed width: the type-name
// lookup reads one record for its whole check, in whole blocks. The
// records follow the catalogue's order, and a record's type number is its
// index among them; one more record, empty, with attribute 0, ends them
// (the lookup's empty slots lead there).
inline constexpr std::size_t kTypeNameWidth = 48;

struct tTypeRecord {
    char name[kTypeNameWidth];
    int32_t attributeID;
    uint16_t length;
};

constexpr bool typeNamesFitTheirRecords() {
    for (const tWrittenTable& table : kWrittenTables)
        if (table.typeName != nullptr && textLength(table.typeName) >= kTypeNameWidth) return false;
    return true;
}
static_assert(typeNamesFitTheirRecords(), "every type name and a NUL fit a record");

// A table as the lookups read it: 8 bytes, numbers instead of pointers,
// so that it needs no relocation at load time and a lookup by attribute
// reads one record. Attribute IDs and values fit 16 bits (checked below).
inline constexpr uint16_t kNoTypeName = 0xFFFF;

struct tTableRecord {
    uint16_t attributeID;
    uint16_t typeNumber;  // kNoTypeName: none
    uint16_t count;
    uint16_t firstRow;  // row number of its first row
};

static_assert(sizeof(tTableRecord) == 8, "a record is two words");
static_assert(kTypeNameCount < kNoTypeName && kStoredRowCount <= 0xFFFF, "type and row numbers fit 16 bits");

// What the library stores of the catalogue, besides the text pool: every
// table's rows in catalogue order (row number k at k), one record per
// table, and the type records.
struct tCatalogue {
    std::array<tStringTableEntry, kStoredRowCount> rows;
    std::array<tTableRecord, kEnumTableCount> tables;
    std::array<tTypeRecord, kTypeNameCount + 1> typeRecords;
};

// The one builder of the stored catalogue.
constexpr tCatalogue buildCatalogue() {
    tCatalogue catalogue{};
    std::size_t row = 0;
    std::size_t type = 0;
    for (std::size_t i = 0; i < kEnumTableCount; ++i) {
        const tWrittenTable& table = kWrittenTables[i];
        const bool typed = table.typeName != nullptr;
        catalogue.tables[i] = {static_cast<uint16_t>(table.attributeID),
                               typed ? static_cast<uint16_t>(type) : kNoTypeName, static_cast<uint16_t>(table.count),
                               static_cast<uint16_t>(row)};
        for (uint32_t r = 0; r < table.count; ++r, ++row)
            catalogue.rows[row] = {table.rows[r].key, kTextPool.data() + kTextPlaces.at[row]};
        if (!typed) continue;
        tTypeRecord& record = catalogue.typeRecords[type++];
        const std::size_t length = textLength(table.typeName);
        for (std::size_t c = 0; c < length; ++c) record.name[c] = table.typeName[c];
        record.attributeID = table.attributeID;
        record.length = static_cast<uint16_t>(length);
    }
    return catalogue;
}

inline constexpr tCatalogue kCatalogue = buildCatalogue();
inline constexpr const std::array<tStringTableEntry, kStoredRowCount>& kStoredRows = kCatalogue.rows;
inline constexpr const std::array<tTableRecord, kEnumTableCount>& kTableRecords = kCatalogue.tables;
inline constexpr const std::array<tTypeRecord, kTypeNameCount + 1>& kTypeRecords = kCatalogue.typeRecords;

// Attribute IDs and values fit 16 bits, so that a record and an index slot
// hold them.
constexpr bool keysFit16Bits() {
    for (const tWrittenTable& table : kWrittenTables) {
        if (table.attributeID < 0 || table.attributeID > 0xFFFF) return false;
        for (uint32_t r = 0; r < table.count; ++r)
            if (table.rows[r].key < 0 || table.rows[r].key > 0xFFFF) return false;
    }
    return true;
}
static_assert(keysFit16Bits(), "attribute IDs and values fit 16 bits");

// The keys of a row, an attribute ID and a value, both of 16 bits.
struct tKeyPair {
    uint16_t attributeID;
    uint16_t value;
};

// A key pair as one word: the attribute in the low half, the value in the
// high half.
constexpr uint32_t packKeyPair(tKeyPair keys) { return keys.attributeID | static_cast<uint32_t>(keys.value) << 16; }
constexpr tKeyPair unpackKeyPair(uint32_t packed) {
    return {static_cast<uint16_t>(packed), static_cast<uint16_t>(packed >> 16)};
}
static_assert(unpackKeyPair(packKeyPair({0x1234, 0xFEDC})).attributeID == 0x1234 &&
                  unpackKeyPair(packKeyPair({0x1234, 0xFEDC})).value == 0xFEDC,
              "a key pair packs and unpacks to itself");

// The keys of row number k.
constexpr tKeyPair keysOfRow(std::size_t k) {
    return {kTableRecords[kRowOwners[k].position].attributeID, static_cast<uint16_t>(kStoredRows[k].key)};
}

// The stored rows of the table at `position`.
constexpr const tStringTableEntry* rowsAt(std::size_t position) {
    return kStoredRows.data() + kTableRecords[position].firstRow;
}

// `text` when `keep` holds, else null: chosen by a mask, not a branch, so
// that a lookup has no exit to predict whichever way its keys fall.
inline const char* textOrNull(const char* text, bool keep) {
    const std::uintptr_t mask = std::uintptr_t(0) - static_cast<std::uintptr_t>(keep);
    return reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(text) & mask);
}

// The type name of the table at `position`, or null, so that a lookup that
// has the record waits for nothing more.
inline const char* typeNameAt(std::size_t position) {
    const uint16_t at = kTableRecords[position].typeNumber;
    const bool named = at != kNoTypeName;
    return textOrNull(kTypeRecords[named ? at : 0].name, named);
}

// The stored texts by row number, for the indexes over all rows.
constexpr std::array<const char*, kStoredRowCount> storedTexts() {
    std::array<const char*, kStoredRowCount> texts{};
    for (std::size_t k = 0; k < kStoredRowCount; ++k) texts[k] = kStoredRows[k].text;
    return texts;
}

// A stored table as the checks and the tests read it, with pointers: the
// attribute, its type name in its record (or null), its stored rows.
struct tEnumTable {
    int32_t attributeID;
    const char* typeName;
    const tStringTableEntry* rows;
    uint32_t count;
};

constexpr std::array<tEnumTable, kEnumTableCount> enumTables() {
    std::array<tEnumTable, kEnumTableCount> tables{};
    for (std::size_t i = 0; i < kEnumTableCount; ++i) {
        const tTableRecord& record = kTableRecords[i];
        tables[i] = {record.attributeID,
                     record.typeNumber != kNoTypeName ? kTypeRecords[record.typeNumber].name : nullptr, rowsAt(i),
                     record.count};
    }
    return tables;
}

inline constexpr std::array<tEnumTable, kEnumTableCount> kEnumTables = enumTables();

}  // namespace catalogue
}  // namespace nZYNVEXA100

#endif
