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

/* The plain C exports. Built in the platform's C++ ABI, the library exports
 * them through zynvexau.def alone: lld-link gives a function that also
 * carries a dllexport mark the next free ordinal instead of the .def's. */
#if defined(ZYNVEXAU_BUILDING) && defined(_MSC_VER)
#define ZYNVEXAU_C_API
#else
#define ZYNVEXAU_C_API ZYNVEXAU_API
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
