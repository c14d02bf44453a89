// Functions that answer at once: what a call into another library costs
// before any lookup.
#include "peers.h"

const char* peerFloorValueName(int32_t, int32_t) { return nullptr; }
int32_t peerFloorTypeID(const char*) { return 0; }
