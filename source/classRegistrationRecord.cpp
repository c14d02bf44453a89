// Storage of tCppEnglishStringPack::___myClassImplementation. The record is
// built in place when the library is loaded and destroyed in place at its
// final unload, never at static initialisation or process exit, so its
// symbol is defined here as raw static storage of the record's size under
// the member's own linkage name. This file must not see the class.
#include "zynkeshu/tObject.h"
#include "zynvexauExport.h"

#define ZYNVEXAU_STRINGIFY_(x) #x
#define ZYNVEXAU_STRINGIFY(x) ZYNVEXAU_STRINGIFY_(x)

extern "C" {
ZYNVEXAU_API alignas(nZYNKESH100::tClassImplementation) unsigned char
    zynvexauClassRecordStorage[sizeof(nZYNKESH100::tClassImplementation)] __asm__(
        ZYNVEXAU_STRINGIFY(__USER_LABEL_PREFIX__) "_ZN11nZYNVEXA10021tCppEnglishStringPack24___myClassImplementationE");
}
