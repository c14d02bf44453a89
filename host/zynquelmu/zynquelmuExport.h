/*
 * Marks declarations for export while ZYNQUELMU_BUILDING is defined, otherwise for import.
 */
#ifndef ZYNQUELMU_EXPORT_H
#define ZYNQUELMU_EXPORT_H

#include <ZYNPLIXU/zynExport.h>

#if defined(ZYNQUELMU_BUILDING)
#define ZYNQUELMU_API ZYN_DLL_EXPORT
#else
#define ZYNQUELMU_API ZYN_DLL_IMPORT
#endif

#endif
