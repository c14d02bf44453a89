// Storage of tCppEnglishStringPack::___myClassImplementation. The record is
// built in place when the library is loaded and destroyed in place at its
// final unload, never at static initialisation or process exit, so its
// symbol is defined here as raw static storage of the record's size. A C
// name equal to the member's linkage name gives it that very symbol on both
// targets. This file must not see the class.
//
// Until the record is built, its first word holds the storage's own
// address: a program linked without position-independent data (a copy
// relocation) holds a copy of these bytes made before the library's load
// code runs, and that word tells the library the copy is of its own record
// (classRegistration.cpp).

#include <zynkeshu/tObject.h>
#include <zynvexau/zynvexauExport.h>

namespace nZYNVEXA100 {
struct alignas(nZYNKESH100::tClassImplementation) tClassRecordStorage {
    const void* origin;
    unsigned char rest[sizeof(nZYNKESH100::tClassImplementation) - sizeof(const void*)];
};
static_assert(sizeof(tClassRecordStorage) == sizeof(nZYNKESH100::tClassImplementation), "the record's size");
}  // namespace nZYNVEXA100

#if defined(_MSC_VER)
// The platform's C++ ABI decorates the member's name with '?' and '@',
// which no C name holds: the storage takes it as its assembler name.
extern "C" {
ZYNVEXAU_API extern nZYNVEXA100::tClassRecordStorage classRecordStorage __asm__(
    "?___myClassImplementation@tCppEnglishStringPack@nZYNVEXA100@@2VtClassImplementation@nZYNKESH100@@B");
nZYNVEXA100::tClassRecordStorage classRecordStorage = {&classRecordStorage, {}};
}
#else
extern "C" {
ZYNVEXAU_API nZYNVEXA100::tClassRecordStorage _ZN11nZYNVEXA10021tCppEnglishStringPack24___myClassImplementationE = {
    &_ZN11nZYNVEXA10021tCppEnglishStringPack24___myClassImplementationE, {}};
}
#endif
