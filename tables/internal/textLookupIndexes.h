// The compile-time indexes of the plain C lookups by key and by name:
// attribute ID to its row of table 2, property name to its attributes, and
// value name to its (attribute, value) pairs. Each is a displaced hash
// (displacedHash.h) whose sizes are the settings below; the index report
// prints what each settled on. The texts stay where the library stores
// them (the rows of table 2, the catalogue's stored rows): the indexes hold
// row numbers, and on Linux the slots also name the texts by their places.
#ifndef ZYNVEXAU_TEXTLOOKUPINDEXES_H
#define ZYNVEXAU_TEXTLOOKUPINDEXES_H

#include "tables/internal/enumCatalogueRows.h"
#include "tables/internal/errorReportRows.h"
#include "tables/internal/publishedFigures.h"
#include "tables/internal/reverseIndexes.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace nZYNVEXA100 {
namespace textIndexes {

using displaced::kSeedLimit;
using errorReportRows::kPropertyNames;

// The keys and texts of table 2, for constant evaluation only: the rows are
// stored where errorReportTables.cpp returns them, nothing of them here.
using errorReportRows::kPropertyNameCount;

constexpr std::array<const char*, kPropertyNameCount> propertyTexts() {
    std::array<const char*, kPropertyNameCount> list{};
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = kPropertyNames[i].text;
    return list;
}

constexpr std::array<int32_t, kPropertyNameCount> propertyKeys() {
    std::array<int32_t, kPropertyNameCount> list{};
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = kPropertyNames[i].key;
    return list;
}

using catalogue::kStoredRowCount;

// Attribute ID to table 2 row: a slot per key, buckets of about two keys,
// so that the layout is found while compiling.
inline constexpr unsigned kPropertyKeyBucketBits = 9;
inline constexpr unsigned kPropertyKeySlotBits = 10;
using tPropertyKeys = reverse::tKeyIndexer<propertyKeys, kPropertyKeyBucketBits, kPropertyKeySlotBits>;
// A build that stops here found no layout: raise kPropertyKeySlotBits.
inline constexpr auto kPropertyByKey = tPropertyKeys::build();
static_assert(kPropertyByKey.seed < kSeedLimit, "no layout for the property key index: raise kPropertyKeySlotBits");

// A row of table 2's first answer is its key.
constexpr uint32_t propertyKeyOf(std::size_t row) { return static_cast<uint32_t>(kPropertyNames[row].key); }

// Property name to its rows: the power of two above the distinct names,
// buckets of two or three.
inline constexpr unsigned kPropertyNameBucketBits = 7;
inline constexpr unsigned kPropertyNameSlotBits = 9;
constexpr const char* propertyPool() { return errorReportRows::kPropertyTextPool.data(); }
using tPropertyNames =
    reverse::tTextIndexer<propertyTexts, propertyPool, kPropertyNameBucketBits, kPropertyNameSlotBits, propertyKeyOf>;
inline constexpr std::size_t kDistinctPropertyNames = tPropertyNames::K;
// A build that stops here found no layout: raise kPropertyNameSlotBits.
inline constexpr auto kPropertyByName = tPropertyNames::build();
static_assert(kPropertyByName.seed < kSeedLimit, "no layout for the property name index: raise kPropertyNameSlotBits");
// The rows of each property name, as its slot's first member and count give them.
inline constexpr std::array<uint16_t, kPropertyNameCount> kPropertyMembers = tPropertyNames::members();

// A value name row's first answer: its key pair, packed.
constexpr uint32_t packedEnumKeyOf(std::size_t k) { return catalogue::packKeyPair(catalogue::keysOfRow(k)); }

// Value name to its rows: the power of two above the distinct names,
// buckets of about two.
inline constexpr unsigned kValueNameBucketBits = 8;
inline constexpr unsigned kValueNameSlotBits = 9;
constexpr const char* valuePool() { return catalogue::kTextPool.data(); }
using tValueNames =
    reverse::tTextIndexer<catalogue::storedTexts, valuePool, kValueNameBucketBits, kValueNameSlotBits, packedEnumKeyOf>;
inline constexpr std::size_t kDistinctValueNames = tValueNames::K;
// A build that stops here found no layout: raise kValueNameSlotBits.
inline constexpr auto kValueByName = tValueNames::build();
static_assert(kValueByName.seed < kSeedLimit, "no layout for the value name index: raise kValueNameSlotBits");
// The rows of each value name, as its slot's first member and count give them,
// read only where the slots do not point at the texts.
inline constexpr std::array<uint16_t, kStoredRowCount> kValueMembers = tValueNames::members();

// The (attribute, value) of each value name row, in the index's member
// order, so that the matches of a name are read as one run.
constexpr std::array<catalogue::tKeyPair, kStoredRowCount> enumKeysByName() {
    constexpr std::array<uint16_t, kStoredRowCount> members = tValueNames::members();
    std::array<catalogue::tKeyPair, kStoredRowCount> byName{};
    for (std::size_t j = 0; j < kStoredRowCount; ++j) byName[j] = catalogue::keysOfRow(members[j]);
    return byName;
}
inline constexpr std::array<catalogue::tKeyPair, kStoredRowCount> kEnumKeyByName = enumKeysByName();

// The figures users are told of that only these indexes compute (the row
// counts are held to theirs where the rows are stored).
static_assert(kPropertyNameCount == figures::kPropertyNames, "the property list expands to as many rows as are stored");
static_assert(kDistinctPropertyNames == figures::kDistinctPropertyNames, "distinct property names");
static_assert(kDistinctValueNames == figures::kDistinctValueNames, "distinct value names");
static_assert(textEqual(propertyTexts()[0], "CZynVorda") &&
                  reverse::countOf(kPropertyByName.slotOf("CZynVorda")) == figures::kBarePrefixAttributes &&
                  kPropertyMembers[reverse::firstOf(kPropertyByName.slotOf("CZynVorda"))] == 0,
              "the rows of the bare prefix, the first row among them");

inline constexpr displaced::tIndexFigures kPropertyKeyFigures =
    displaced::figuresOf("property key", kPropertyNameCount, kPropertyByKey);
inline constexpr displaced::tIndexFigures kPropertyNameFigures =
    displaced::figuresOf("property name", kDistinctPropertyNames, kPropertyByName);
inline constexpr displaced::tIndexFigures kValueNameFigures =
    displaced::figuresOf("value name", kDistinctValueNames, kValueByName);

}  // namespace textIndexes
}  // namespace nZYNVEXA100

#endif
