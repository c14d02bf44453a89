#include <zynvornu/zynvornuVersion.h>
#include "host/internal/hostVersionCheck.h"

#ifndef ZYNVORNU_VERSION
#define ZYNVORNU_VERSION 0x0101C000u  // 1.0.1f0
#endif

namespace nZYNVORN100 {

ZYN_HOST_VERSION_FUNCTIONS("zynvornu", ZYNVORNU_VERSION)

}  // namespace nZYNVORN100
