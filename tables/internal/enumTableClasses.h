// The table classes of the catalogue: one per attribute, named by its
// position, each a table class like any other (derived from the host base
// alone, initialised by its own constructor), whose accessor names that
// attribute's rows. Read by the table factory and by the tests, which may
// construct one directly.
#ifndef ZYNVEXAU_ENUMTABLECLASSES_H
#define ZYNVEXAU_ENUMTABLECLASSES_H

#include "internal/enumCatalogueRows.h"
#include <zynvexau/tStringTable.h>

#include <cstddef>
#include <cstdint>

namespace nZYNVEXA100 {
namespace catalogue {

// The rows of the table at `Position`, as constants, so that its accessor
// holds them itself and reads no catalogue entry at run time.
template <std::size_t Position>
struct tEnumRows {
    static constexpr const tStringTableEntry* rows() { return kEnumTables[Position].rows; }
    static constexpr uint32_t count = kEnumTables[Position].count;
};

template <std::size_t Position>
using tEnumTableClass = tStringTable<tEnumRows<Position>>;

static_assert(sizeof(tEnumTableClass<0>) == sizeof(nZYNQUELM100::tStringTableBase), "a table class adds no data");

}  // namespace catalogue
}  // namespace nZYNVEXA100

#endif
