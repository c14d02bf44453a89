// The table classes: one class per table, derived from the host base alone,
// contributing nothing but the accessor that names its rows.
#ifndef ZYNVEXAU_TSTRINGTABLE_H
#define ZYNVEXAU_TSTRINGTABLE_H

#include <zynvexau/libraryMemory.h>
#include <zynquelmu/tStringTableBase.h>
#include <zynvexau/zynvexauExport.h>

#include <cstdint>

namespace nZYNVEXA100 {

using nZYNQUELM100::tStringTableBase;
using nZYNQUELM100::tStringTableEntry;

// A table class over `Table`, which provides `static const
// tStringTableEntry* rows()` and `static const uint32_t count` (defined
// where the rows are stored, so that a caller's instance reads the
// library's). Each Table type gives a class of its own.
template <class Table>
class tStringTable final : public tStringTableBase {
public:
    tStringTable() { initializeStringTable(); }

    const tStringTableEntry* getTable(uint32_t* count) const override {
        *count = Table::count;
        return Table::rows();
    }

    ZYNVEXAU_HOST_ALLOCATED
};

}  // namespace nZYNVEXA100

#endif
