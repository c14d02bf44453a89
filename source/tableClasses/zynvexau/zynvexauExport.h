#ifndef ZYNVEXAU_EXPORT_H
#define ZYNVEXAU_EXPORT_H

#include <ZYNPLIXU/zynExport.h>

#if defined(ZYNVEXAU_STATIC)
#define ZYNVEXAU_API
#elif defined(ZYNVEXAU_BUILDING) && !defined(_WIN32)
/* Protected: every loaded copy of the library binds its own references to
 * its own exports (class record, class ID, functions), so that a second copy
 * in the process cannot build its record on top of the first one's. */
#define ZYNVEXAU_API __attribute__((visibility("protected")))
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

/* On the exported data of a class, in its declaration. A program linked with
 * an ELF build reads that data through its global offset table: a copy
 * relocation would give the program an address of its own, apart from the
 * protected one the library uses. A weak declaration is the portable way to
 * ask the compiler for that indirection. Included by C headers: C89
 * comments. */
#if !defined(ZYNVEXAU_STATIC) && !defined(ZYNVEXAU_BUILDING) && !defined(_WIN32)
#define ZYNVEXAU_DATA __attribute__((weak))
#else
#define ZYNVEXAU_DATA
#endif

#endif
