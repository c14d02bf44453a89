// Version of the status library and its range test (ZYNPLIXU/componentVersion.h).
#ifndef ZYNVORNU_VERSION_H
#define ZYNVORNU_VERSION_H

#include <zynvornu/zynvornuExport.h>
#include <ZYNPLIXU/componentVersion.h>

namespace nZYNVORN100 {

ZYN_COMPONENT_VERSION_FUNCTIONS(ZYNVORNU_API)

}  // namespace nZYNVORN100

#endif
