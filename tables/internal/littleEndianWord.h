// Eight or four bytes of a text as one little-endian word, for the hashes
// and the word-wise comparisons of the name lookups.
#ifndef ZYNVEXAU_LITTLEENDIANWORD_H
#define ZYNVEXAU_LITTLEENDIANWORD_H

#include <cstdint>
#include <cstring>

namespace nZYNVEXA100 {

// Built byte by byte in constant evaluation, one load at run time (both
// targets are little-endian).
template <typename tWord>
constexpr tWord littleEndian(const char* p) {
    if (!__builtin_is_constant_evaluated()) {
        tWord word = 0;
        std::memcpy(&word, p, sizeof word);
        return word;
    }
    tWord word = 0;
    for (int i = static_cast<int>(sizeof word) - 1; i >= 0; --i)
        word = static_cast<tWord>(word << 8 | static_cast<unsigned char>(p[i]));
    return word;
}

constexpr uint64_t littleEndianWord(const char* p) { return littleEndian<uint64_t>(p); }
constexpr uint32_t littleEndianHalfWord(const char* p) { return littleEndian<uint32_t>(p); }

}  // namespace nZYNVEXA100

#endif
