/* Two copies of the string pack in one process, as two plug-ins may each
 * carry one: the installed zynvexau.dll and a byte-identical copy in a
 * folder of its own, which finds the hosts already loaded. Each copy has
 * its own class ID; the
 * broker makes a string pack while either is loaded, and still after the
 * copy is freed, from the copy that stays.
 *
 *   twoCopiesFromC INSTALLED-DLL COPY-DLL    prints a tally, exit 0 when all held */
#include <windows.h>

#include <stdio.h>

typedef void*(__cdecl* tCreateObject)(const char* name, long* status);
typedef void(__cdecl* tDestroyObject)(void* object, long* status);
typedef const void*(__attribute__((thiscall)) * tConstCast)(const void* self, const unsigned long* classID);
typedef void (*tSlot)(void);

static const char kClassID[] = "?___classID@tCppEnglishStringPack@nZYNVEXA100@@2KB";
static int passed, failed;

static void check(int condition, const char* what) {
    if (condition)
        ++passed;
    else {
        ++failed;
        printf("FAIL %s\n", what);
    }
}

/* The class ID of the string pack the broker makes now, or null. */
static const void* madeClassOf(HMODULE broker, const unsigned long* id) {
    tCreateObject create =
        (tCreateObject)(void*)GetProcAddress(broker, "?createObject@nZYNKESH100@@YAPAVtObject@1@PBDAAJ@Z");
    tDestroyObject destroy =
        (tDestroyObject)(void*)GetProcAddress(broker, "?destroyObject@nZYNKESH100@@YAXPAVtObject@1@AAJ@Z");
    long status = 0;
    void* object = create("nZYNVEXA100::tCppEnglishStringPack", &status);
    if (object == NULL) return NULL;
    /* The const cast, the tObject part's first slot: non-null for the
     * class ID of the copy that made it. */
    const void* cast = ((tConstCast)(*(tSlot**)object)[0])(object, id);
    destroy(object, &status);
    return cast;
}

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    HMODULE first = LoadLibraryExA(argv[1], NULL, LOAD_WITH_ALTERED_SEARCH_PATH);
    HMODULE copy = LoadLibraryExA(argv[2], NULL, LOAD_WITH_ALTERED_SEARCH_PATH);
    check(first != NULL && copy != NULL && first != copy, "both copies load, each its own module");
    if (first == NULL || copy == NULL) return 1;
    HMODULE broker = GetModuleHandleA("zynkeshu.dll");
    const unsigned long* firstID = (const unsigned long*)(void*)GetProcAddress(first, kClassID);
    const unsigned long* copyID = (const unsigned long*)(void*)GetProcAddress(copy, kClassID);
    check(firstID != NULL && copyID != NULL && firstID != copyID, "each copy its own class ID");
    check(madeClassOf(broker, firstID) != NULL || madeClassOf(broker, copyID) != NULL,
          "the broker makes a string pack of one of the copies");
    FreeLibrary(copy);
    check(madeClassOf(broker, firstID) != NULL, "after the copy is freed, the first copy's string pack");
    FreeLibrary(first);
    printf("two copies: %d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
