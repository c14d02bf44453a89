// Loads and frees the string pack library many times in one process, as a
// plug-in host does, with nothing else holding its hosts, so that they load
// and unload with it. Each cycle creates a string pack through the broker,
// asks the library for one answer, destroys the pack and checks that the
// hosts are gone after the free. The first free TLS index (on Windows), the
// handles (open descriptors on Linux) and the private bytes of the process
// must not grow with the cycles.
//
//   loadCycles FOLDER CYCLES    exit 0 when every cycle answered and nothing
//                               grew, 1 otherwise
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/brokerExports.h"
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
// The process's open handles, found by asking for each handle value's
// flags: what the system counts itself need not be kept under wine.
static long handleCount() {
    long count = 0;
    DWORD flags = 0;
    for (uintptr_t value = 4; value < 0x10000; value += 4)
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++count;
    return count;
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
#include <dirent.h>
static bool isLoaded(const std::string& folder, const char* name) {
    tModule module = dlopen(library(folder, name).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (module == nullptr) return false;
    dlclose(module);
    return true;
}
static long firstFreeTlsIndex() { return 0; }  // no such slots
// The open file descriptors, the folder's own among them.
static long handleCount() {
    DIR* folder = opendir("/proc/self/fd");
    if (folder == nullptr) return -1;
    long count = 0;
    while (const dirent* entry = readdir(folder))
        if (entry->d_name[0] != '.') ++count;
    closedir(folder);
    return count;
}
// A field of /proc/self/status in KiB ("RssAnon:" is the private memory
// resident, "VmRSS:" all of it).
static unsigned long statusKiB(const char* field) {
    unsigned long value = 0;
    FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return 0;
    char line[256];
    const size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status) != nullptr)
        if (std::strncmp(line, field, length) == 0) value = std::strtoul(line + length, nullptr, 10);
    std::fclose(status);
    return value;
}
static unsigned long memoryKiB() { return statusKiB("RssAnon:"); }
static unsigned long workingSetKiB() { return statusKiB("VmRSS:"); }
#endif

namespace {

typedef const char* (*tEnumValueName)(int, int);
const char* const kHosts[] = {"ZYNPLIXU", "zynvornu", "zynkeshu", "zynquelmu"};

// A string pack made through the broker and destroyed again; false with a
// message when either fails.
bool makeStringPack(const std::string& folder, int n) {
    tModule broker = openLibrary(library(folder, "zynkeshu"));  // the one the string pack loaded
    auto create = reinterpret_cast<support::tCreateObject>(symbol(broker, support::kCreateObjectExport));
    auto destroy = reinterpret_cast<support::tDestroyObject>(symbol(broker, support::kDestroyObjectExport));
    long created = 0, destroyed = 0;
    support::tBrokerObject* object = create != nullptr ? create(support::kStringPackClassName, created) : nullptr;
    if (object != nullptr) destroy(object, destroyed);
    if (broker != nullptr) closeLibrary(broker);
    if (object == nullptr || created != 0 || destroyed != 0) {
        std::fprintf(stderr, "cycle %d: no string pack made and destroyed (status %ld, %ld)\n", n, created, destroyed);
        return false;
    }
    return true;
}

// One load, one string pack, one answer, one free; false with a message
// when any step fails.
bool cycle(const std::string& folder, int n) {
    tModule pack = openLibrary(library(folder, "zynvexau"));
    if (pack == nullptr) {
        std::fprintf(stderr, "cycle %d: the library did not load\n", n);
        return false;
    }
    const bool made = makeStringPack(folder, n);
    auto name = reinterpret_cast<tEnumValueName>(symbol(pack, "GetVexaEnumValueName"));
    const char* answer = name != nullptr ? name(4244, 10348) : nullptr;
    bool right = answer != nullptr && std::strcmp(answer, "AIVoltageUnitsVolts") == 0;
    closeLibrary(pack);
    if (!made) return false;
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
    long tlsBefore = firstFreeTlsIndex(), handlesBefore = handleCount();
    unsigned long memoryBefore = memoryKiB(), workingSetBefore = workingSetKiB();
    for (int n = kWarmUp + 1; n <= cycles; ++n)
        if (!cycle(folder, n)) return 1;
    long tlsAfter = firstFreeTlsIndex(), handlesAfter = handleCount();
    unsigned long memoryAfter = memoryKiB(), workingSetAfter = workingSetKiB();

    std::printf(
        "%d cycles; first free TLS index %ld -> %ld; handles %ld -> %ld; private memory %lu -> %lu KiB;"
        " working set %lu -> %lu KiB\n",
        cycles, tlsBefore, tlsAfter, handlesBefore, handlesAfter, memoryBefore, memoryAfter, workingSetBefore,
        workingSetAfter);
    // A handle kept per cycle would add thousands; the bound leaves room for
    // one the system opens late for itself.
    const long kSlackHandles = 8;
    const bool handlesFlat = handlesBefore > 0 && handlesAfter <= handlesBefore + kSlackHandles;
    // A leak of 1 KiB per cycle would add thousands of KiB; the bound
    // leaves room for the allocator's and the loader's own slack.
    const unsigned long kSlackKiB = 1024;
    bool memoryFlat = memoryAfter <= memoryBefore + kSlackKiB && workingSetAfter <= workingSetBefore + kSlackKiB;
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps what it made for each library loaded, so its
    // builds show growth of their own; only the answers count there.
    memoryFlat = true;
#endif
    bool flat = tlsAfter == tlsBefore && handlesFlat && memoryFlat;
    if (!flat) std::fprintf(stderr, "loadCycles: the process grew with the cycles\n");
    return flat ? 0 : 1;
}
