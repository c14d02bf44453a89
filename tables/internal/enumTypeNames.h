// Enum type name to attribute ID, through a hash table laid out at compile
// time. A lookup measures the name, hashes its length and three 4-byte
// windows of it (after the common "Vorda", the middle, the end), reads one
// slot, and compares the name byte for byte with that slot's name only when
// the full hash and the length agree: at most one comparison per call.
#ifndef ZYNVEXAU_ENUMTYPENAMES_H
#define ZYNVEXAU_ENUMTYPENAMES_H

#include "enumCatalogData.h"

namespace nZYNVEXA100 {
namespace catalog {

constexpr uint32_t load32(const char* p) {
    return static_cast<uint32_t>(static_cast<unsigned char>(p[0])) |
           static_cast<uint32_t>(static_cast<unsigned char>(p[1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(p[2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(p[3])) << 24;
}

// Type names are at least 9 long ("Vorda" and a word); shorter texts, which
// can only miss, are hashed byte by byte.
inline constexpr std::size_t kShortestHashedByWindows = 9;

constexpr uint32_t hashName(const char* name, std::size_t length, uint32_t seed) {
    uint32_t h = (static_cast<uint32_t>(length) ^ seed) * 0x9E3779B1u;
    if (length < kShortestHashedByWindows) {
        for (std::size_t i = 0; i < length; ++i) h = (h ^ static_cast<unsigned char>(name[i])) * 0x01000193u;
    } else {
        // Three independent products, so that they overlap in time.
        h ^= load32(name + 5) * 0x85EBCA77u;
        h ^= load32(name + length / 2 - 2) * 0xC2B2AE3Du;
        h ^= load32(name + length - 4) * 0x27D4EB2Fu;
    }
    return h ^ (h >> 15);
}

struct tTypeSlot {
    uint32_t hash;
    uint16_t length;
    int16_t table;  // position in kEnumTables; kNoTable: empty slot
};

inline constexpr int16_t kNoTable = -1;

constexpr std::size_t typedTableTotal() {
    std::size_t n = 0;
    for (const tEnumTable& table : kEnumTables) n += table.typeName != nullptr;
    return n;
}

inline constexpr std::size_t kTypedTableCount = typedTableTotal();

using tTypeLayout = tDisplacedLayout<5, 7>;

struct tTypeNameIndex {
    uint32_t seed;
    tTypeLayout layout;
    std::array<tTypeSlot, tTypeLayout::kSlots> slots;
    bool placed;
};

constexpr tTypeNameIndex indexTypeNames(uint32_t seed) {
    std::array<uint32_t, kTypedTableCount> hashes{};
    std::array<std::size_t, kTypedTableCount> tables{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < kEnumTableCount; ++i) {
        if (kEnumTables[i].typeName == nullptr) continue;
        hashes[n] = hashName(kEnumTables[i].typeName, textLength(kEnumTables[i].typeName), seed);
        tables[n++] = i;
    }
    tPlacement<5, 7, kTypedTableCount> placement = placeKeys<5, 7>(hashes);
    tTypeNameIndex index{};
    index.seed = seed;
    index.layout = placement.layout;
    index.placed = placement.placed;
    for (tTypeSlot& slot : index.slots) slot = {0, 0, kNoTable};
    for (std::size_t k = 0; k < kTypedTableCount; ++k)
        index.slots[placement.slotOfKey[k]] = {hashes[k], static_cast<uint16_t>(textLength(kEnumTables[tables[k]].typeName)),
                                               static_cast<int16_t>(tables[k])};
    return index;
}

// The first seed from which every name finds a slot.
constexpr tTypeNameIndex buildTypeNameIndex() {
    for (uint32_t seed = 0; seed < 64; ++seed) {
        tTypeNameIndex index = indexTypeNames(seed);
        if (index.placed) return index;
    }
    return indexTypeNames(0);
}

inline constexpr tTypeNameIndex kTypeNameIndex = buildTypeNameIndex();
static_assert(kTypeNameIndex.placed, "the type name index found a layout");

// The index's hash of a name.
constexpr uint32_t hashName(const char* name, std::size_t length) { return hashName(name, length, kTypeNameIndex.seed); }
constexpr uint32_t hashName(const char* name) { return hashName(name, textLength(name)); }

constexpr std::size_t longestTypeName() {
    std::size_t longest = 0;
    for (const tEnumTable& table : kEnumTables)
        if (table.typeName != nullptr && textLength(table.typeName) > longest) longest = textLength(table.typeName);
    return longest;
}

inline constexpr std::size_t kLongestTypeName = longestTypeName();

// With every full hash distinct, the one slot whose hash equals the
// argument's is the only name that can be equal to it.
constexpr bool typeNameHashesDistinct() {
    for (std::size_t i = 0; i < tTypeLayout::kSlots; ++i)
        for (std::size_t j = i + 1; j < tTypeLayout::kSlots; ++j)
            if (kTypeNameIndex.slots[i].table != kNoTable && kTypeNameIndex.slots[j].table != kNoTable &&
                kTypeNameIndex.slots[i].hash == kTypeNameIndex.slots[j].hash)
                return false;
    return true;
}
static_assert(typeNameHashesDistinct(), "the 94 enum type names hash apart");

// The attribute of the type named by the `length` bytes at `name` (0 for
// none). `equal(candidate, name, length)` compares the bytes; it is called
// at most once, and only with a candidate of that very length.
template <class tEqual>
inline int32_t probeTypeName(const char* name, std::size_t length, tEqual&& equal) {
    uint32_t hash = hashName(name, length);
    const tTypeSlot& slot = kTypeNameIndex.slots[kTypeNameIndex.layout.slotOf(hash)];
    // Empty slots hold hash and length 0; the empty text is turned away by
    // their table.
    if (((slot.hash ^ hash) | (slot.length ^ length)) != 0 || slot.table == kNoTable) return 0;
    const tEnumTable& table = kEnumTables[slot.table];
    return equal(table.typeName, name, length) ? table.attributeID : 0;
}

}  // namespace catalog
}  // namespace nZYNVEXA100

#endif
