// The Windows loader's entry point; a 0 result makes LoadLibrary fail.
// Declared here rather than through windows.h, which does not compile in
// every mode the library is built in (clang for the msvc target).
#include "source/internal/libraryEntry.h"

extern "C" int __stdcall DllMain(void*, unsigned long reason, void*) {
    return nZYNVEXA100::libraryEntryPoint(static_cast<uint32_t>(reason)) != 0 ? 1 : 0;
}
