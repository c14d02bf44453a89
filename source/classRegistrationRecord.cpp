// Storage of tCppEnglishStringPack::___myClassImplementation. The record is
// built in place when the library is loaded and destroyed in place at its
// final unload, never at static initialisation or process exit, so its
// symbol is defined here as raw static storage of the record's size. A C
// name equal to the member's linkage name gives it that very symbol on both
// targets. This file must not see the class.
#include <zynkeshu/tObject.h>
#include <zynvexau/zynvexauExport.h>

extern "C" {
ZYNVEXAU_API alignas(nZYNKESH100::tClassImplementation) unsigned char
    _ZN11nZYNVEXA10021tCppEnglishStringPack24___myClassImplementationE[sizeof(nZYNKESH100::tClassImplementation)];
}
