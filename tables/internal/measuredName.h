// A name whose length has been measured: its hash and its comparison with a
// stored text of the same length, both in whole 16-byte blocks, and neither
// reading a byte at or past the length. A block that would cross the end is
// read so that it ends at the last byte instead; a name shorter than a
// block is read in words that lie within it. Each is written once for
// every target: the hash in words, the same function in constant
// evaluation, where the indexes are laid out, and at run time; the
// comparison in the compiler's 16-byte vectors, which it turns into SSE2
// registers on x86-64 and into words where the target has none.
#ifndef ZYNVEXAU_MEASUREDNAME_H
#define ZYNVEXAU_MEASUREDNAME_H

#include "tables/internal/littleEndianWord.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace nZYNVEXA100 {

namespace measured {

inline constexpr std::size_t kBlockBytes = 16;

// Sixteen bytes as two little-endian words.
struct tBlock {
    uint64_t low;
    uint64_t high;
};

// Both halves tested at once: the caller's answer waits on one test.
constexpr bool operator==(const tBlock& a, const tBlock& b) { return ((a.low ^ b.low) | (a.high ^ b.high)) == 0; }

constexpr tBlock blockAt(const char* p) { return {littleEndianWord(p), littleEndianWord(p + 8)}; }

// The `length` bytes of a name shorter than a block, each of them, read by
// words that overlap where the length is not a word's: which bytes a word
// holds depends on the length alone, so that two names of one length give
// equal blocks exactly when their bytes agree.
constexpr tBlock shortBlock(const char* p, std::size_t length) {
    if (length >= 8) return {littleEndianWord(p), littleEndianWord(p + length - 8)};
    if (length >= 4)
        return {littleEndianHalfWord(p) | static_cast<uint64_t>(littleEndianHalfWord(p + length - 4)) << 32, 0};
    if (length > 0)
        return {static_cast<uint64_t>(static_cast<unsigned char>(p[0])) |
                    static_cast<uint64_t>(static_cast<unsigned char>(p[length / 2])) << 8 |
                    static_cast<uint64_t>(static_cast<unsigned char>(p[length - 1])) << 16,
                0};
    return {0, 0};
}

// Odd multipliers with their bits spread over the word, so that a product
// carries every bit of its factor into the top half, which the hash keeps.
inline constexpr uint64_t kLowMultiplier = 0xBF58476D1CE4E5B9u;
inline constexpr uint64_t kHighMultiplier = 0x94D049BB133111EBu;

// The length and three blocks of the name (its start, its middle and its
// end, overlapping when it is shorter than three blocks) folded into two
// words, then mixed by two products that overlap in time, whose top halves
// (where every bit of a factor counts) give the hash. The middle block's
// halves are swapped and turned by a rotation that is no whole number of
// bytes, so that a byte which two blocks hold at the same offset cannot
// cancel itself. Every byte of a name up to three blocks long counts; a
// longer name's bytes between the windows do not, and two texts of an
// index that fold alike stop its build (no seed places them apart). The
// seed changes the low word before its product, which carries it into
// every bit the hash keeps.
inline constexpr unsigned kMiddleRotation = 29;

constexpr uint64_t rotateLeft(uint64_t word, unsigned bits) { return word << bits | word >> (64 - bits); }

constexpr uint32_t mixWords(uint64_t low, uint64_t high, std::size_t length, uint32_t seed) {
    const uint64_t h = (low ^ seed) * kLowMultiplier ^ (high + static_cast<uint64_t>(length)) * kHighMultiplier;
    return static_cast<uint32_t>(h >> 32);
}

constexpr uint32_t mixBlocks(tBlock start, tBlock middle, tBlock end, std::size_t length, uint32_t seed) {
    return mixWords((start.low ^ rotateLeft(middle.high, kMiddleRotation)) + end.low,
                    (start.high ^ rotateLeft(middle.low, kMiddleRotation)) + end.high, length, seed);
}

constexpr uint32_t hashName(const char* name, std::size_t length, uint32_t seed) {
    if (length < kBlockBytes) {
        const tBlock only = shortBlock(name, length);
        return mixBlocks(only, only, only, length, seed);
    }
    return mixBlocks(blockAt(name), blockAt(name + (length - kBlockBytes) / 2), blockAt(name + length - kBlockBytes),
                     length, seed);
}

// Sixteen bytes as one vector of two words. The attributes of this tree are
// spelled [[gnu::...]]: the C headers of mingw-w64 define __attribute__ away
// for a compiler that is not GCC, as clang is for the platform's C++ ABI.
typedef uint64_t tBlockVector [[gnu::vector_size(kBlockBytes)]];
static_assert(sizeof(tBlockVector) == kBlockBytes, "a block is one vector");

// Joins into `any` the bits in which the blocks at `a` and `b` differ.
inline void joinDifference(tBlockVector& any, const char* a, const char* b) {
    tBlockVector x;
    tBlockVector y;
    std::memcpy(&x, a, sizeof x);
    std::memcpy(&y, b, sizeof y);
    any |= x ^ y;
}

// Whether the `length` bytes at `a` and `b` agree, for a length of at most
// five blocks: a name shorter than a block by its short block, a longer one
// by the three windows of the hash, which cover every byte up to three
// blocks, and for a longer name also the block after the first and the one
// before the last, which with them cover every byte up to five blocks. The
// blocks' differences are joined and tested once, so that the answer waits
// on one test. One function for every index, so that a target that
// compares in words holds it once.
inline bool sameBlocks(const char* a, const char* b, std::size_t length) {
    if (length < kBlockBytes) return shortBlock(a, length) == shortBlock(b, length);
    const std::size_t last = length - kBlockBytes;
    tBlockVector any{};
    joinDifference(any, a, b);
    joinDifference(any, a + last / 2, b + last / 2);
    joinDifference(any, a + last, b + last);
    if (length > 3 * kBlockBytes) {
        joinDifference(any, a + kBlockBytes, b + kBlockBytes);
        joinDifference(any, a + last - kBlockBytes, b + last - kBlockBytes);
    }
    // The words are copied out rather than subscripted: clang does not
    // subscript a vector when it compiles for the platform's C++ ABI.
    uint64_t words[2];
    std::memcpy(words, &any, sizeof words);
    return (words[0] | words[1]) == 0;
}

// The same, for an index whose longest text has `Longest` bytes.
template <std::size_t Longest>
inline bool sameBytes(const char* a, const char* b, std::size_t length) {
    static_assert(Longest <= 5 * kBlockBytes, "five blocks cover the longest");
    return sameBlocks(a, b, length);
}

}  // namespace measured
}  // namespace nZYNVEXA100

#endif
