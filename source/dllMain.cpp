// The Windows loader's entry point; a 0 result makes LoadLibrary fail.
#include "source/internal/libraryEntry.h"

#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    return nZYNVEXA100::libraryEntryPoint(static_cast<uint32_t>(reason)) != 0 ? TRUE : FALSE;
}
