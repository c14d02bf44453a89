// Functions that answer at once: what a call into another library costs
// before any lookup.
#include "peers.h"

#include <cstring>

const char* peerFloorValueName(int32_t, int32_t) { return nullptr; }
int32_t peerFloorTypeID(const char*) { return 0; }
int32_t peerFloorStrlenTypeID(const char* enumTypeName) {
    return enumTypeName != nullptr ? static_cast<int32_t>(std::strlen(enumTypeName)) : 0;
}
