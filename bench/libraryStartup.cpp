// What loading the library costs a process that already has its hosts:
// the time from dlopen to the first answer, and the private dirty memory of
// the library's mapping after it, against an empty library of the same
// shape (the hosts as its dependencies, one export). Each load happens in
// a process of its own, forked from this one, so that every load is a
// first one; the two libraries take turns, the first of each pair in turn.
//   zynvexauStartup LIBRARY EMPTY [ROUNDS]
// prints one JSON object: per library the median microseconds, the private
// dirty kilobytes of its mapping (/proc/self/smaps) and those of each host.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ZYNPLIXU/memory.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

struct tLoad {
    double microseconds = 0;
    long privateDirtyKB = 0;  // of the loaded library's mappings
};

// The Private_Dirty of every mapping of the file `path`, in kB.
long privateDirty(const std::string& path) {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    long total = 0;
    while (std::getline(smaps, line)) {
        // A mapping's first line: address range, permissions, offset,
        // device, inode, path.
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find(':') > line.find(' ')) {
            std::size_t slash = line.find('/');
            inside = slash != std::string::npos && line.compare(slash, std::string::npos, path) == 0;
        } else if (inside && line.compare(0, 14, "Private_Dirty:") == 0) {
            total += std::strtol(line.c_str() + 14, nullptr, 10);
        }
    }
    return total;
}

// Loads `path` in a child process and asks it one value name.
tLoad loadOnce(const std::string& path) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) std::exit(2);
    pid_t child = fork();
    if (child == 0) {
        auto start = std::chrono::steady_clock::now();
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) _exit(3);
        auto lookup = reinterpret_cast<const char* (*)(int32_t, int32_t)>(dlsym(library, "GetVexaEnumValueName"));
        if (lookup == nullptr) _exit(4);
        const char* answer = lookup(4244, 10348);
        auto end = std::chrono::steady_clock::now();
        if (answer == nullptr) _exit(5);
        tLoad load;
        load.microseconds = std::chrono::duration<double, std::micro>(end - start).count();
        load.privateDirtyKB = privateDirty(path);
        if (write(pipeEnds[1], &load, sizeof load) != sizeof load) _exit(6);
        _exit(0);
    }
    close(pipeEnds[1]);
    tLoad load;
    ssize_t got = read(pipeEnds[0], &load, sizeof load);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (got != sizeof load || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "zynvexauStartup: loading %s failed (status %d)\n", path.c_str(), status);
        std::exit(1);
    }
    return load;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The hosts this process has loaded, by the file each is mapped from.
std::vector<std::string> hostPaths() {
    std::vector<std::string> paths;
    std::ifstream maps("/proc/self/maps");
    std::string line;
    for (const char* host : {"libzynvornu", "libzynquelmu", "libzynkeshu", "libZYNPLIXU"}) {
        maps.clear();
        maps.seekg(0);
        while (std::getline(maps, line)) {
            std::size_t slash = line.find('/');
            if (slash != std::string::npos && line.find(host, slash) != std::string::npos) {
                paths.push_back(line.substr(slash));
                break;
            }
        }
    }
    return paths;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: zynvexauStartup LIBRARY EMPTY [ROUNDS]\n");
        return 2;
    }
    char resolved[2][PATH_MAX];
    if (realpath(argv[1], resolved[0]) == nullptr || realpath(argv[2], resolved[1]) == nullptr) {
        std::fprintf(stderr, "zynvexauStartup: no such library\n");
        return 2;
    }
    const std::string paths[2] = {resolved[0], resolved[1]};
    // A file just written has dirty pages in the page cache, which its
    // private mappings count as their own until they are written back.
    for (const std::string& path : paths) {
        int file = open(path.c_str(), O_RDONLY);
        if (file < 0 || fdatasync(file) != 0) {
            std::fprintf(stderr, "zynvexauStartup: cannot write back %s\n", path.c_str());
            return 2;
        }
        close(file);
    }
    // The hosts are linked in, so loaded before main; one call keeps them.
    _memDelete(_memNewUsingCRT(1, 0, nullptr));
    int rounds = argc > 3 ? std::atoi(argv[3]) : 41;
    std::vector<double> times[2];
    long dirty[2] = {0, 0};
    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < 2; ++turn) {
            int which = (round + turn) % 2;
            tLoad load = loadOnce(paths[which]);
            times[which].push_back(load.microseconds);
            dirty[which] = std::max(dirty[which], load.privateDirtyKB);
        }
    }
    std::printf("{\"rounds\": %d, \"library\": {\"path\": \"%s\", \"us\": %.2f, \"private_dirty_kb\": %ld},\n", rounds,
                paths[0].c_str(), median(times[0]), dirty[0]);
    std::printf(" \"empty\": {\"path\": \"%s\", \"us\": %.2f, \"private_dirty_kb\": %ld},\n \"hosts\": {",
                paths[1].c_str(), median(times[1]), dirty[1]);
    const char* separator = "";
    for (const std::string& host : hostPaths()) {
        int file = open(host.c_str(), O_RDONLY);
        if (file >= 0) {
            fdatasync(file);
            close(file);
        }
        std::printf("%s\"%s\": %ld", separator, host.substr(host.rfind('/') + 1).c_str(), privateDirty(host));
        separator = ", ";
    }
    std::printf("}}\n");
    return 0;
}
