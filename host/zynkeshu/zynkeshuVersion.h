// Version of the object broker and its range test (ZYNPLIXU/componentVersion.h).
#ifndef ZYNKESHU_VERSION_H
#define ZYNKESHU_VERSION_H

#include <zynkeshu/zynkeshuExport.h>
#include <ZYNPLIXU/componentVersion.h>

namespace nZYNKESH100 {

ZYN_COMPONENT_VERSION_FUNCTIONS(ZYNKESHU_API)

}  // namespace nZYNKESH100

#endif
