/*
 * Makes a new string table for an attribute ID, or returns null when the catalogue has no such ID.
 * One list expands twice, into a row accessor per attribute and into the switch case that
 * instantiates it, so both cover the same IDs.
 */
#include "enumValueTableFactory.h"

#include "enumCatalogData.h"
#include "tStringTable.h"

namespace nZYNVEXA100 {

namespace {

// One table class per attribute: its accessor names that attribute's rows.
template <int32_t ID>
struct tEnumRows;

#define VEXA_ENUM(id, type, rowList)                                                           \
    template <>                                                                                \
    struct tEnumRows<id> {                                                                     \
        static constexpr const tStringTableEntry* rows() { return catalog::kRows##id.data(); } \
        static constexpr uint32_t count = static_cast<uint32_t>(catalog::kRows##id.size());    \
    };
#include "enumValueTables.def"
#undef VEXA_ENUM

}  // namespace

tStringTableBase* createEnumValueTable(long attributeID) {
    // Where long has 64 bits, the cast below would wrap: 4294967297 would become 1 and could pick
    // attribute 1's table.
    if (attributeID < INT32_MIN || attributeID > INT32_MAX) return nullptr;
    switch (static_cast<int32_t>(attributeID)) {
#define VEXA_ENUM(id, type, rowList) \
    case id:                         \
        return new tStringTable<tEnumRows<id>>();
#include "enumValueTables.def"
#undef VEXA_ENUM
    default:
        return nullptr;
    }
}

}  // namespace nZYNVEXA100
