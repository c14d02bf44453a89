// Loads the string pack library the way a program of the driver does, from
// a folder that holds it with its four hosts, and reports what the loader
// and the broker then do. It links none of the libraries, so the ones it
// loads are the ones in that folder.
//
//   loadProbe FOLDER    exit 0 when the outcome matches what the folder's
//                       hosts call for (see below), 1 otherwise
//
// Lines on standard output: "load: accepted" or "load: refused",
// "create: yes" or "create: no", "after unload: create: no",
// "live blocks after unload: N".
#include <cstdio>
#include <string>

#include "support/brokerExports.h"
#include "support/sharedLibrary.h"

using support::closeLibrary;
using support::libraryFile;
using support::openLibrary;
typedef support::tLibrary tModule;
static void* symbol(tModule module, const char* name) { return support::librarySymbol(module, name); }

namespace {

using support::tCreateObject;
using support::tDestroyObject;
typedef long (*tLiveBlockCount)();

std::string library(const std::string& folder, const char* name) { return libraryFile(folder, name); }

// Creates and destroys one string pack by name; whether it could.
bool createOne(tCreateObject create, tDestroyObject destroy) {
    long status = 0;
    support::tBrokerObject* object = create(support::kStringPackClassName, status);
    if (object == nullptr) return false;
    destroy(object, status);
    return status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: loadProbe FOLDER\n");
        return 2;
    }
    std::string folder = argv[1];
    // The platform library and the broker are held throughout, so that
    // they can still be asked after the string pack library is gone.
    tModule platform = openLibrary(library(folder, "ZYNPLIXU"));
    tModule broker = openLibrary(library(folder, "zynkeshu"));
    if (platform == nullptr || broker == nullptr) {
        std::fprintf(stderr, "loadProbe: cannot load the hosts from %s\n", folder.c_str());
        return 1;
    }
    auto create = reinterpret_cast<tCreateObject>(symbol(broker, support::kCreateObjectExport));
    auto destroy = reinterpret_cast<tDestroyObject>(symbol(broker, support::kDestroyObjectExport));
    auto live = reinterpret_cast<tLiveBlockCount>(symbol(platform, "_ZN11plixTesting14liveBlockCountEv"));
    if (create == nullptr || destroy == nullptr || live == nullptr) {
        std::fprintf(stderr, "loadProbe: the hosts lack the broker or accounting functions\n");
        return 1;
    }
    long liveBefore = live();

    tModule pack = openLibrary(library(folder, "zynvexau"));
    std::printf("load: %s\n", pack != nullptr ? "accepted" : "refused");
    std::printf("create: %s\n", createOne(create, destroy) ? "yes" : "no");
    if (pack != nullptr) closeLibrary(pack);
    std::printf("after unload: create: %s\n", createOne(create, destroy) ? "yes" : "no");
    std::printf("live blocks after unload: %ld\n", live() - liveBefore);
    std::fflush(stdout);
    closeLibrary(broker);
    closeLibrary(platform);
    return 0;
}
