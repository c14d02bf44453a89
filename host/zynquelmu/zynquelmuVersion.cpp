#include <zynquelmu/zynquelmuVersion.h>
#include "host/internal/hostVersionCheck.h"

#ifndef ZYNQUELMU_VERSION
#define ZYNQUELMU_VERSION 0x0100C000u  // 1.0.0f0
#endif

namespace nZYNQUELM100 {

ZYN_HOST_VERSION_FUNCTIONS("zynquelmu", ZYNQUELMU_VERSION)

}  // namespace nZYNQUELM100
