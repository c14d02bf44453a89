// Version of the status library and its range test.
#ifndef ZYNVORNU_VERSION_H
#define ZYNVORNU_VERSION_H

#include <zynvornu/zynvornuExport.h>
#include <ZYNPLIXU/tSSVersion.h>

namespace nZYNVORN100 {

ZYNVORNU_API tSSVersion getCurrentVersion(long& status);
ZYNVORNU_API tSSVersion getOldestCompatibleVersion(long& status);

// Merges into `status` whether this library's version lies in
// [lower, upper]: -50000 for an empty range, -50253 when the library is newer
// than `upper`, -50252 when it is older than `lower`. Does nothing when the
// status already holds an error; prints a message when the result is one.
ZYNVORNU_API void compareVersion(const tSSVersion& upper, const tSSVersion& lower, long& status, const char* component);

}  // namespace nZYNVORN100

#endif
