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

/* The calling convention of the plain C exports: the C default, written out
 * on 32-bit Windows so that callers built with another default still agree. */
#ifndef ZYNVEXAU_CALL
#if defined(_WIN32) && !defined(_WIN64)
#define ZYNVEXAU_CALL __cdecl
#else
#define ZYNVEXAU_CALL
#endif
#endif

#endif
