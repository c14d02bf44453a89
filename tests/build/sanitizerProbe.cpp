// Reads one element past a heap block: built with ZYNVEXAU_SANITIZERS
// naming address, the program must stop with AddressSanitizer's report.
#include <cstdlib>

int main(int argc, char**) {
    // Zeroed, so that the only fault is the read past the end.
    int* block = static_cast<int*>(std::calloc(4, sizeof(int)));
    if (block == nullptr) return 0;
    volatile int past = block[3 + argc];  // argc is 1: index 4
    std::free(block);
    return past == 12345 ? 1 : 0;
}
