// Prints what each compile-time index of the lookups settled on: its
// keys, buckets and slots, the seed that placed them, the fill factor and
// the largest displacement. The figures to compare before and after a
// change to an index's sizes or hash.
#include "tables/internal/enumCatalogueIndexes.h"
#include "tables/internal/enumTypeNameIndex.h"
#include "tables/internal/textLookupIndexes.h"

#include <cstdio>

int main() {
    using namespace nZYNVEXA100;
    using displaced::tIndexFigures;
    const tIndexFigures indexes[] = {catalogue::kAttributeIndexFigures, catalogue::kValueIndexFigures,
                                     catalogue::kTypeNameIndexFigures,  textIndexes::kPropertyKeyFigures,
                                     textIndexes::kPropertyNameFigures, textIndexes::kValueNameFigures};
    std::printf("%-13s %5s %7s %5s %4s %5s %12s\n", "index", "keys", "buckets", "slots", "seed", "fill",
                "displacement");
    for (const tIndexFigures& index : indexes)
        std::printf("%-13s %5u %7u %5u %4u %5.3f %12u\n", index.name, static_cast<unsigned>(index.keys),
                    static_cast<unsigned>(index.buckets), static_cast<unsigned>(index.slots),
                    static_cast<unsigned>(index.seed),
                    static_cast<double>(index.keys) / static_cast<double>(index.slots),
                    static_cast<unsigned>(index.largestDisplacement));
    return 0;
}
