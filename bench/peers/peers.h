// The contenders held against the library's lookups. Each lives in a shared
// library of its own and answers through exported C functions of the same
// shape as the library's, so that the benchmark calls every one of them the
// same way: through the dynamic linker's table, like any caller of a shared
// library. Each library builds its map when it is loaded, from the
// library's own listing exports, so that every contender knows the same
// rows.
#ifndef ZYNVEXAU_BENCH_PEERS_H
#define ZYNVEXAU_BENCH_PEERS_H

#include <stdint.h>

#define PEER_API extern "C" __attribute__((visibility("default")))

// Answer at once: the floor of a call into another library.
PEER_API const char* peerFloorValueName(int32_t attributeID, int32_t value);
PEER_API int32_t peerFloorTypeID(const char* enumTypeName);
// Measures the name with strlen and answers its length: the floor of any
// lookup that learns the name's length first.
PEER_API int32_t peerFloorStrlenTypeID(const char* enumTypeName);

// absl::flat_hash_map.
PEER_API const char* peerFlatValueName(int32_t attributeID, int32_t value);
PEER_API int32_t peerFlatTypeID(const char* enumTypeName);

// std::unordered_map.
PEER_API const char* peerUnorderedValueName(int32_t attributeID, int32_t value);
PEER_API int32_t peerUnorderedTypeID(const char* enumTypeName);

// A perfect hash made by gperf from the type names at build time.
PEER_API int32_t peerGperfTypeID(const char* enumTypeName);

#endif
