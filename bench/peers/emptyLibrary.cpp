// An empty library of the string pack's shape, for the start-up benchmark:
// the hosts as its dependencies and the export the benchmark asks, which
// answers at once.
#include "peers.h"

PEER_API const char* GetVexaEnumValueName(int32_t, int32_t) { return ""; }
