/* Symbol visibility for the libraries of this family: each library defines
 * <NAME>_BUILDING while it is compiled, and <NAME>_STATIC when it is linked
 * into a program as an archive. Included by C headers too: C89 comments. */
#ifndef ZYN_EXPORT_H
#define ZYN_EXPORT_H

#if defined(_WIN32)
#define ZYN_DLL_EXPORT __declspec(dllexport)
#define ZYN_DLL_IMPORT __declspec(dllimport)
#else
#define ZYN_DLL_EXPORT __attribute__((visibility("default")))
#define ZYN_DLL_IMPORT __attribute__((visibility("default")))
#endif

#if defined(ZYNPLIXU_BUILDING)
#define ZYNPLIXU_API ZYN_DLL_EXPORT
#else
#define ZYNPLIXU_API ZYN_DLL_IMPORT
#endif

#endif
