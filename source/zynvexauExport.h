/*
 * Selects the export macro: empty for static use, export while building, import otherwise.
 */
#ifndef ZYNVEXAU_EXPORT_H
#define ZYNVEXAU_EXPORT_H

#include <ZYNPLIXU/zynExport.h>

#if defined(ZYNVEXAU_STATIC)
#define ZYNVEXAU_API
#elif defined(ZYNVEXAU_BUILDING)
#define ZYNVEXAU_API ZYN_DLL_EXPORT
#else
#define ZYNVEXAU_API ZYN_DLL_IMPORT
#endif

#endif
