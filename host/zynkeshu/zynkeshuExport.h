/*
 * Exports the broker's interface while ZYNKESHU_BUILDING is defined, and imports it otherwise.
 */
#ifndef ZYNKESHU_EXPORT_H
#define ZYNKESHU_EXPORT_H

#include <ZYNPLIXU/zynExport.h>

#if defined(ZYNKESHU_BUILDING)
#define ZYNKESHU_API ZYN_DLL_EXPORT
#else
#define ZYNKESHU_API ZYN_DLL_IMPORT
#endif

#endif
