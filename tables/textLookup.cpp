// The plain C lookups of the error-report tables, their listings, and the
// reverse lookups from a name to its numbers. The texts themselves are read
// where the library stores them (the table rows, the enumerated value
// exports); this file adds only compile-time indexes of row positions.
#include <zynvexau/textLookup.h>

#include <zynvexau/enumLookup.h>
#include <zynvexau/errorReportTables.h>

#include "internal/storedRowPointers.h"
#include "internal/enumCatalogueRows.h"
#include "internal/errorReportRows.h"
#include "internal/publishedFigures.h"
#include "internal/reverseIndexes.h"

#include <cstring>

using namespace nZYNVEXA100;
using namespace nZYNVEXA100::reverse;

namespace {

// The keys and texts of table 2, for constant evaluation only: the rows are
// stored where errorReportTables.cpp returns them, nothing of them here.
using errorReportRows::kPropertyNames;

constexpr auto propertyTexts() {
    std::array<const char*, errorReportRows::rowCount(kPropertyNames)> list{};
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = kPropertyNames[i].text;
    return list;
}

constexpr auto propertyKeys() {
    std::array<int32_t, errorReportRows::rowCount(kPropertyNames)> list{};
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = kPropertyNames[i].key;
    return list;
}

// Every enumerated value name, by ascending attribute and stored order.
using catalogue::kEnumTables;
using catalogue::tEnumTable;
inline constexpr std::size_t kEnumRowTotal = catalogue::kTotalRowCount;

constexpr std::array<const char*, kEnumRowTotal> valueTexts() {
    std::array<const char*, kEnumRowTotal> texts{};
    std::size_t k = 0;
    for (const tEnumTable& table : kEnumTables)
        for (uint32_t r = 0; r < table.count; ++r) texts[k++] = table.rows[r].text;
    return texts;
}

constexpr std::size_t kPropertyNameTotal = propertyTexts().size();
constexpr std::size_t kDistinctPropertyNames = distinctTexts(propertyTexts());
constexpr std::size_t kDistinctValueNames = distinctTexts(valueTexts());

// Attribute ID to table 2 row: 960 keys in 1024 slots (fill 0.94); 512
// buckets, about 2 keys each, so that the layout is found while compiling.
using tPropertyKeys = tKeyIndexer<propertyKeys, 9, 10>;
inline constexpr auto kPropertyByKey = tPropertyKeys::build();
static_assert(kPropertyByKey.seed < catalogue::kSeedLimit,
              "the property key index found a layout; raise its slot bits");

// A row of table 2 is read by its position.
constexpr std::size_t samePosition(std::size_t row) { return row; }

// Property name to its rows: 325 distinct names in 512 slots.
using tPropertyNames = tTextIndexer<propertyTexts, kDistinctPropertyNames, 7, 9, samePosition>;
inline constexpr auto kPropertyByName = tPropertyNames::build();
static_assert(kPropertyByName.seed < catalogue::kSeedLimit,
              "the property name index found a layout; raise its slot bits");
// The rows of each property name, as its slot's first and count place them.
inline constexpr std::array<uint16_t, kPropertyNameTotal> kPropertyMembers = tPropertyNames::members();

// A value name row is read by its place among the catalogue's stored rows.
constexpr std::size_t storedRowOf(std::size_t k) {
    const catalogue::tRowPlace place = catalogue::kRowPlaces[k];
    return static_cast<std::size_t>(kEnumTables[place.position].rows + place.row - catalogue::kRowPool.rows.data());
}

// Value name to its rows: 433 distinct names in 512 slots.
using tValueNames = tTextIndexer<valueTexts, kDistinctValueNames, 8, 9, storedRowOf>;
inline constexpr auto kValueByName = tValueNames::build();
static_assert(kValueByName.seed < catalogue::kSeedLimit, "the value name index found a layout; raise its slot bits");

// The (attribute, value) of each value name row, in the index's group
// order, so that the matches of a name are read as one run; both fit 16
// bits, so a row takes 4 bytes.
struct tEnumKey {
    uint16_t attributeID;
    uint16_t value;
};

constexpr bool keysFit16Bits() {
    for (const tEnumTable& table : kEnumTables) {
        if (table.attributeID < 0 || table.attributeID > 0xFFFF) return false;
        for (uint32_t r = 0; r < table.count; ++r)
            if (table.rows[r].key < 0 || table.rows[r].key > 0xFFFF) return false;
    }
    return true;
}
static_assert(keysFit16Bits(), "attribute IDs and values fit 16 bits");

constexpr std::array<tEnumKey, kEnumRowTotal> enumKeysByName() {
    constexpr std::array<uint16_t, kEnumRowTotal> members = tValueNames::members();
    std::array<tEnumKey, kEnumRowTotal> byName{};
    for (std::size_t j = 0; j < kEnumRowTotal; ++j) {
        const catalogue::tRowPlace place = catalogue::kRowPlaces[members[j]];
        const tEnumTable& table = kEnumTables[place.position];
        byName[j] = {static_cast<uint16_t>(table.attributeID), static_cast<uint16_t>(table.rows[place.row].key)};
    }
    return byName;
}
inline constexpr std::array<tEnumKey, kEnumRowTotal> kEnumKeyByName = enumKeysByName();

// The attributes with an enum type name, ascending (the catalogue's order).
constexpr std::array<int32_t, catalogue::kTypedTableCount> typedAttributes() {
    std::array<int32_t, catalogue::kTypedTableCount> ids{};
    std::size_t n = 0;
    for (const tEnumTable& table : kEnumTables)
        if (table.typeName != nullptr) ids[n++] = table.attributeID;
    return ids;
}
inline constexpr std::array<int32_t, catalogue::kTypedTableCount> kTypedAttributes = typedAttributes();

// The figures users are told of that only this file computes (the row
// counts are held to theirs where the rows are stored).
static_assert(kPropertyNameTotal == figures::kPropertyNames, "the property list expands to as many rows as are stored");
static_assert(kDistinctPropertyNames == figures::kDistinctPropertyNames, "distinct property names");
static_assert(kDistinctValueNames == figures::kDistinctValueNames, "distinct value names");
static_assert(catalogue::kStoredRowCount < reverse::kEmptySlot, "stored rows fit 16 bits");
static_assert(sameText(propertyTexts()[0], "CZynVorda") &&
                  kPropertyByName.slotOf("CZynVorda").count == figures::kBarePrefixAttributes &&
                  kPropertyByName.slotOf("CZynVorda").textRow == 0,
              "the rows of the bare prefix, the first row among them");

const tStringTableEntry* propertyRow(std::size_t position) { return tPropertyNameRows::rows() + position; }

const char* rowText(const tStringTableEntry* rows, uint32_t count, int32_t position, int32_t* key) {
    if (position < 0 || static_cast<uint32_t>(position) >= count) return nullptr;
    if (key != nullptr) *key = rows[position].key;
    return rows[position].text;
}

int32_t written(int32_t capacity, std::size_t count) {
    return capacity <= 0 ? 0 : count < static_cast<std::size_t>(capacity) ? static_cast<int32_t>(count) : capacity;
}

}  // namespace

const char* GetVexaPropertyName(int32_t attributeID) {
    const tStringTableEntry* row = propertyRow(kPropertyByKey.candidate(attributeID));
    return row->key == attributeID ? row->text : nullptr;
}

const char* GetVexaErrorPropertyLabel(int32_t key) {
    return rowText(tErrorPropertyLabelRows::rows(), tErrorPropertyLabelRows::count, key, nullptr);
}

const char* GetVexaReportFragment(int32_t key) {
    return rowText(tReportFragmentRows::rows(), tReportFragmentRows::count, key, nullptr);
}

int32_t GetVexaPropertyNameCount(void) { return static_cast<int32_t>(tPropertyNameRows::count); }

const char* GetVexaPropertyNameAt(int32_t index, int32_t* attributeID) {
    return rowText(tPropertyNameRows::rows(), tPropertyNameRows::count, index, attributeID);
}

int32_t GetVexaErrorPropertyLabelCount(void) { return static_cast<int32_t>(tErrorPropertyLabelRows::count); }

const char* GetVexaErrorPropertyLabelAt(int32_t index, int32_t* key) {
    return rowText(tErrorPropertyLabelRows::rows(), tErrorPropertyLabelRows::count, index, key);
}

int32_t GetVexaReportFragmentCount(void) { return static_cast<int32_t>(tReportFragmentRows::count); }

const char* GetVexaReportFragmentAt(int32_t index, int32_t* key) {
    return rowText(tReportFragmentRows::rows(), tReportFragmentRows::count, index, key);
}

int32_t GetVexaEnumTypeCount(void) { return static_cast<int32_t>(kTypedAttributes.size()); }

const char* GetVexaEnumTypeAt(int32_t index, int32_t* attributeID) {
    if (index < 0 || static_cast<std::size_t>(index) >= kTypedAttributes.size()) return nullptr;
    if (attributeID != nullptr) *attributeID = kTypedAttributes[index];
    return GetVexaEnumTypeName(kTypedAttributes[index]);
}

int32_t GetVexaAttributesFromPropertyName(const char* name, int32_t* attributeIDs, int32_t capacity) {
    if (name == nullptr) return 0;
    const tStringTableEntry* const rows = kPropertyNameRowData;
    const reverse::tTextSlot* slot = kPropertyByName.find(name, [rows](std::size_t row) { return rows[row].text; });
    if (slot == nullptr) return 0;
    if (attributeIDs != nullptr)
        for (int32_t i = 0, n = written(capacity, slot->count); i < n; ++i)
            attributeIDs[i] = rows[kPropertyMembers[slot->first + i]].key;
    return slot->count;
}

int32_t GetVexaEnumValuesFromName(const char* name, int32_t* attributeIDs, int32_t* values, int32_t capacity) {
    if (name == nullptr) return 0;
    const tStringTableEntry* const rows = kCatalogueRows;
    const reverse::tTextSlot* slot = kValueByName.find(name, [rows](std::size_t row) { return rows[row].text; });
    if (slot == nullptr) return 0;
    const tEnumKey* keys = kEnumKeyByName.data() + slot->first;
    for (int32_t i = 0, n = written(capacity, slot->count); i < n; ++i) {
        if (attributeIDs != nullptr) attributeIDs[i] = keys[i].attributeID;
        if (values != nullptr) values[i] = keys[i].value;
    }
    return slot->count;
}
