// The hosts' own request, with no table object (peerRequests.h).
#include "peerRequests.h"

#include <zynvexau/enumLookup.h>

#include <ZYNPLIXU/memory.h>

namespace {

using nZYNQUELM100::tStatus2;
using nZYNQUELM100::tWideString;

// With `kBlock`, a block of a table object's size is taken from the host
// allocator and given back, as the string pack does for its table object.
template <bool kBlock>
struct tWithoutTable final : nZYNQUELM100::tStringResourceBase {
    const nZYNKESH100::tClass getClass(long& status) const override { return getTObjectClass(status); }
    nZYNKESH100::tObject& ___KESHGetTObject() override { return *this; }
    unsigned long doesAttributeHaveEnumeratedValues(long) const override { return 1; }

protected:
    unsigned long _getEnumAttributeValue(long attributeID, long value, tStatus2&, tWideString& text) const override {
        void* block = nullptr;
        if (kBlock) {
            block = _memNewUsingCRT(sizeof(nZYNQUELM100::tStringTableBase), 0, nullptr);
            if (block == nullptr) return 0;
        }
        const char* found = GetVexaEnumValueName(static_cast<int32_t>(attributeID), static_cast<int32_t>(value));
        unsigned long result = 0;
        if (found != nullptr && *found != '\0') {
            const tWideString name(found);
            text.append(name);
            result = 1;
        }
        if (kBlock) _memDelete(block);
        return result;
    }
};

}  // namespace

const nZYNQUELM100::iStringResource& peerHostWithoutTable() {
    static const tWithoutTable<false> resource;
    return resource;
}

const nZYNQUELM100::iStringResource& peerHostWithBlock() {
    static const tWithoutTable<true> resource;
    return resource;
}
