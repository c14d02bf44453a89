// This library's version and the range test its callers use.
#ifndef ZYNVEXAU_VERSION_H
#define ZYNVEXAU_VERSION_H

#include <ZYNPLIXU/tSSVersion.h>
#include <zynvexau/zynvexauExport.h>

namespace nZYNVEXA100 {

// 0x0100C000, the current and oldest compatible version alike; the status is
// neither read nor written.
ZYNVEXAU_API tSSVersion getCurrentVersion(long& status);
ZYNVEXAU_API tSSVersion getOldestCompatibleVersion(long& status);

// Merges into `status` whether 0x0100C000 lies in [lower, upper], compared
// as unsigned numbers: -50000 for an empty range, -50253 when this library
// is newer than `upper`, -50252 when older than `lower`. Does nothing when
// the status already holds an error; prints a message when the merged
// status is one. `component` names the caller, or is null.
ZYNVEXAU_API void compareVersion(const tSSVersion& upper, const tSSVersion& lower, long& status, const char* component);

}  // namespace nZYNVEXA100

#endif
