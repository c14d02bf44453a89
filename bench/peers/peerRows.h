// The rows every contender is built from, read from the library's listing
// exports.
#ifndef ZYNVEXAU_BENCH_PEERROWS_H
#define ZYNVEXAU_BENCH_PEERROWS_H

#include <zynvexau/enumLookup.h>

#include <cstdint>

namespace peer {

// Attribute and value in one word, as the maps are keyed.
inline std::uint64_t packedKey(int32_t attributeID, int32_t value) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(attributeID)) << 32 |
           static_cast<std::uint32_t>(value);
}

// Calls row(attributeID, value, name) for every row of the catalogue.
template <class tRow>
void eachValueRow(tRow&& row) {
    for (int32_t i = 0; i < GetVexaEnumAttributeCount(); ++i) {
        int32_t attribute = GetVexaEnumAttributeAt(i);
        for (int32_t j = 0; j < GetVexaEnumValueCount(attribute); ++j) {
            int32_t value = 0;
            const char* name = GetVexaEnumValueAt(attribute, j, &value);
            row(attribute, value, name);
        }
    }
}

// Calls type(name, attributeID) for every enum type name.
template <class tType>
void eachTypeName(tType&& type) {
    for (int32_t i = 0; i < GetVexaEnumAttributeCount(); ++i) {
        int32_t attribute = GetVexaEnumAttributeAt(i);
        if (const char* name = GetVexaEnumTypeName(attribute)) type(name, attribute);
    }
}

}  // namespace peer

#endif
