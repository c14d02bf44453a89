// The two maps of a hash-map contender, one map type for both: by attribute
// and value to the value's name, and by type name to the attribute.
#ifndef ZYNVEXAU_BENCH_PEERMAPS_H
#define ZYNVEXAU_BENCH_PEERMAPS_H

#include "peerRows.h"

#include <cstdint>
#include <string_view>

namespace peer {

template <template <class...> class tMap>
class tMaps {
public:
    tMaps() {
        eachValueRow([this](int32_t a, int32_t v, const char* name) { _names.emplace(packedKey(a, v), name); });
        eachTypeName([this](const char* name, int32_t a) { _ids.emplace(name, a); });
    }

    const char* valueName(int32_t attributeID, int32_t value) const {
        auto found = _names.find(packedKey(attributeID, value));
        return found != _names.end() ? found->second : nullptr;
    }

    int32_t typeID(const char* enumTypeName) const {
        if (enumTypeName == nullptr) return 0;
        auto found = _ids.find(std::string_view(enumTypeName));
        return found != _ids.end() ? found->second : 0;
    }

private:
    tMap<std::uint64_t, const char*> _names;
    tMap<std::string_view, int32_t> _ids;
};

}  // namespace peer

#endif
