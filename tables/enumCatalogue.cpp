// The one translation unit that stores the catalogue: the exported lookups
// and the table factory both read it here, so that its rows and texts exist
// once in the library.
#include <zynvexau/enumLookup.h>
#include "tables/internal/enumValueTableFactory.h"
#include "tables/internal/storedRowPointers.h"

#include "tables/internal/enumCatalogueChecks.h"
#include "tables/internal/enumCatalogueIndexes.h"
#include "tables/internal/enumCatalogueRows.h"
#include "tables/internal/enumTableClasses.h"
#include "tables/internal/enumTypeNameIndex.h"
#include <zynvexau/tStringTable.h>

#include <cstdint>
#include <cstring>

using namespace nZYNVEXA100::catalogue;

const char* ZYNVEXAU_CALL GetVexaEnumValueName(int32_t attributeID, int32_t value) {
    // The text is read before the keys are known to match, and the answer
    // kept or cleared by the one comparison of both (a conditional
    // expression here compiles to a branch): hits and misses take one
    // path, so that a caller that mixes them has no branch to mispredict.
    const tValueCandidate candidate = valueCandidate(attributeID, value);
    return textOrNull(candidate.text, candidateMatches(candidate, attributeID, value));
}

int32_t ZYNVEXAU_CALL GetVexaAttributeIDFromEnumType(const char* enumTypeName) {
    // Measured with strlen, which reads nothing past the terminator: a
    // lookup that read ahead in whole blocks gained nothing against gperf
    // in full runs, and memory checkers in a caller's process (the thread
    // sanitizer among them) reported its reads beyond the name.
    if (enumTypeName == nullptr) return 0;
    return probeTypeName(enumTypeName, std::strlen(enumTypeName), sameTypeName);
}

int32_t ZYNVEXAU_CALL GetVexaEnumAttributeCount(void) { return static_cast<int32_t>(kEnumTableCount); }

int32_t ZYNVEXAU_CALL GetVexaEnumAttributeAt(int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= kEnumTableCount) return 0;
    return kTableRecords[index].attributeID;
}

int32_t ZYNVEXAU_CALL GetVexaEnumValueCount(int32_t attributeID) {
    const std::size_t position = findEnumPosition(attributeID);
    return position != kNoPosition ? static_cast<int32_t>(kTableRecords[position].count) : 0;
}

const char* ZYNVEXAU_CALL GetVexaEnumValueAt(int32_t attributeID, int32_t index, int32_t* value) {
    const std::size_t position = findEnumPosition(attributeID);
    if (position == kNoPosition || index < 0 || static_cast<uint32_t>(index) >= kTableRecords[position].count)
        return nullptr;
    const tStringTableEntry& row = rowsAt(position)[index];
    if (value != nullptr) *value = row.key;
    return row.text;
}

const char* ZYNVEXAU_CALL GetVexaEnumTypeName(int32_t attributeID) {
    // Both the record and the name are read before the attribute is known
    // to match: a slot always holds some position.
    const std::size_t position = enumPositionSlot(attributeID);
    const char* name = typeNameAt(position);
    return kTableRecords[position].attributeID == attributeID ? name : nullptr;
}

const tStringTableEntry* const nZYNVEXA100::kCatalogueRows = kStoredRows.data();

namespace nZYNVEXA100 {

namespace catalogue {

#if defined(_WIN32) && defined(__i386__)
[[gnu::thiscall]]
#endif
const tStringTableEntry*
enumTableRows(uint32_t position, uint32_t* count) {
    *count = kTableRecords[position].count;
    return rowsAt(position);
}

}  // namespace catalogue

tStringTableBase* createEnumValueTable(long attributeID) {
    if (attributeID < INT32_MIN || attributeID > INT32_MAX) return nullptr;
    // The attribute's position in the catalogue, by the compile-time hash;
    // any other ID ends here, before anything is allocated.
    const std::size_t position = findEnumPosition(static_cast<int32_t>(attributeID));
    if (position == kNoPosition) return nullptr;
    // Every table class has the size of the host base and the host
    // allocator as its allocation function.
    void* block = tEnumTableClass<0>::operator new(sizeof(tStringTableBase));
    if (block == nullptr) return nullptr;
    // The class's own constructor, chosen by a multi-way branch over the
    // positions. In one function the cases share all but the class's
    // dispatch: the base's part and the call that learns the rows are
    // written once, not once per class.
    switch (position) {
#define VEXA_ENUM(id, type, rowList) \
    case kEnumTableIndex##id:        \
        return ::new (block) tEnumTableClass<kEnumTableIndex##id>();
#include "tables/internal/enumValueTables.def"
    }
    // Not reached: every position has its case.
    __builtin_unreachable();
}

}  // namespace nZYNVEXA100
