/* A plug-in host: loads the installed zynvexau.dll by its full path from a
 * folder of its own, with the flags named on the command line, and asks it
 * for one name through GetProcAddress. With a module named last, it also
 * says from which folder that host was loaded (the folder's last part).
 *
 *   pluginHost DLL-PATH none|altered|dll-load-dir [MODULE]
 *   prints "loaded: <name>" (then "; MODULE from <folder>") or
 *   "not loaded: error <n>" */
#include <windows.h>

#include <stdio.h>
#include <string.h>

typedef const char*(__cdecl* tEnumValueName)(int attribute, int value);

int wmain(int argc, wchar_t** argv) {
    DWORD flags = 0;
    if (argc != 3 && argc != 4) return 2;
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
    printf("loaded: %s", text != NULL ? text : "(no answer)");
    if (argc == 4) {
        wchar_t path[MAX_PATH] = L"";
        HMODULE module = GetModuleHandleW(argv[3]);
        if (module != NULL) GetModuleFileNameW(module, path, MAX_PATH);
        wchar_t* end = wcsrchr(path, L'\\');
        if (end != NULL) *end = L'\0';
        wchar_t* folder = wcsrchr(path, L'\\');
        printf("; %ls from %ls", argv[3], folder != NULL ? folder + 1 : L"(nowhere)");
    }
    printf("\n");
    FreeLibrary(library);
    return 0;
}
