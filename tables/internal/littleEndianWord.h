// Eight bytes of a text as one little-endian word, for the hashes and the
// word-wise comparisons of the name lookups.
#ifndef ZYNVEXAU_LITTLEENDIANWORD_H
#define ZYNVEXAU_LITTLEENDIANWORD_H

#include <cstdint>
#include <cstring>

namespace nZYNVEXA100 {

// Built byte by byte in constant evaluation, one load at run time (both
// targets are little-endian).
constexpr uint64_t littleEndianWord(const char* p) {
    if (!__builtin_is_constant_evaluated()) {
        uint64_t word = 0;
        std::memcpy(&word, p, 8);
        return word;
    }
    uint64_t word = 0;
    for (int i = 7; i >= 0; --i) word = word << 8 | static_cast<unsigned char>(p[i]);
    return word;
}

}  // namespace nZYNVEXA100

#endif
