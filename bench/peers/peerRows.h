// The rows every contender is built from, read from the library's listing
// exports through the shared walk over them.
#ifndef ZYNVEXAU_BENCH_PEERROWS_H
#define ZYNVEXAU_BENCH_PEERROWS_H

#include "listing/listingWalk.h"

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
    listingWalk::forEachEnumRow(
        [&row](int32_t attribute, int32_t, int32_t value, const char* name) { row(attribute, value, name); });
}

// Calls type(name, attributeID) for every enum type name, attributes ascending.
template <class tType>
void eachTypeName(tType&& type) {
    listingWalk::forEachEnumAttribute([&type](int32_t attribute) {
        if (const char* name = GetVexaEnumTypeName(attribute)) type(name, attribute);
    });
}

}  // namespace peer

#endif
