// A property that fails stops the fuzzer with a message; libFuzzer then
// keeps the input that broke it.
#ifndef ZYNVEXAU_FUZZCHECK_H
#define ZYNVEXAU_FUZZCHECK_H

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, ...)                                       \
    do {                                                                 \
        if (!(condition)) {                                              \
            std::fprintf(stderr, "property failed: %s\n  ", #condition); \
            std::fprintf(stderr, __VA_ARGS__);                           \
            std::fprintf(stderr, "\n");                                  \
            std::abort();                                                \
        }                                                                \
    } while (0)

#endif
