// The floor of the framework request (peerRequests.h): every step the
// contract asks, but one table class for every attribute, its rows found by
// the attribute ID in an array. What the string pack's request costs above
// it is its choice of a class per attribute.
#include "peerRequests.h"
#include "peerRows.h"

#include <ZYNPLIXU/memory.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using nZYNQUELM100::tStatus2;
using nZYNQUELM100::tStringTableBase;
using nZYNQUELM100::tStringTableEntry;
using nZYNQUELM100::tWideString;

struct tRows {
    const tStringTableEntry* first = nullptr;
    uint32_t count = 0;
};

// Every attribute's rows in one array, in the listing's stored order, and
// each attribute's run of them by its ID.
class tCatalogue {
public:
    tCatalogue() {
        std::vector<int32_t> attributes;
        peer::eachValueRow([this, &attributes](int32_t attribute, int32_t value, const char* name) {
            _entries.push_back({value, name});
            attributes.push_back(attribute);
        });
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (static_cast<std::size_t>(attributes[i]) >= _byID.size()) _byID.resize(attributes[i] + 1);
            tRows& rows = _byID[attributes[i]];
            if (rows.count == 0) rows.first = &_entries[i];
            ++rows.count;
        }
    }
    tRows rowsOf(long attributeID) const {
        if (attributeID < 0 || static_cast<unsigned long>(attributeID) >= _byID.size()) return {};
        return _byID[attributeID];
    }

private:
    std::vector<tStringTableEntry> _entries;
    std::vector<tRows> _byID;
};

// Built when this library is loaded, after the library whose listing it reads.
const tCatalogue catalogue;

// One class for every attribute: the rows are the object's own.
class tOneClassTable final : public tStringTableBase {
public:
    explicit tOneClassTable(tRows rows) : _rows(rows) { initializeStringTable(); }
    const tStringTableEntry* getTable(uint32_t* count) const override {
        *count = _rows.count;
        return _rows.first;
    }
    static void* operator new(std::size_t size) noexcept {
        return _memNewUsingCRT(static_cast<unsigned long>(size), 0, nullptr);
    }
    static void operator delete(void* block) noexcept { _memDelete(block); }

private:
    tRows _rows;
};

// Out of line, and the object's class hidden from the caller, as the
// library's factory hands out its objects: the request reaches getString
// and the destructor through the object's dispatch.
__attribute__((noinline)) tStringTableBase* createTable(long attributeID) {
    tRows rows = catalogue.rowsOf(attributeID);
    if (rows.count == 0) return nullptr;
    tStringTableBase* table = new tOneClassTable(rows);
    asm volatile("" : "+r"(table));
    return table;
}

struct tOneClassResource final : nZYNQUELM100::tStringResourceBase {
    const nZYNKESH100::tClass getClass(long& status) const override { return getTObjectClass(status); }
    nZYNKESH100::tObject& ___KESHGetTObject() override { return *this; }
    unsigned long doesAttributeHaveEnumeratedValues(long attributeID) const override {
        return catalogue.rowsOf(attributeID).count != 0;
    }

protected:
    unsigned long _getEnumAttributeValue(long attributeID, long value, tStatus2& status,
                                         tWideString& text) const override {
        if (status.isFatal()) return 0;
        tStringTableBase* table = createTable(attributeID);
        if (table == nullptr) return 0;
        tWideString name = table->getString(value);
        if (name.isEmpty()) {
            delete table;
            return 0;
        }
        text.append(name);
        if (text.hasAllocationFailed()) status.setCode(kPlixStatusOutOfMemory, "bench", "peerOneClass", __LINE__);
        delete table;
        return 1;
    }
};

}  // namespace

const nZYNQUELM100::iStringResource& peerOneClassTable() {
    static const tOneClassResource resource;
    return resource;
}
