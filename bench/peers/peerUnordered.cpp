// std::unordered_map keyed by attribute and value, and by type name.
#include "peerMaps.h"
#include "peers.h"

#include <unordered_map>

namespace {

// Built when the library is loaded, after the library it reads.
const peer::tMaps<std::unordered_map> maps;

}  // namespace

const char* peerUnorderedValueName(int32_t attributeID, int32_t value) { return maps.valueName(attributeID, value); }

int32_t peerUnorderedTypeID(const char* enumTypeName) { return maps.typeID(enumTypeName); }
