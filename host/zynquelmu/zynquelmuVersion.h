// Version of the string-resource framework and its range test (ZYNPLIXU/componentVersion.h).
#ifndef ZYNQUELMU_VERSION_H
#define ZYNQUELMU_VERSION_H

#include <zynquelmu/zynquelmuExport.h>
#include <ZYNPLIXU/componentVersion.h>

namespace nZYNQUELM100 {

ZYN_COMPONENT_VERSION_FUNCTIONS(ZYNQUELMU_API)

}  // namespace nZYNQUELM100

#endif
