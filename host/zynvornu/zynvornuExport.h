/*
 * Marks declarations for export while ZYNVORNU_BUILDING is defined, otherwise for import.
 */
#ifndef ZYNVORNU_EXPORT_H
#define ZYNVORNU_EXPORT_H

#include <ZYNPLIXU/zynExport.h>

#if defined(ZYNVORNU_BUILDING)
#define ZYNVORNU_API ZYN_DLL_EXPORT
#else
#define ZYNVORNU_API ZYN_DLL_IMPORT
#endif

#endif
