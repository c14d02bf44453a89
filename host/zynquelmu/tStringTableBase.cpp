/*
 * Finds constant rows by key with a linear scan over the pointer and count taken once from the
 * table's accessor.
 */
#include <zynquelmu/tStringTableBase.h>

namespace nZYNQUELM100 {

void tStringTableBase::initializeStringTable() {
    uint32_t count = 0;
    _rows = getTable(&count);
    // A null table counts as empty, so findRow never dereferences it.
    _count = _rows != nullptr ? count : 0;
}

const tStringTableEntry* tStringTableBase::findRow(long key) const {
    for (uint32_t i = 0; i < _count; ++i)
        if (_rows[i].key == key) return &_rows[i];
    return nullptr;
}

tWideString tStringTableBase::getString(long key) {
    const tStringTableEntry* row = findRow(key);
    return row != nullptr ? tWideString(row->text) : tWideString();
}

}  // namespace nZYNQUELM100
