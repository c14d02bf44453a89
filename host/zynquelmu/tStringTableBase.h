// String tables: constant rows of (key, text), read by the framework through
// each table's accessor.
#ifndef ZYNQUELMU_TSTRINGTABLEBASE_H
#define ZYNQUELMU_TSTRINGTABLEBASE_H

#include <zynquelmu/tWideString.h>

#include <stdint.h>

namespace nZYNQUELM100 {

// One row of a table: the key and a constant, NUL-terminated 8-bit text.
struct tStringTableEntry {
    int32_t key;
    const char* text;
};

class ZYNQUELMU_API iStringTable {
public:
    // The text of the row with `key`, or an empty string when no row has it.
    virtual tWideString getString(long key) = 0;
    // Nothing to undo. Inline, so that the destructors that the compiler
    // makes for each table class see that and shrink to nothing.
    virtual ~iStringTable() {}
    // The table accessor: writes the row count, returns the first row.
    virtual const tStringTableEntry* getTable(uint32_t* count) const = 0;
};

class ZYNQUELMU_API tStringTableBase : public iStringTable {
public:
    // Inline, so that a table class's constructor needs no call for it.
    tStringTableBase() : _rows(nullptr), _count(0) {}
    tWideString getString(long key) override;
    ~tStringTableBase() override {}

    // Rows as the accessor reported them at initializeStringTable.
    const tStringTableEntry* getRows() const { return _rows; }
    uint32_t getRowCount() const { return _count; }

    // The row with `key` (first in stored order), or null.
    const tStringTableEntry* findRow(long key) const;

protected:
    // Learns the rows through the accessor; called once by every concrete
    // table's constructor, so that the concrete accessor is reached.
    void initializeStringTable();

private:
    const tStringTableEntry* _rows;
    uint32_t _count;
};

}  // namespace nZYNQUELM100

#endif
