// Enum type name to attribute ID, through a hash table built at compile
// time: a lookup hashes the name, probes until it meets an equal full hash
// or an empty slot, and compares at most one candidate byte for byte.
#ifndef ZYNVEXAU_ENUMTYPENAMES_H
#define ZYNVEXAU_ENUMTYPENAMES_H

#include "enumCatalogData.h"

namespace nZYNVEXA100 {
namespace catalog {

constexpr uint32_t hashName(const char* name) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (; *name != '\0'; ++name) hash = (hash ^ static_cast<unsigned char>(*name)) * 16777619u;
    return hash;
}

struct tTypeSlot {
    uint32_t hash;
    int16_t table;  // position in kEnumTables; kNoTable: empty slot
};

inline constexpr int16_t kNoTable = -1;

inline constexpr std::size_t kTypeSlotCount = 256;

struct tTypeNameIndex {
    tTypeSlot slots[kTypeSlotCount];
};

constexpr tTypeNameIndex buildTypeNameIndex() {
    tTypeNameIndex index{};
    for (tTypeSlot& slot : index.slots) slot = {0, kNoTable};
    for (std::size_t i = 0; i < kEnumTableCount; ++i) {
        if (kEnumTables[i].typeName == nullptr) continue;
        uint32_t hash = hashName(kEnumTables[i].typeName);
        std::size_t at = hash % kTypeSlotCount;
        while (index.slots[at].table != kNoTable) at = (at + 1) % kTypeSlotCount;
        index.slots[at] = {hash, static_cast<int16_t>(i)};
    }
    return index;
}

inline constexpr tTypeNameIndex kTypeNameIndex = buildTypeNameIndex();

// With every full hash distinct, a probe compares only the one name whose
// hash equals the argument's.
constexpr bool typeNameHashesDistinct() {
    for (std::size_t i = 0; i < kTypeSlotCount; ++i)
        for (std::size_t j = i + 1; j < kTypeSlotCount; ++j)
            if (kTypeNameIndex.slots[i].table != kNoTable && kTypeNameIndex.slots[j].table != kNoTable &&
                kTypeNameIndex.slots[i].hash == kTypeNameIndex.slots[j].hash)
                return false;
    return true;
}
static_assert(typeNameHashesDistinct(), "the 94 enum type names hash apart");

inline int32_t findAttributeOfType(const char* name) {
    uint32_t hash = hashName(name);
    for (std::size_t at = hash % kTypeSlotCount;; at = (at + 1) % kTypeSlotCount) {
        const tTypeSlot& slot = kTypeNameIndex.slots[at];
        if (slot.table == kNoTable) return 0;
        if (slot.hash == hash) {
            const tEnumTable& table = kEnumTables[slot.table];
            return textEqual(table.typeName, name) ? table.attributeID : 0;
        }
    }
}

}  // namespace catalog
}  // namespace nZYNVEXA100

#endif
