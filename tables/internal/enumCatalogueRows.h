// The rows of the enumerated value catalogue as constant data, expanded
// from enumValueTables.def: each row's value, either written beside its name
// or that of its value word (enumValueWords.def), the name without the
// attribute's type stem; tables of equal rows sharing one run of storage;
// and one entry per attribute. The indexes over them are in
// enumCatalogueIndexes.h and enumTypeNameIndex.h. Included only by the
// catalogue's readers.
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

// The rows of each table as written. Read only while compiling.
struct tWrittenRows {
    const tStringTableEntry* rows;
    uint32_t count;
};

inline constexpr tWrittenRows kWrittenRows[] = {
#define VEXA_ENUM(id, type, rowList) {kRows##id.data(), static_cast<uint32_t>(kRows##id.size())},
#include "tables/internal/enumValueTables.def"
};

constexpr std::size_t storedRowCount() {
    std::size_t n = 0;
    for (const tWrittenRows& table : kWrittenRows) n += table.count;
    return n;
}

inline constexpr std::size_t kStoredRowCount = storedRowCount();

// Every table's rows, in catalogue order: each attribute has a row array of
// its own, and no two attributes share one. The layout, with each table's
// first place, is read only while compiling; the library stores the rows
// alone (kStoredRows), their texts in one pool (kTextPool, below), where
// each distinct text is stored once whatever the compiler merges.
struct tRowLayout {
    std::array<tStringTableEntry, kStoredRowCount> rows;
    std::array<uint32_t, kEnumTableCount> offset;
};

constexpr tRowLayout layRows() {
    tRowLayout layout{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < kEnumTableCount; ++i) {
        layout.offset[i] = static_cast<uint32_t>(next);
        for (uint32_t r = 0; r < kWrittenRows[i].count; ++r) layout.rows[next++] = kWrittenRows[i].rows[r];
    }
    return layout;
}

inline constexpr tRowLayout kRowLayout = layRows();

// The catalogue's texts, each distinct text once, one after another with
// its terminator. The stored rows point into this one array: a text is one
// object however often it is handed out or the compiler copies literals,
// and an index may name it by its place. `at` is each stored row's text's
// place, `bytes` the array's size.
struct tTextPlaces {
    std::array<uint16_t, kStoredRowCount> at;
    std::size_t bytes;
};

constexpr std::array<const char*, kStoredRowCount> writtenTexts() {
    std::array<const char*, kStoredRowCount> texts{};
    for (std::size_t i = 0; i < kStoredRowCount; ++i) texts[i] = kRowLayout.rows[i].text;
    return texts;
}

// Each distinct text at the next free place, in order of first appearance.
constexpr tTextPlaces placeTexts() {
    constexpr std::array<const char*, kStoredRowCount> texts = writtenTexts();
    const tTextGroups<kStoredRowCount> groups = groupTexts(texts);
    std::array<uint16_t, kStoredRowCount> placeOfGroup{};
    tTextPlaces places{};
    for (std::size_t g = 0; g < groups.count; ++g) {
        placeOfGroup[g] = static_cast<uint16_t>(places.bytes);
        places.bytes += textLength(texts[groups.firstRow[g]]) + 1;
    }
    for (std::size_t i = 0; i < kStoredRowCount; ++i) places.at[i] = placeOfGroup[groups.groupOf[i]];
    return places;
}

inline constexpr tTextPlaces kTextPlaces = placeTexts();
static_assert(kTextPlaces.bytes <= 0x10000, "a text's place fits 16 bits");

constexpr std::array<char, kTextPlaces.bytes> poolTexts() {
    std::array<char, kTextPlaces.bytes> pool{};
    for (std::size_t i = 0; i < kStoredRowCount; ++i) {
        const char* text = kRowLayout.rows[i].text;
        for (std::size_t k = 0; text[k] != '\0'; ++k) pool[kTextPlaces.at[i] + k] = text[k];
    }
    return pool;
}

inline constexpr std::array<char, kTextPlaces.bytes> kTextPool = poolTexts();

constexpr std::array<tStringTableEntry, kStoredRowCount> storedRows() {
    std::array<tStringTableEntry, kStoredRowCount> rows = kRowLayout.rows;
    for (std::size_t i = 0; i < kStoredRowCount; ++i) rows[i].text = kTextPool.data() + kTextPlaces.at[i];
    return rows;
}

inline constexpr std::array<tStringTableEntry, kStoredRowCount> kStoredRows = storedRows();

// One catalogue entry: the attribute, its type name (or null) and its rows.
// Read while compiling; what the lookups read at run time is kTableRecords.
struct tEnumTable {
    int32_t attributeID;
    const char* typeName;
    const tStringTableEntry* rows;
    uint32_t count;
};

inline constexpr tEnumTable kEnumTables[] = {
#define VEXA_ENUM(id, type, rowList) \
    {id, type, kStoredRows.data() + kRowLayout.offset[kEnumTableIndex##id], static_cast<uint32_t>(kRows##id.size())},
#include "tables/internal/enumValueTables.def"
};

static_assert(sizeof kEnumTables / sizeof kEnumTables[0] == kEnumTableCount, "one entry per attribute");

// Attribute IDs and values fit 16 bits, so that an index slot holds both.
constexpr bool keysFit16Bits() {
    for (const tEnumTable& table : kEnumTables) {
        if (table.attributeID < 0 || table.attributeID > 0xFFFF) return false;
        for (uint32_t r = 0; r < table.count; ++r)
            if (table.rows[r].key < 0 || table.rows[r].key > 0xFFFF) return false;
    }
    return true;
}
static_assert(keysFit16Bits(), "attribute IDs and values fit 16 bits");

// The type names, each in a record of its own with its length and its
// attribute, the name padded with NULs to a fixed width: the type-name
// lookup reads one record for its whole check, in whole 8-byte words. The
// records follow the catalogue's order; one more, empty, with attribute 0,
// ends them (the lookup's empty slots lead there). A table record names its
// type by a place here instead of a pointer.
inline constexpr std::size_t kTypeNameWidth = 48;

struct tTypeRecord {
    char name[kTypeNameWidth];
    int32_t attributeID;
    uint16_t length;
    uint16_t position;  // in kEnumTables
};

constexpr std::size_t typeNameCount() {
    std::size_t n = 0;
    for (const tEnumTable& table : kEnumTables) n += table.typeName != nullptr;
    return n;
}

inline constexpr std::size_t kTypeNameCount = typeNameCount();

constexpr std::array<tTypeRecord, kTypeNameCount + 1> typeRecords() {
    std::array<tTypeRecord, kTypeNameCount + 1> records{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < kEnumTableCount; ++i) {
        const char* name = kEnumTables[i].typeName;
        if (name == nullptr) continue;
        tTypeRecord& record = records[next++];
        for (std::size_t c = 0; c < textLength(name); ++c) record.name[c] = name[c];
        record.attributeID = kEnumTables[i].attributeID;
        record.length = static_cast<uint16_t>(textLength(name));
        record.position = static_cast<uint16_t>(i);
    }
    return records;
}

inline constexpr std::array<tTypeRecord, kTypeNameCount + 1> kTypeRecords = typeRecords();

constexpr bool typeNamesFitTheirRecords() {
    for (const tEnumTable& table : kEnumTables)
        if (table.typeName != nullptr && textLength(table.typeName) >= kTypeNameWidth) return false;
    return true;
}
static_assert(typeNamesFitTheirRecords(), "every type name and a NUL fit a record");

// A catalogue entry as the lookups read it at run time: places instead of
// pointers, 8 bytes instead of 16 and no load-time relocation. The
// attribute ID sits beside the type name's place, so that a lookup by
// attribute reads one record; the first rows, which only the listing reads,
// are apart (kFirstRows).
inline constexpr uint16_t kNoTypeName = 0xFFFF;

struct tTableRecord {
    int32_t attributeID;
    uint16_t typeName;  // place in kTypeRecords; kNoTypeName: none
    uint16_t count;
};

static_assert(sizeof(tTableRecord) == 8, "a record is two words");
static_assert(kTypeNameCount < kNoTypeName && kStoredRowCount <= 0xFFFF, "places fit 16 bits");

constexpr std::array<tTableRecord, kEnumTableCount> tableRecords() {
    std::array<tTableRecord, kEnumTableCount> records{};
    std::size_t name = 0;
    for (std::size_t i = 0; i < kEnumTableCount; ++i) {
        const tEnumTable& table = kEnumTables[i];
        records[i] = {table.attributeID, table.typeName != nullptr ? static_cast<uint16_t>(name) : kNoTypeName,
                      static_cast<uint16_t>(table.count)};
        if (table.typeName != nullptr) ++name;
    }
    return records;
}

inline constexpr std::array<tTableRecord, kEnumTableCount> kTableRecords = tableRecords();

// Each table's first row in kStoredRows.
constexpr std::array<uint16_t, kEnumTableCount> firstRows() {
    std::array<uint16_t, kEnumTableCount> first{};
    for (std::size_t i = 0; i < kEnumTableCount; ++i) first[i] = static_cast<uint16_t>(kRowLayout.offset[i]);
    return first;
}

inline constexpr std::array<uint16_t, kEnumTableCount> kFirstRows = firstRows();

constexpr bool recordsMatchTables() {
    for (std::size_t i = 0; i < kEnumTableCount; ++i) {
        const tTableRecord& record = kTableRecords[i];
        const tEnumTable& table = kEnumTables[i];
        if (record.attributeID != table.attributeID || record.count != table.count) return false;
        if (kStoredRows.data() + kFirstRows[i] != table.rows) return false;
        if ((record.typeName == kNoTypeName) != (table.typeName == nullptr)) return false;
        if (table.typeName != nullptr && !textEqual(kTypeRecords[record.typeName].name, table.typeName)) return false;
    }
    return true;
}
static_assert(recordsMatchTables(), "each record names its table's attribute, rows and type name");

// The type name of the table at `position`, or null: chosen by a mask, not
// a branch, so that a lookup that has the record waits for nothing more.
inline const char* typeNameAt(std::size_t position) {
    const uint16_t at = kTableRecords[position].typeName;
    const bool named = at != kNoTypeName;
    const std::uintptr_t keep = std::uintptr_t(0) - static_cast<std::uintptr_t>(named);
    return reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(kTypeRecords[named ? at : 0].name) & keep);
}

constexpr const tStringTableEntry* rowsAt(std::size_t position) { return kStoredRows.data() + kFirstRows[position]; }

// Each row in catalogue order: its table's position and its place there.
struct tRowPlace {
    uint16_t position;
    uint16_t row;
};

constexpr std::array<tRowPlace, kStoredRowCount> rowPlaces() {
    std::array<tRowPlace, kStoredRowCount> places{};
    std::size_t k = 0;
    for (std::size_t i = 0; i < kEnumTableCount; ++i)
        for (uint32_t r = 0; r < kEnumTables[i].count; ++r)
            places[k++] = {static_cast<uint16_t>(i), static_cast<uint16_t>(r)};
    return places;
}

inline constexpr std::array<tRowPlace, kStoredRowCount> kRowPlaces = rowPlaces();

// Row k in catalogue order is stored row k: every table stores rows of its
// own, one table after another. The indexes over all rows rely on it.
constexpr bool storedInCatalogueOrder() {
    for (std::size_t k = 0; k < kStoredRowCount; ++k)
        if (kEnumTables[kRowPlaces[k].position].rows + kRowPlaces[k].row != kStoredRows.data() + k) return false;
    return true;
}
static_assert(storedInCatalogueOrder(), "the rows are stored in catalogue order");

constexpr std::size_t typedTableCount() {
    std::size_t n = 0;
    for (const tEnumTable& table : kEnumTables) n += table.typeName != nullptr;
    return n;
}

inline constexpr std::size_t kTypedTableCount = typedTableCount();

}  // namespace catalogue
}  // namespace nZYNVEXA100

#endif
