// Version of the object broker and its range test.
#ifndef ZYNKESHU_VERSION_H
#define ZYNKESHU_VERSION_H

#include <zynkeshu/zynkeshuExport.h>
#include <ZYNPLIXU/tSSVersion.h>

namespace nZYNKESH100 {

ZYNKESHU_API tSSVersion getCurrentVersion(long& status);
ZYNKESHU_API tSSVersion getOldestCompatibleVersion(long& status);
ZYNKESHU_API void compareVersion(const tSSVersion& upper, const tSSVersion& lower, long& status, const char* component);

}  // namespace nZYNKESH100

#endif
