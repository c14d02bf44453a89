// The plain C lookups of the error-report tables, their listings, and the
// reverse lookups from a name to its numbers. The texts themselves are read
// where the library stores them (the table rows, the enumerated value
// exports); the compile-time indexes over them are textLookupIndexes.h.
#include <zynvexau/textLookup.h>

#include <zynvexau/enumLookup.h>
#include <zynvexau/errorReportTables.h>

#include "tables/internal/storedRowPointers.h"
#include "tables/internal/textLookupIndexes.h"

#include <cstring>

using namespace nZYNVEXA100;
using namespace nZYNVEXA100::textIndexes;

namespace {

// The attributes with an enum type name, ascending (the catalogue's order).
constexpr std::array<int32_t, catalogue::kTypeNameCount> typedAttributes() {
    // The braces zero the array first, since a constant expression may not leave a local
    // uninitialised before C++20.
    std::array<int32_t, catalogue::kTypeNameCount> ids{};
    for (std::size_t t = 0; t < ids.size(); ++t) ids[t] = catalogue::kTypeRecords[t].attributeID;
    return ids;
}
inline constexpr std::array<int32_t, catalogue::kTypeNameCount> kTypedAttributes = typedAttributes();

// Does no range check: the row number must come from the key index, not straight from a caller.
const tStringTableEntry* propertyRow(std::size_t row) { return tPropertyNameRows::rows() + row; }

// Takes `row` as a position in the table. When it is out of range, `*key` keeps whatever the
// caller had in it.
const char* rowText(const tStringTableEntry* rows, uint32_t count, int32_t row, int32_t* key) {
    if (row < 0 || static_cast<uint32_t>(row) >= count) return nullptr;
    if (key != nullptr) *key = rows[row].key;
    return rows[row].text;
}

// How many answers fit: capacity 10 with 538 answers gives 10, capacity 10 with 1 answer gives 1.
// The test for 0 or less must come first, because a negative capacity cast to size_t would become
// huge and let the full count through.
int32_t written(int32_t capacity, std::size_t count) {
    return capacity <= 0 ? 0 : count < static_cast<std::size_t>(capacity) ? static_cast<int32_t>(count) : capacity;
}

// The answers of a name after its first, as many as fit, and the count of
// all of them. Most names have one answer, which the slot gives: the others
// are read here, out of the lookups' line, so that a lookup with one answer
// carries nothing of them.
[[gnu::noinline]] int32_t writePropertyAnswers(uint32_t firstMember, uint32_t count, int32_t* attributeIDs,
                                               int32_t capacity) {
    // `members[0]` is the row of the first answer, which the caller has already written, so the
    // loop starts at 1. The caller has also made sure that `attributeIDs` is not null.
    const uint16_t* members = kPropertyMembers.data() + firstMember;
    const int32_t n = written(capacity, count);
    for (int32_t i = 1; i < n; ++i) attributeIDs[i] = kPropertyNameRowData[members[i]].key;
    // The full count, not `n`: with 538 answers and capacity 10 the loop fills elements 1 to 9 and
    // 538 is returned.
    return static_cast<int32_t>(count);
}

[[gnu::noinline]] int32_t writeValueAnswers(uint32_t firstMember, uint32_t count, int32_t* attributeIDs,
                                            int32_t* values, int32_t capacity) {
    // These pairs already lie in member order, so the matches are consecutive here and need no
    // step through row numbers, unlike the property answers.
    const catalogue::tKeyPair* keys = kEnumKeyByName.data() + firstMember;
    const int32_t n = written(capacity, count);
    for (int32_t i = 1; i < n; ++i) {
        // Each array is tested by itself, so a caller may ask for the attributes alone or the
        // values alone.
        if (attributeIDs != nullptr) attributeIDs[i] = keys[i].attributeID;
        if (values != nullptr) values[i] = keys[i].value;
    }
    return static_cast<int32_t>(count);
}

}  // namespace

// The index offers one candidate row even for an ID the table lacks, so the row's own key decides:
// without the comparison an unknown ID would get another attribute's name.
const char* GetVexaPropertyName(int32_t attributeID) {
    const tStringTableEntry* row = propertyRow(kPropertyByKey.candidate(attributeID));
    return row->key == attributeID ? row->text : nullptr;
}

// The key is used directly as the row number, with no search, so this relies on the row at
// position n holding key n. A reordered row or a gap in the keys would return the wrong label.
const char* GetVexaErrorPropertyLabel(int32_t key) {
    return rowText(tErrorPropertyLabelRows::rows(), tErrorPropertyLabelRows::count, key, nullptr);
}

// Relies on keys equal to row positions, as the label lookup does.
const char* GetVexaReportFragment(int32_t key) {
    return rowText(tReportFragmentRows::rows(), tReportFragmentRows::count, key, nullptr);
}

int32_t GetVexaPropertyNameCount(void) { return static_cast<int32_t>(tPropertyNameRows::count); }

// `index` is a position in the table, not an attribute ID; the ID written out is that row's key.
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

// The position selects an attribute ID, and the type name is then looked up by that ID. An index
// out of range leaves `*attributeID` unwritten.
const char* GetVexaEnumTypeAt(int32_t index, int32_t* attributeID) {
    if (index < 0 || static_cast<std::size_t>(index) >= kTypedAttributes.size()) return nullptr;
    if (attributeID != nullptr) *attributeID = kTypedAttributes[index];
    return GetVexaEnumTypeName(kTypedAttributes[index]);
}

int32_t GetVexaAttributesFromPropertyName(const char* name, int32_t* attributeIDs, int32_t capacity) {
    if (name == nullptr) return 0;
    const tStringTableEntry* const rows = kPropertyNameRowData;
    // The index works with member positions; the callback turns one into a row number through
    // kPropertyMembers, and that into the text to compare with `name`.
    const reverse::tTextSlot* slot =
        kPropertyByName.find(name, [rows](std::size_t member) { return rows[kPropertyMembers[member]].text; });
    if (slot == nullptr) return 0;
    const uint32_t count = reverse::countOf(*slot);
    // Without an array or room nothing is written, but the count is still returned, which is what
    // a sizing call relies on.
    if (attributeIDs != nullptr && capacity > 0) {
        attributeIDs[0] = static_cast<int32_t>(reverse::firstAnswerOf(
            *slot, [rows](std::size_t member) { return static_cast<uint32_t>(rows[kPropertyMembers[member]].key); }));
        // Taken only when a second answer exists and has room; the helper then returns the same
        // full count.
        if (count > 1 && capacity > 1)
            return writePropertyAnswers(reverse::firstOf(*slot), count, attributeIDs, capacity);
    }
    return static_cast<int32_t>(count);
}

int32_t GetVexaEnumValuesFromName(const char* name, int32_t* attributeIDs, int32_t* values, int32_t capacity) {
    if (name == nullptr) return 0;
    const tStringTableEntry* const rows = kCatalogueRows;
    const reverse::tTextSlot* slot =
        kValueByName.find(name, [rows](std::size_t member) { return rows[kValueMembers[member]].text; });
    if (slot == nullptr) return 0;
    const uint32_t count = reverse::countOf(*slot);
    // Only the capacity is tested here, because either array may be null without the other.
    if (capacity > 0) {
        // Attribute and value travel packed in one integer, so the callback packs its pair the
        // same way and a single unpacking serves both.
        const catalogue::tKeyPair first = catalogue::unpackKeyPair(reverse::firstAnswerOf(
            *slot, [](std::size_t member) { return catalogue::packKeyPair(kEnumKeyByName[member]); }));
        if (attributeIDs != nullptr) attributeIDs[0] = first.attributeID;
        if (values != nullptr) values[0] = first.value;
        // The same first member position is valid for kEnumKeyByName, which is built in the order
        // of the index's members.
        if (count > 1 && capacity > 1)
            return writeValueAnswers(reverse::firstOf(*slot), count, attributeIDs, values, capacity);
    }
    return static_cast<int32_t>(count);
}
