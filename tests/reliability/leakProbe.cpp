// Loses one block on purpose: the memcheck build's wrapper must fail this
// program, or it would pass a suite that leaks too.
#include <cstdlib>

namespace {
void* volatile sink;
}

int main() {
    sink = std::malloc(64);
    sink = nullptr;
    return 0;
}
