// The table classes of the catalogue: one per attribute, named by its
// position, each a table class like any other (derived from the host base
// alone, initialised by its own constructor), whose accessor names that
// attribute's rows. Read by the table factory and by the tests, which may
// construct one directly.
#ifndef ZYNVEXAU_ENUMTABLECLASSES_H
#define ZYNVEXAU_ENUMTABLECLASSES_H

#include "tables/internal/enumCatalogueRows.h"
#include "tableClasses/internal/tableObjectMemory.h"
#include <zynquelmu/tStringTableBase.h>

#include <cstddef>
#include <cstdint>

// On 32-bit Windows the position comes in the register that holds `this`
// in a member call, and the count where the accessor has it, so that each
// class's accessor is one load of its position and a jump here.
#if defined(_WIN32) && defined(__i386__)
#define VEXA_ENUM_ROWS_CALL [[gnu::thiscall, gnu::noinline]]
#else
#define VEXA_ENUM_ROWS_CALL [[gnu::noinline]]
#endif

namespace nZYNVEXA100 {
namespace catalogue {

// The rows of the table at `position`; writes their count. The routine
// that every catalogue class's accessor ends in: one copy of the reading,
// instead of one in each of the 305 classes.
VEXA_ENUM_ROWS_CALL const tStringTableEntry* enumTableRows(uint32_t position, uint32_t* count);

// On Windows the classes are private to the file that makes them, so that
// the compiler itself may fold their destructors, the same code in each
// class, into one that every class's vtable names: there the linker folds
// nothing, and code in a group of its own, as a class template's member
// otherwise is, may not be folded by the compiler. (Linux links the library
// with a linker that folds them.)
#ifdef _WIN32
namespace {
#endif
template <std::size_t Position>
class tEnumTableClass final : public nZYNQUELM100::tStringTableBase {
public:
    tEnumTableClass() { initializeStringTable(); }

    const tStringTableEntry* getTable(uint32_t* count) const override {
        return enumTableRows(static_cast<uint32_t>(Position), count);
    }

    ZYNVEXAU_TABLE_OBJECT_ALLOCATED
};
#ifdef _WIN32
}  // namespace
#endif

static_assert(sizeof(tEnumTableClass<0>) == sizeof(nZYNQUELM100::tStringTableBase), "a table class adds no data");

}  // namespace catalogue
}  // namespace nZYNVEXA100

#undef VEXA_ENUM_ROWS_CALL

#endif
