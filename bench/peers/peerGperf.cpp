// The type names through the perfect hash that gperf made from them.
#include "peers.h"

#include <cstring>

#include "gperfTypeNames.inc"

int32_t peerGperfTypeID(const char* enumTypeName) {
    if (enumTypeName == nullptr) return 0;
    const tGperfTypeName* found = tGperfTypeNames::find(enumTypeName, std::strlen(enumTypeName));
    return found != nullptr ? found->attributeID : 0;
}
