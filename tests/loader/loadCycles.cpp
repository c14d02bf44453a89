// Loads and frees the string pack library many times in one process, as a
// plug-in host does, with nothing else holding its hosts, so that they load
// and unload with it. Each cycle asks the library for one answer, has the
// broker make and destroy one string pack, and checks
// that the hosts are gone after the free. The first free TLS index (on
// Windows) and the memory of the process must not grow with the cycles.
//
//   loadCycles FOLDER CYCLES    exit 0 when every cycle answered and nothing
//                               grew, 1 otherwise
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/sharedLibrary.h"

using support::closeLibrary;
using support::openLibrary;
typedef support::tLibrary tModule;
static void* symbol(tModule module, const char* name) { return support::librarySymbol(module, name); }
static std::string library(const std::string& folder, const char* name) { return support::libraryFile(folder, name); }

#if defined(_WIN32)
#include <psapi.h>
static bool isLoaded(const std::string&, const char* name) {
    return GetModuleHandleA((std::string(name) + ".dll").c_str()) != nullptr;
}
// The index the next TlsAlloc hands out: it rises when a slot is kept.
static long firstFreeTlsIndex() {
    DWORD index = TlsAlloc();
    if (index == TLS_OUT_OF_INDEXES) return -1;
    TlsFree(index);
    return static_cast<long>(index);
}
// Private bytes, which a leak in any DLL raises.
static unsigned long memoryKiB() {
    PROCESS_MEMORY_COUNTERS counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
    return static_cast<unsigned long>(counters.PagefileUsage / 1024);
}
static unsigned long workingSetKiB() {
    PROCESS_MEMORY_COUNTERS counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
    return static_cast<unsigned long>(counters.WorkingSetSize / 1024);
}
#else
static bool isLoaded(const std::string& folder, const char* name) {
    tModule module = dlopen(library(folder, name).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (module == nullptr) return false;
    dlclose(module);
    return true;
}
static long firstFreeTlsIndex() { return 0; }  // no such slots
// Resident pages, from the kernel's own count.
static unsigned long residentKiB() {
    unsigned long size = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) return 0;
    if (std::fscanf(statm, "%lu %lu", &size, &resident) != 2) resident = 0;
    std::fclose(statm);
    return resident * 4;
}
static unsigned long memoryKiB() { return residentKiB(); }
static unsigned long workingSetKiB() { return residentKiB(); }
#endif

namespace {

typedef const char* (*tEnumValueName)(int, int);
// The broker's createObject and destroyObject, taken by their exported
// names: a long& is a pointer to the caller, in either C++ ABI.
typedef void* (*tCreateObject)(const char*, long*);
typedef void (*tDestroyObject)(void*, long*);
const char* const kHosts[] = {"ZYNPLIXU", "zynvornu", "zynkeshu", "zynquelmu"};
#if defined(ZYNVEXAU_PLATFORM_ABI_NAMES)
const char kCreateObject[] = "?createObject@nZYNKESH100@@YAPAVtObject@1@PBDAAJ@Z";
const char kDestroyObject[] = "?destroyObject@nZYNKESH100@@YAXPAVtObject@1@AAJ@Z";
#else
const char kCreateObject[] = "_ZN11nZYNKESH10012createObjectEPKcRl";
const char kDestroyObject[] = "_ZN11nZYNKESH10013destroyObjectEPNS_7tObjectERl";
#endif

// A string pack made by the broker and destroyed again; true when both
// went as they should.
bool stringPackMadeAndDestroyed(const std::string& folder) {
    tModule broker = openLibrary(library(folder, "zynkeshu"));
    if (broker == nullptr) return false;
    auto create = reinterpret_cast<tCreateObject>(symbol(broker, kCreateObject));
    auto destroy = reinterpret_cast<tDestroyObject>(symbol(broker, kDestroyObject));
    long status = 0;
    void* object =
        create != nullptr && destroy != nullptr ? create("nZYNVEXA100::tCppEnglishStringPack", &status) : nullptr;
    if (object != nullptr) destroy(object, &status);
    closeLibrary(broker);
    return object != nullptr && status == 0;
}

// One load, one answer and one string pack, one free; false with a message
// when any step fails.
bool cycle(const std::string& folder, int n) {
    tModule pack = openLibrary(library(folder, "zynvexau"));
    if (pack == nullptr) {
        std::fprintf(stderr, "cycle %d: the library did not load\n", n);
        return false;
    }
    auto name = reinterpret_cast<tEnumValueName>(symbol(pack, "GetVexaEnumValueName"));
    const char* answer = name != nullptr ? name(4244, 10348) : nullptr;
    bool right = answer != nullptr && std::strcmp(answer, "AIVoltageUnitsVolts") == 0;
    bool made = stringPackMadeAndDestroyed(folder);
    closeLibrary(pack);
    if (!made) {
        std::fprintf(stderr, "cycle %d: no string pack made and destroyed through the broker\n", n);
        return false;
    }
    if (!right) {
        std::fprintf(stderr, "cycle %d: GetVexaEnumValueName(4244, 10348) gave %s\n", n, answer ? answer : "null");
        return false;
    }
    for (const char* host : kHosts) {
        if (isLoaded(folder, host)) {
            std::fprintf(stderr, "cycle %d: %s stayed loaded after the free\n", n, host);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: loadCycles FOLDER CYCLES\n");
        return 2;
    }
    std::string folder = argv[1];
    int cycles = std::atoi(argv[2]);
    // The first cycles settle the loader's and the C runtime's own tables.
    const int kWarmUp = 50;
    if (cycles <= kWarmUp) {
        std::fprintf(stderr, "loadCycles: more than %d cycles are needed\n", kWarmUp);
        return 2;
    }
    for (int n = 1; n <= kWarmUp; ++n)
        if (!cycle(folder, n)) return 1;
    long tlsBefore = firstFreeTlsIndex();
    unsigned long memoryBefore = memoryKiB(), workingSetBefore = workingSetKiB();
    for (int n = kWarmUp + 1; n <= cycles; ++n)
        if (!cycle(folder, n)) return 1;
    long tlsAfter = firstFreeTlsIndex();
    unsigned long memoryAfter = memoryKiB(), workingSetAfter = workingSetKiB();

    std::printf("%d cycles; first free TLS index %ld -> %ld; memory %lu -> %lu KiB; working set %lu -> %lu KiB\n",
                cycles, tlsBefore, tlsAfter, memoryBefore, memoryAfter, workingSetBefore, workingSetAfter);
    // A leak of one page per cycle would add thousands of KiB; the bound
    // leaves room for the allocator's and the loader's own slack.
    const unsigned long kSlackKiB = 1024;
    bool memoryFlat = memoryAfter <= memoryBefore + kSlackKiB && workingSetAfter <= workingSetBefore + kSlackKiB;
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps what it made for each library loaded, so its
    // builds show growth of their own; only the answers count there.
    memoryFlat = true;
#endif
    bool flat = tlsAfter == tlsBefore && memoryFlat;
    if (!flat) std::fprintf(stderr, "loadCycles: the process grew with the cycles\n");
    return flat ? 0 : 1;
}
