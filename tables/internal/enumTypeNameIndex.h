// Enum type name to attribute ID, through a hash table laid out at compile
// time. A lookup measures the name, hashes its length and three 4-byte
// windows of it (after the common "Vorda", the middle, the end), reads one
// slot, and compares the name byte for byte with that slot's name only when
// the full hash and the length agree: at most one comparison per call.
#ifndef ZYNVEXAU_ENUMTYPENAMEINDEX_H
#define ZYNVEXAU_ENUMTYPENAMEINDEX_H

#include "internal/displacedHash.h"
#include "internal/enumCatalogueRows.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace nZYNVEXA100 {
namespace catalogue {

constexpr uint32_t load32(const char* p) {
    return static_cast<uint32_t>(static_cast<unsigned char>(p[0])) |
           static_cast<uint32_t>(static_cast<unsigned char>(p[1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(p[2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(p[3])) << 24;
}

// Type names hold the prefix and a window's bytes at least; shorter texts,
// which can only miss, are hashed byte by byte.
inline constexpr std::size_t kShortestHashedByWindows = kTypeNamePrefixLength + 4;

constexpr uint32_t hashName(const char* name, std::size_t length, uint32_t seed) {
    uint32_t h = (static_cast<uint32_t>(length) ^ seed) * kGoldenMultiplier;
    if (length < kShortestHashedByWindows) {
        for (std::size_t i = 0; i < length; ++i) h = (h ^ static_cast<unsigned char>(name[i])) * kByteMultiplier;
    } else {
        // Three independent products, so that they overlap in time.
        h ^= load32(name + kTypeNamePrefixLength) * kMixMultiplier1;
        h ^= load32(name + length / 2 - 2) * kMixMultiplier2;
        h ^= load32(name + length - 4) * kMixMultiplier3;
    }
    return h ^ (h >> 15);
}

struct tTypeSlot {
    uint32_t hash;
    uint16_t length;
    int16_t table;  // position in kEnumTables; kNoTable: empty slot
};

inline constexpr int16_t kNoTable = -1;

// 94 names in 128 slots (fill 0.73); 32 buckets, about 3 names each. A
// slot is 8 bytes, so the whole index is 1 KiB.
inline constexpr unsigned kTypeNameBucketBits = 5;
inline constexpr unsigned kTypeNameSlotBits = 7;

// The catalogue positions of the attributes that have a type name.
constexpr std::array<std::size_t, kTypedTableCount> typedTablePositions() {
    std::array<std::size_t, kTypedTableCount> positions{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < kEnumTableCount; ++i)
        if (kEnumTables[i].typeName != nullptr) positions[n++] = i;
    return positions;
}

inline constexpr std::array<std::size_t, kTypedTableCount> kTypedTablePositions = typedTablePositions();

constexpr std::array<uint32_t, kTypedTableCount> typeNameHashes(uint32_t seed) {
    std::array<uint32_t, kTypedTableCount> hashes{};
    for (std::size_t k = 0; k < kTypedTableCount; ++k) {
        const char* name = kEnumTables[kTypedTablePositions[k]].typeName;
        hashes[k] = hashName(name, textLength(name), seed);
    }
    return hashes;
}

constexpr tTypeSlot typeNameSlot(std::size_t k, uint32_t hash) {
    const std::size_t position = kTypedTablePositions[k];
    return {hash, static_cast<uint16_t>(textLength(kEnumTables[position].typeName)), static_cast<int16_t>(position)};
}

// A build that stops here found no layout: raise kTypeNameSlotBits.
inline constexpr tDisplacedIndex<kTypeNameBucketBits, kTypeNameSlotBits, tTypeSlot> kTypeNameIndex =
    buildIndex<kTypeNameBucketBits, kTypeNameSlotBits>(typeNameHashes, tTypeSlot{0, 0, kNoTable}, typeNameSlot);
static_assert(kTypeNameIndex.seed < kSeedLimit, "no layout for the type name index: raise kTypeNameSlotBits");

inline constexpr tIndexFigures kTypeNameIndexFigures = figuresOf("type name", kTypedTableCount, kTypeNameIndex);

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
    for (std::size_t i = 0; i < kTypeNameIndex.slots.size(); ++i)
        for (std::size_t j = i + 1; j < kTypeNameIndex.slots.size(); ++j)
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
    const tTypeSlot& slot = kTypeNameIndex.at(hash);
    // Empty slots hold hash and length 0; the empty text is turned away by
    // their table.
    if (((slot.hash ^ hash) | (slot.length ^ length)) != 0 || slot.table == kNoTable) return 0;
    return equal(typedNameAt(slot.table), name, length) ? kTableRecords[slot.table].attributeID : 0;
}

}  // namespace catalogue
}  // namespace nZYNVEXA100

#endif
