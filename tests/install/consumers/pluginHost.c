/* A plug-in host: loads the installed zynvexau.dll by its full path from a
 * folder of its own, with the flags named on the command line, and asks it
 * for one name through GetProcAddress.
 *
 *   pluginHost DLL-PATH none|altered|dll-load-dir
 *   prints "loaded: <name>" or "not loaded: error <n>" */
#include <windows.h>

#include <stdio.h>
#include <string.h>

typedef const char*(__cdecl* tEnumValueName)(int attribute, int value);

int wmain(int argc, wchar_t** argv) {
    DWORD flags = 0;
    if (argc != 3) return 2;
    if (wcscmp(argv[2], L"altered") == 0)
        flags = LOAD_WITH_ALTERED_SEARCH_PATH;
    else if (wcscmp(argv[2], L"dll-load-dir") == 0)
        flags = LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS;
    else if (wcscmp(argv[2], L"none") != 0)
        return 2;
    HMODULE library = LoadLibraryExW(argv[1], NULL, flags);
    if (library == NULL) {
        printf("not loaded: error %lu\n", (unsigned long)GetLastError());
        return 0;
    }
    tEnumValueName name = (tEnumValueName)(void*)GetProcAddress(library, "GetVexaEnumValueName");
    const char* text = name != NULL ? name(4244, 10348) : NULL;
    printf("loaded: %s\n", text != NULL ? text : "(no answer)");
    FreeLibrary(library);
    return 0;
}
