#include <zynquelmu/tStringResourceBase.h>
#include <ZYNPLIXU/memory.h>

#include "host/internal/platformRuntime.h"
#include "host/internal/testControlSeams.h"

namespace nZYNQUELM100 {

namespace {
const char kComponent[] = "zynquelmu";
const char kFile[] = "./host/zynquelmu/tStringResourceBase";

// Appends a report line that was built apart. A line that is not whole, or
// was built from an input that is not whole, is left out and marks the
// report; a report that carries the mark puts the out-of-memory code into
// the status.
void appendLine(const tWideString& line, bool inputFailed, tStatus2& status, tWideString& report) {
    if (line.hasAllocationFailed() || inputFailed)
        report.markAllocationFailure();
    else
        report.append(line);
    if (report.hasAllocationFailed()) status.setCode(kQuelmStatusOutOfMemory, kComponent, kFile, __LINE__);
}
}  // namespace

// Open-addressing hash of a table's keys to its row numbers, built once at
// registration from the host allocator. A key's home slot is taken from the
// top bits of its product with the golden-ratio constant: the low bits of
// that product depend on the low bits of the key alone, and attribute IDs
// crowd there.
struct tTableKeyIndex {
    struct tSlot {
        int32_t key;
        uint32_t row;  // kEmpty when unused
    };
    // Emptiness is told by the row, since any 32-bit value can be a key. No real row number
    // reaches this one, because build refuses tables of more than 0x40000000 rows.
    enum : uint32_t { kEmpty = 0xFFFFFFFFu };

    // Borrowed from the table: the rows must stay in place and keep their keys as long as the
    // index is used.
    const tStringTableEntry* rows;
    uint32_t mask;
    uint32_t shift;  // 32 less the bits of the slot count
    tSlot slots[1];  // mask + 1 slots follow

    // With 8 slots the shift is 29, so key 1 gives 0x9E3779B1 >> 29 = 4, and key 2 gives
    // 0x3C6EF362 >> 29 = 1. The product is meant to wrap at 32 bits.
    uint32_t home(int32_t key) const { return (static_cast<uint32_t>(key) * 2654435761u) >> shift; }

    static tTableKeyIndex* build(const iStringTable& table) {
        uint32_t count = 0;
        const tStringTableEntry* rows = table.getTable(&count);
        // The upper limit keeps count * 2 and the doubled capacity within 32 bits; beyond it the
        // capacity could wrap to 0 and the loop below would not end. A table refused here gets no
        // index, and findText scans it.
        if (rows == nullptr || count == 0 || count > 0x40000000u) return nullptr;
        uint32_t capacity = 8;
        uint32_t bits = 3;
        // At least half the slots stay empty, which is what ends the probing here and in find.
        // Four rows keep 8 slots; five need 10 and so get 16, with bits = 4.
        while (capacity < count * 2) {
            capacity *= 2;
            ++bits;
        }
        unsigned long bytes = static_cast<unsigned long>(sizeof(tTableKeyIndex) + (capacity - 1) * sizeof(tSlot));
        tTableKeyIndex* index = static_cast<tTableKeyIndex*>(_memNewUsingCRT(bytes, 0, nullptr));
        if (index == nullptr) return nullptr;
        index->rows = rows;
        index->mask = capacity - 1;
        index->shift = 32 - bits;
        // Only the row is initialised; a slot's key is read only after its row shows it is in use.
        for (uint32_t i = 0; i < capacity; ++i) index->slots[i].row = kEmpty;
        // Inserted in stored order, and a key already present is kept: the
        // first row with a key answers, as a scan would.
        for (uint32_t row = 0; row < count; ++row) {
            uint32_t at = index->home(rows[row].key);
            while (index->slots[at].row != kEmpty && index->slots[at].key != rows[row].key) at = (at + 1) & index->mask;
            if (index->slots[at].row == kEmpty) index->slots[at] = {rows[row].key, row};
        }
        return index;
    }

    const tStringTableEntry* find(long key) const {
        // Where long has 64 bits, narrowing first would take 4294967298 for key 2. The index holds
        // 32-bit keys, so a key outside that range cannot match.
        if (key < INT32_MIN || key > INT32_MAX) return nullptr;
        int32_t wanted = static_cast<int32_t>(key);
        for (uint32_t at = home(wanted);; at = (at + 1) & mask) {
            if (slots[at].row == kEmpty) return nullptr;
            if (slots[at].key == wanted) return &rows[slots[at].row];
        }
    }
};

// Class IDs are compared by address, so it does not matter that these constants hold the same
// value.
const unsigned long iStringResource::___classID = 0;
const unsigned long tStringResourceBase::___classID = 0;

iStringResource::~iStringResource() {}

const void* iStringResource::___CPPKRLDynamicCast(const unsigned long* classID) const {
    if (classID == &iStringResource::___classID) return this;
    // The conversion must come before the result becomes a void pointer: tObject is a virtual base
    // and may lie at another address than this object.
    if (classID == &nZYNKESH100::tObject::___classID) return static_cast<const nZYNKESH100::tObject*>(this);
    return nullptr;
}

void* iStringResource::___CPPKRLDynamicCast(const unsigned long* classID) {
    return const_cast<void*>(static_cast<const iStringResource*>(this)->___CPPKRLDynamicCast(classID));
}

tStringResourceBase::tStringResourceBase() : _tables(), _tableCount(0) {}

tStringResourceBase::~tStringResourceBase() {
    testControlSeams::tablesChanged(this, _tables, 0);
    for (int i = 0; i < _tableCount; ++i) _memDelete(_tables[i].index);
}

const void* tStringResourceBase::___CPPKRLCast(const tStringResourceBase* object, const unsigned long* classID) {
    if (object == nullptr) return nullptr;
    if (classID == &tStringResourceBase::___classID) return object;
    if (classID == &iStringResource::___classID) return static_cast<const iStringResource*>(object);
    if (classID == &nZYNKESH100::tObject::___classID) return static_cast<const nZYNKESH100::tObject*>(object);
    return nullptr;
}

void* tStringResourceBase::___CPPKRLCast(tStringResourceBase* object, const unsigned long* classID) {
    return const_cast<void*>(___CPPKRLCast(static_cast<const tStringResourceBase*>(object), classID));
}

void tStringResourceBase::_registerStringTable(long tableID, iStringTable* table) {
    if (table == nullptr) return;
    tTableKeyIndex* index = tTableKeyIndex::build(*table);
    for (int i = 0; i < _tableCount; ++i) {
        if (_tables[i].tableID == tableID) {
            _memDelete(_tables[i].index);
            _tables[i].table = table;
            _tables[i].index = index;
            testControlSeams::tablesChanged(this, _tables, _tableCount);
            return;
        }
    }
    if (_tableCount == kTableCapacity) {
        _memDelete(index);
        return;
    }
    _tables[_tableCount++] = {tableID, table, index};
    testControlSeams::tablesChanged(this, _tables, _tableCount);
}

void tStringResourceBase::_unregisterStringTableFor(long tableID) {
    testControlSeams::tableWithdrawing(this, tableID);
    for (int i = 0; i < _tableCount; ++i) {
        if (_tables[i].tableID == tableID) {
            _memDelete(_tables[i].index);
            for (int j = i + 1; j < _tableCount; ++j) _tables[j - 1] = _tables[j];
            --_tableCount;
            _tables[_tableCount] = {0, nullptr, nullptr};
            testControlSeams::tablesChanged(this, _tables, _tableCount);
            return;
        }
    }
}

const iStringTable* tStringResourceBase::getRegisteredTable(long tableID) const {
    for (int i = 0; i < _tableCount; ++i)
        if (_tables[i].tableID == tableID) return _tables[i].table;
    return nullptr;
}

namespace {

// The text of `key` in the table registered under `tableID`, or null.
const char* findText(const tTableRegistration* tables, int count, long tableID, long key) {
    const tTableRegistration* registration = nullptr;
    for (int i = 0; i < count && registration == nullptr; ++i)
        if (tables[i].tableID == tableID) registration = &tables[i];
    if (registration == nullptr) return nullptr;
    if (registration->index != nullptr) {
        const tStringTableEntry* row = registration->index->find(key);
        return row != nullptr ? row->text : nullptr;
    }
    // No memory for an index at registration: answer by a scan instead.
    uint32_t rowCount = 0;
    const tStringTableEntry* rows = registration->table->getTable(&rowCount);
    // The first matching row answers, the same one the index would give for a repeated key.
    for (uint32_t i = 0; rows != nullptr && i < rowCount; ++i)
        if (rows[i].key == key) return rows[i].text;
    return nullptr;
}

// Appends `ascii` and folds a memory failure into the status.
bool appendText(const char* ascii, tStatus2& status, tWideString& text) {
    text.appendAscii(ascii);
    if (text.hasAllocationFailed()) {
        status.setCode(kQuelmStatusOutOfMemory, kComponent, kFile, __LINE__);
        return false;
    }
    return true;
}

}  // namespace

unsigned long tStringResourceBase::getString(long tableID, long key, tStatus2& status, tWideString& text) const {
    if (status.isFatal()) return 0;
    const char* found = findText(_tables, _tableCount, tableID, key);
    if (found == nullptr) return 0;
    // The result 1 says that the row was found; a memory failure while appending shows only in the
    // status and in the text's mark.
    appendText(found, status, text);
    return 1;
}

unsigned long tStringResourceBase::getString(long attributeID, long value, long form, tStatus2& status,
                                             tWideString& text) const {
    if (status.isFatal()) return 0;
    if (form == kEnumValueName) return _getEnumAttributeValue(attributeID, value, status, text);
    if (form != kPropertyAndEnumValue) return 0;
    const char* property = findText(_tables, _tableCount, kPropertyNameTableID, attributeID);
    const char* colon = findText(_tables, _tableCount, kReportFragmentTableID, kReportFragmentColon);
    if (property == nullptr || colon == nullptr) return 0;
    // The name is fetched into a string of its own, so that `text` is untouched when there is
    // none. Property "Width", colon ": " and name "Fixed" then give the entry "Width: Fixed".
    tWideString name;
    if (_getEnumAttributeValue(attributeID, value, status, name) == 0 || status.isFatal()) return 0;
    tWideString entry(property);
    entry.appendAscii(colon).append(name);
    text.append(entry);
    // Both strings are asked, so a failure while building the entry reaches the status even if
    // `text` carries no mark.
    if (text.hasAllocationFailed() || entry.hasAllocationFailed())
        status.setCode(kQuelmStatusOutOfMemory, kComponent, kFile, __LINE__);
    return 1;
}

void tStringResourceBase::addHeader(const tWideString& header, tStatus2& status, tWideString& report) const {
    if (status.isFatal()) return;
    const char* lineFeed = findText(_tables, _tableCount, kReportFragmentTableID, kReportFragmentLineFeed);
    tWideString line(header);
    // A header can do without the fragment table, whereas the two functions below answer 0 when a
    // fragment they need is missing.
    line.appendAscii(lineFeed != nullptr ? lineFeed : "\n");
    appendLine(line, header.hasAllocationFailed(), status, report);
}

unsigned long tStringResourceBase::addLabelledLine(long labelKey, const tWideString& value, tStatus2& status,
                                                   tWideString& report) const {
    if (status.isFatal()) return 0;
    const char* label = findText(_tables, _tableCount, kErrorPropertyLabelTableID, labelKey);
    const char* colon = findText(_tables, _tableCount, kReportFragmentTableID, kReportFragmentColon);
    const char* lineFeed = findText(_tables, _tableCount, kReportFragmentTableID, kReportFragmentLineFeed);
    if (label == nullptr || colon == nullptr || lineFeed == nullptr) return 0;
    tWideString line(label);
    line.appendAscii(colon).append(value).appendAscii(lineFeed);
    // The value's mark is handed over separately, so a line built from an incomplete value is left
    // out even if the line itself had memory enough.
    appendLine(line, value.hasAllocationFailed(), status, report);
    return 1;
}

unsigned long tStringResourceBase::addStatusCode(long code, tStatus2& status, tWideString& report) const {
    if (status.isFatal()) return 0;
    const char* label = findText(_tables, _tableCount, kReportFragmentTableID, kReportFragmentStatusCode);
    const char* lineFeed = findText(_tables, _tableCount, kReportFragmentTableID, kReportFragmentLineFeed);
    if (label == nullptr || lineFeed == nullptr) return 0;
    char digits[24];
    platformRuntime::format(digits, sizeof digits, "%ld", code);
    tWideString line(label);
    line.appendAscii(digits).appendAscii(lineFeed);
    appendLine(line, false, status, report);
    return 1;
}

unsigned long tStringResourceBase::isWendro() const { return 0; }

// Answering 0 makes the attribute form of getString answer 0 as well, until a derived resource
// overrides this.
unsigned long tStringResourceBase::_getEnumAttributeValue(long, long, tStatus2&, tWideString&) const { return 0; }

}  // namespace nZYNQUELM100
