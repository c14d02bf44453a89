// absl::flat_hash_map keyed by attribute and value, and by type name.
#include "peerRows.h"
#include "peers.h"

#include <absl/container/flat_hash_map.h>

#include <string_view>

namespace {

struct tMaps {
    absl::flat_hash_map<std::uint64_t, const char*> names;
    absl::flat_hash_map<std::string_view, int32_t> ids;
    tMaps() {
        peer::eachValueRow(
            [this](int32_t a, int32_t v, const char* name) { names.emplace(peer::packedKey(a, v), name); });
        peer::eachTypeName([this](const char* name, int32_t a) { ids.emplace(name, a); });
    }
};

// Built when the library is loaded, after the library it reads.
const tMaps maps;

}  // namespace

const char* peerFlatValueName(int32_t attributeID, int32_t value) {
    auto found = maps.names.find(peer::packedKey(attributeID, value));
    return found != maps.names.end() ? found->second : nullptr;
}

int32_t peerFlatTypeID(const char* enumTypeName) {
    if (enumTypeName == nullptr) return 0;
    auto found = maps.ids.find(std::string_view(enumTypeName));
    return found != maps.ids.end() ? found->second : 0;
}
