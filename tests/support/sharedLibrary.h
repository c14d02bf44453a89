// A library loaded by name at run time, one form for both targets: its file
// in a folder, loading it with what it needs found beside it first, its
// exports by name, and the exports of the string pack library the program
// already has. For the tests and probes that load libraries themselves.
#ifndef ZYNVEXAU_TESTS_SHAREDLIBRARY_H
#define ZYNVEXAU_TESTS_SHAREDLIBRARY_H

#include <string>

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace support {

#if defined(_WIN32)
typedef HMODULE tLibrary;

// The file of library `name` ("zynvexau") in `folder`.
inline std::string libraryFile(const std::string& folder, const char* name) { return folder + "\\" + name + ".dll"; }
// The library at `path`, the libraries it needs looked for in its folder
// first; null when it cannot be loaded.
inline tLibrary openLibrary(const std::string& path) {
    return LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}
inline void* librarySymbol(tLibrary library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(library, name));
}
inline void closeLibrary(tLibrary library) { FreeLibrary(library); }
// What a caller that binds by name at run time finds under `name` in the
// string pack library the program is linked with.
inline void* loadedExport(const char* name) {
    HMODULE library = GetModuleHandleA("zynvexau.dll");
    return library != nullptr ? reinterpret_cast<void*>(GetProcAddress(library, name)) : nullptr;
}
#else
typedef void* tLibrary;

inline std::string libraryFile(const std::string& folder, const char* name) { return folder + "/lib" + name + ".so"; }
inline tLibrary openLibrary(const std::string& path) { return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); }
inline void* librarySymbol(tLibrary library, const char* name) { return dlsym(library, name); }
inline void closeLibrary(tLibrary library) { dlclose(library); }
inline void* loadedExport(const char* name) { return dlsym(RTLD_DEFAULT, name); }
#endif

}  // namespace support

#endif
