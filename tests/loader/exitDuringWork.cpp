// A process that ends while other threads are inside the object broker: the
// string pack is linked as a program links it, worker threads keep asking
// the broker, and the main thread ends the process once every worker is
// under way. The process must end with the status it was given, however the
// loader's killing of the workers falls, and never hang in the detach of
// the string pack or its hosts.
//
//   exitDuringWork LAYOUT ENDING
//     LAYOUT  lookups: four threads look the string pack's class up;
//             packs:   one thread creates and destroys string packs
//     ENDING  exit: ExitProcess; return: a return from main
//   exit status 7 when all went as it should, 2 when a worker's request
//   failed, 1 for a bad command line
#include <zynkeshu/tObject.h>
#include <zynvexau/enumLookup.h>

#include <windows.h>

#include <cstring>

namespace {

const char kClassName[] = "nZYNVEXA100::tCppEnglishStringPack";
const int kEndStatus = 7;
const long kRoundsBeforeEnd = 200;

volatile LONG roundsDone[4];
volatile LONG requestFailed = 0;

DWORD WINAPI lookUp(void* slot) {
    volatile LONG* rounds = static_cast<volatile LONG*>(slot);
    for (;;) {
        if (nZYNKESH100::findClass(kClassName) == nullptr) InterlockedExchange(&requestFailed, 1);
        InterlockedIncrement(rounds);
    }
}

DWORD WINAPI createAndDestroy(void* slot) {
    volatile LONG* rounds = static_cast<volatile LONG*>(slot);
    for (;;) {
        long status = 0;
        nZYNKESH100::tObject* pack = nZYNKESH100::createObject(kClassName, status);
        if (pack == nullptr || status < 0) InterlockedExchange(&requestFailed, 1);
        nZYNKESH100::destroyObject(pack, status);
        if (status < 0) InterlockedExchange(&requestFailed, 1);
        InterlockedIncrement(rounds);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 1;
    const bool packs = std::strcmp(argv[1], "packs") == 0;
    if (!packs && std::strcmp(argv[1], "lookups") != 0) return 1;
    const bool exitProcess = std::strcmp(argv[2], "exit") == 0;
    if (!exitProcess && std::strcmp(argv[2], "return") != 0) return 1;

    // A call into the string pack, so that the program imports it and its
    // class stands registered.
    if (GetVexaEnumValueName(4244, 10348) == nullptr) return 1;
    const int workers = packs ? 1 : 4;
    for (int i = 0; i < workers; ++i) {
        HANDLE thread =
            CreateThread(nullptr, 0, packs ? createAndDestroy : lookUp, const_cast<LONG*>(&roundsDone[i]), 0, nullptr);
        if (thread == nullptr) return 1;
        CloseHandle(thread);
    }
    // Every worker well into its loop, so that the end falls inside a request.
    for (int i = 0; i < workers; ++i)
        while (roundsDone[i] < kRoundsBeforeEnd) Sleep(0);
    const int status = requestFailed != 0 ? 2 : kEndStatus;
    if (exitProcess) ExitProcess(static_cast<UINT>(status));
    return status;
}
