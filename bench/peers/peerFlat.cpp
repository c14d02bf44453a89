// absl::flat_hash_map keyed by attribute and value, and by type name.
#include "peerMaps.h"
#include "peers.h"

#include <absl/container/flat_hash_map.h>

namespace {

// Built when the library is loaded, after the library it reads.
const peer::tMaps<absl::flat_hash_map> maps;

}  // namespace

const char* peerFlatValueName(int32_t attributeID, int32_t value) { return maps.valueName(attributeID, value); }

int32_t peerFlatTypeID(const char* enumTypeName) { return maps.typeID(enumTypeName); }
