#include <zynkeshu/zynkeshuVersion.h>
#include "host/internal/hostVersionCheck.h"

#ifndef ZYNKESHU_VERSION
#define ZYNKESHU_VERSION 0x01018005u  // 1.0.1b5
#endif

namespace nZYNKESH100 {

ZYN_HOST_VERSION_FUNCTIONS("zynkeshu", ZYNKESHU_VERSION)

}  // namespace nZYNKESH100
