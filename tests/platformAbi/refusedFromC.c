/* The string pack's load beside a host it refuses, in the platform's C++
 * ABI: the broker is loaded from FOLDER first, then zynvexau.dll, whose
 * DllMain must refuse (LoadLibrary fails); the broker then cannot make a
 * string pack (status -50351), since the refused load withdrew its class.
 * With the hosts in range the load is accepted and the broker makes one.
 *
 *   refusedFromC FOLDER     prints "load: accepted|refused", "create: yes|no (STATUS)" */
#include <windows.h>

#include <stdio.h>

typedef void*(__cdecl* tCreateObject)(const char* name, long* status);
typedef void(__cdecl* tDestroyObject)(void* object, long* status);

int main(int argc, char** argv) {
    char path[MAX_PATH];
    if (argc != 2) return 2;
    snprintf(path, sizeof path, "%s\\zynkeshu.dll", argv[1]);
    HMODULE broker = LoadLibraryExA(path, NULL, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (broker == NULL) {
        printf("the broker does not load: error %lu\n", (unsigned long)GetLastError());
        return 1;
    }
    tCreateObject create =
        (tCreateObject)(void*)GetProcAddress(broker, "?createObject@nZYNKESH100@@YAPAVtObject@1@PBDAAJ@Z");
    tDestroyObject destroy =
        (tDestroyObject)(void*)GetProcAddress(broker, "?destroyObject@nZYNKESH100@@YAXPAVtObject@1@AAJ@Z");
    if (create == NULL || destroy == NULL) return 1;

    snprintf(path, sizeof path, "%s\\zynvexau.dll", argv[1]);
    HMODULE pack = LoadLibraryExA(path, NULL, LOAD_WITH_ALTERED_SEARCH_PATH);
    printf("load: %s\n", pack != NULL ? "accepted" : "refused");
    fflush(stdout);
    long status = 0;
    void* object = create("nZYNVEXA100::tCppEnglishStringPack", &status);
    printf("create: %s (%ld)\n", object != NULL ? "yes" : "no", status);
    if (object != NULL) {
        status = 0;
        destroy(object, &status);
    }
    if (pack != NULL) FreeLibrary(pack);
    FreeLibrary(broker);
    return 0;
}
