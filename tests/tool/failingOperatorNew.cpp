// Linked into a testing copy of vexaCommands.dll, for the out-of-memory test
// on Windows, where no allocator can be preloaded: this operator new stands
// in for the C++ runtime's in that DLL alone (each module carries its own
// runtime), counts its calls and fails the one ZYNVEXAU_FAIL_ALLOCATION
// numbers, counting from 1. When the DLL is unloaded it writes the count to
// the file ZYNVEXAU_ALLOCATION_COUNT names.
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

unsigned long allocations;
unsigned long failing;
bool ready;

bool fails() {
    if (!ready) {
        const char* number = std::getenv("ZYNVEXAU_FAIL_ALLOCATION");
        failing = number != nullptr ? std::strtoul(number, nullptr, 10) : 0;
        ready = true;
    }
    return ++allocations == failing;
}

struct tCountWriter {
    ~tCountWriter() {
        const char* path = std::getenv("ZYNVEXAU_ALLOCATION_COUNT");
        const unsigned long count = allocations;
        if (path == nullptr) return;
        if (std::FILE* file = std::fopen(path, "w")) {
            std::fprintf(file, "%lu\n", count);
            std::fclose(file);
        }
    }
} countWriter;

}  // namespace

// The runtime's array and nothrow forms call this one.
void* operator new(std::size_t size) {
    if (!fails())
        if (void* block = std::malloc(size != 0 ? size : 1)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
