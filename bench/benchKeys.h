// Key sets shared by the benchmarks, built once from the library's own
// listing exports, so that the library and every baseline see the same keys
// in the same order.
#ifndef ZYNVEXAU_BENCHKEYS_H
#define ZYNVEXAU_BENCHKEYS_H

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

struct tValueKey {
    int32_t attributeID;
    int32_t value;
};

// One row of the catalogue as the listing exports give it.
struct tCatalogueRow {
    int32_t attributeID;
    int32_t value;
    const char* name;
};

// Every row of the catalogue, attributes ascending, rows in stored order.
const std::vector<tCatalogueRow>& catalogueRows();

// Every row of the catalogue and as many misses (half a value that the
// attribute lacks but another attribute has, half an attribute without a
// table), shuffled with a fixed seed.
const std::vector<tValueKey>& valueKeys();
// The rows alone, and the misses alone, each shuffled.
const std::vector<tValueKey>& valueHits();
const std::vector<tValueKey>& valueMisses();

// The enum type names with their attribute IDs, catalogue order.
struct tTypeName {
    std::string name;
    int32_t attributeID;
};
const std::vector<tTypeName>& typeNames();

// The 94 names and one near miss of each (by turns: a prefix, one letter
// changed, one letter in the other case), shuffled with a fixed seed.
const std::vector<const char*>& typeNameKeys();

}  // namespace bench

#endif
