// Enum type name to attribute ID, through a direct-mapped table laid out at
// compile time. A lookup measures the name, hashes its length and three
// 8-byte windows of it (after the common "Vorda", the middle, the end) with
// 64-bit products, reads one slot and the one type record it names, leaves
// at once when the lengths differ, and otherwise compares the name with the
// record's in whole words: one record read serves the whole check. It reads
// no byte of the name at or past the length that strlen gave.
#ifndef ZYNVEXAU_ENUMTYPENAMEINDEX_H
#define ZYNVEXAU_ENUMTYPENAMEINDEX_H

#include "internal/displacedHash.h"
#include "internal/littleEndianWord.h"
#include "internal/enumCatalogueRows.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace nZYNVEXA100 {
namespace catalogue {

// Type names hold the prefix and a window's bytes at least; shorter texts,
// which can only miss, are hashed byte by byte.
inline constexpr std::size_t kShortestHashedByWindows = kTypeNamePrefixLength + 8;

// The seedless hash of a name: three independent 64-bit products, so that
// they overlap in time.
constexpr uint64_t hashName(const char* name, std::size_t length) {
    uint64_t h = static_cast<uint64_t>(length) * 0x9E3779B97F4A7C15u;
    if (length < kShortestHashedByWindows) {
        for (std::size_t i = 0; i < length; ++i) h = (h ^ static_cast<unsigned char>(name[i])) * 0x100000001B3u;
    } else {
        h ^= littleEndianWord(name + kTypeNamePrefixLength) * 0xBF58476D1CE4E5B9u;
        h ^= littleEndianWord(name + length / 2 - 4) * 0x94D049BB133111EBu;
        h ^= littleEndianWord(name + length - 8) * 0xD6E8FEB86659FD93u;
    }
    return h ^ (h >> 29);
}
constexpr uint64_t hashName(const char* name) { return hashName(name, textLength(name)); }

// 94 names in 1,024 one-byte slots (fill 0.09), each the place of a type
// record; the seed is the first for which no two names share a slot.
inline constexpr unsigned kTypeNameSlotBits = 10;
inline constexpr std::size_t kTypeNameSlots = std::size_t(1) << kTypeNameSlotBits;
static_assert(kTypeNameCount < 0xFF, "a slot is one byte");

constexpr std::size_t typeSlotOf(uint64_t hash, uint64_t seed) {
    return static_cast<std::size_t>(((hash ^ seed) * 0xFF51AFD7ED558CCDu) >> (64 - kTypeNameSlotBits));
}

struct tTypeNameIndex {
    uint64_t seed;
    std::array<uint8_t, kTypeNameSlots> slots;
};

constexpr std::array<uint64_t, kTypeNameCount> typeNameHashes() {
    std::array<uint64_t, kTypeNameCount> hashes{};
    for (std::size_t k = 0; k < kTypeNameCount; ++k) hashes[k] = hashName(kTypeRecords[k].name, kTypeRecords[k].length);
    return hashes;
}

inline constexpr uint64_t kTypeSeedLimit = 4096;

constexpr tTypeNameIndex buildTypeNameIndex() {
    constexpr std::array<uint64_t, kTypeNameCount> hashes = typeNameHashes();
    // A slot is taken for this seed when its stamp is the seed plus one, so
    // that no seed clears the table.
    std::array<uint32_t, kTypeNameSlots> stamp{};
    for (uint64_t seed = 0; seed < kTypeSeedLimit; ++seed) {
        const uint32_t mark = static_cast<uint32_t>(seed + 1);
        bool placed = true;
        for (std::size_t k = 0; k < kTypeNameCount && placed; ++k) {
            uint32_t& taken = stamp[typeSlotOf(hashes[k], seed)];
            placed = taken != mark;
            taken = mark;
        }
        if (!placed) continue;
        tTypeNameIndex index{seed, {}};
        for (uint8_t& slot : index.slots) slot = static_cast<uint8_t>(kTypeNameCount);  // the empty record
        for (std::size_t k = 0; k < kTypeNameCount; ++k)
            index.slots[typeSlotOf(hashes[k], seed)] = static_cast<uint8_t>(k);
        return index;
    }
    return {kTypeSeedLimit, {}};
}

// A build that stops here found no layout: raise kTypeNameSlotBits.
inline constexpr tTypeNameIndex kTypeNameIndex = buildTypeNameIndex();
static_assert(kTypeNameIndex.seed < kTypeSeedLimit, "no layout for the type name index: raise kTypeNameSlotBits");

inline constexpr tIndexFigures kTypeNameIndexFigures = {
    "type name", kTypeNameCount, 0, kTypeNameSlots, static_cast<uint32_t>(kTypeNameIndex.seed), 0};

constexpr std::size_t longestTypeName() {
    std::size_t longest = 0;
    for (std::size_t k = 0; k < kTypeNameCount; ++k)
        if (kTypeRecords[k].length > longest) longest = kTypeRecords[k].length;
    return longest;
}

inline constexpr std::size_t kLongestTypeName = longestTypeName();

// The attribute of the type named by the `length` bytes at `name` (0 for
// none). `equal(candidate, name, length)` compares the bytes; it is called
// at most once, and only with a candidate of that very length, whose record
// holds kTypeNameWidth bytes.
template <class tEqual>
inline int32_t probeTypeName(const char* name, std::size_t length, tEqual&& equal) {
    if (length > kLongestTypeName) return 0;
    const tTypeRecord& record =
        kTypeRecords[kTypeNameIndex.slots[typeSlotOf(hashName(name, length), kTypeNameIndex.seed)]];
    // An empty slot leads to the empty record, of length 0 and attribute 0.
    if (record.length != length) return 0;
    return equal(record.name, name, length) ? record.attributeID : 0;
}

}  // namespace catalogue
}  // namespace nZYNVEXA100

#endif
