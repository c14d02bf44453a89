/* A process that ends while other threads work: worker threads make and
 * destroy string packs through the broker, ask the plain exports, come and
 * go, or only allocate from the C heap, and the main thread ends the
 * process once every worker is under way. The loader kills the workers
 * wherever they stand, inside a lock of the heap's too; the DLLs' detach
 * must then end, with the status given, without freeing, locking or
 * waiting. The control loads none of our DLLs: its threads, as many as
 * the layout's, only allocate, so that its hangs are the system's (wine's)
 * own.
 *
 *   exitDuringWorkFromC FOLDER LAYOUT ENDING
 *     LAYOUT  packs:   four threads make and destroy string packs
 *             packs+heap: the same and two threads that allocate all the time
 *             mixed+heap: two packs threads, a plain-exports thread, threads
 *                      that come and go, and two allocating threads
 *             control4, control6: as many threads as packs, and as
 *                      packs+heap or mixed+heap, that only allocate; no DLL of
 *                      ours loaded
 *     ENDING  exit: ExitProcess; return: a return from main
 *   exit status 7 when all went as it should, 2 when a worker's request
 *   failed, 1 for a bad command line or a DLL that did not load */
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define END_STATUS 7
#define ROUNDS_BEFORE_END 100
#define MOST_WORKERS 8

typedef void*(__cdecl* tCreateObject)(const char* name, long* status);
typedef void(__cdecl* tDestroyObject)(void* object, long* status);
typedef const char*(__cdecl* tValueName)(int attribute, int value);

static tCreateObject createObject;
static tDestroyObject destroyObject;
static tValueName valueName;
static volatile LONG rounds[MOST_WORKERS];
static volatile LONG requestFailed;

static DWORD WINAPI makePacks(void* slot) {
    for (;;) {
        long status = 0;
        void* pack = createObject("nZYNVEXA100::tCppEnglishStringPack", &status);
        if (pack == NULL || status < 0) InterlockedExchange(&requestFailed, 1);
        destroyObject(pack, &status);
        InterlockedIncrement((volatile LONG*)slot);
    }
    return 0; /* never: the process ends around the loop */
}

static DWORD WINAPI askExports(void* slot) {
    for (;;) {
        const char* name = valueName(4244, 10348);
        if (name == NULL || strcmp(name, "AIVoltageUnitsVolts") != 0) InterlockedExchange(&requestFailed, 1);
        InterlockedIncrement((volatile LONG*)slot);
    }
    return 0; /* never: the process ends around the loop */
}

static DWORD WINAPI allocate(void* slot) {
    for (;;) {
        void* blocks[8];
        int i;
        for (i = 0; i < 8; ++i) blocks[i] = malloc((size_t)(16 + 24 * i));
        for (i = 0; i < 8; ++i) free(blocks[i]);
        InterlockedIncrement((volatile LONG*)slot);
    }
    return 0; /* never: the process ends around the loop */
}

static DWORD WINAPI briefly(void* unused) {
    (void)unused;
    long status = 0;
    void* pack = createObject("nZYNVEXA100::tCppEnglishStringPack", &status);
    destroyObject(pack, &status);
    return 0;
}

/* Threads that come and go: each makes one string pack and ends. */
static DWORD WINAPI comeAndGo(void* slot) {
    for (;;) {
        HANDLE thread = CreateThread(NULL, 0, briefly, NULL, 0, NULL);
        if (thread != NULL) {
            WaitForSingleObject(thread, INFINITE);
            CloseHandle(thread);
        }
        InterlockedIncrement((volatile LONG*)slot);
    }
    return 0; /* never: the process ends around the loop */
}

int main(int argc, char** argv) {
    LPTHREAD_START_ROUTINE workers[MOST_WORKERS];
    int count = 0, i;
    if (argc != 4) return 1;
    const char* layout = argv[2];
    int exitProcess = strcmp(argv[3], "exit") == 0;
    if (!exitProcess && strcmp(argv[3], "return") != 0) return 1;
    if (strncmp(layout, "control", 7) != 0) {
        char path[MAX_PATH];
        snprintf(path, sizeof path, "%s\\zynvexau.dll", argv[1]);
        HMODULE pack = LoadLibraryExA(path, NULL, LOAD_WITH_ALTERED_SEARCH_PATH);
        HMODULE broker = GetModuleHandleA("zynkeshu.dll");
        if (pack == NULL || broker == NULL) return 1;
        createObject =
            (tCreateObject)(void*)GetProcAddress(broker, "?createObject@nZYNKESH100@@YAPAVtObject@1@PBDAAJ@Z");
        destroyObject =
            (tDestroyObject)(void*)GetProcAddress(broker, "?destroyObject@nZYNKESH100@@YAXPAVtObject@1@AAJ@Z");
        valueName = (tValueName)(void*)GetProcAddress(pack, "GetVexaEnumValueName");
        if (createObject == NULL || destroyObject == NULL || valueName == NULL) return 1;
    }
    if (strcmp(layout, "packs") == 0 || strcmp(layout, "packs+heap") == 0) {
        for (i = 0; i < 4; ++i) workers[count++] = makePacks;
        if (strcmp(layout, "packs+heap") == 0) workers[count++] = allocate, workers[count++] = allocate;
    } else if (strcmp(layout, "mixed+heap") == 0) {
        workers[count++] = makePacks;
        workers[count++] = makePacks;
        workers[count++] = askExports;
        workers[count++] = comeAndGo;
        workers[count++] = allocate;
        workers[count++] = allocate;
    } else if (strcmp(layout, "control4") == 0 || strcmp(layout, "control6") == 0) {
        while (count < layout[7] - '0') workers[count++] = allocate;
    } else {
        return 1;
    }
    for (i = 0; i < count; ++i) {
        HANDLE thread = CreateThread(NULL, 0, workers[i], (void*)&rounds[i], 0, NULL);
        if (thread == NULL) return 1;
        CloseHandle(thread);
    }
    /* Every worker well into its loop, so that the end falls inside its work. */
    for (i = 0; i < count; ++i)
        while (rounds[i] < ROUNDS_BEFORE_END) Sleep(0);
    int status = requestFailed != 0 ? 2 : END_STATUS;
    if (exitProcess) ExitProcess((UINT)status);
    return status;
}
