// A name whose length has been measured: its hash and its comparison with a
// stored text of the same length, both in whole 16-byte blocks, and neither
// reading a byte at or past the length. A block that would cross the end is
// read so that it ends at the last byte instead; a name shorter than a
// block is read in words that lie within it. The same functions serve
// constant evaluation, where the indexes are laid out, and run time, where
// x86-64 reads a block with one SSE2 load.
#ifndef ZYNVEXAU_MEASUREDNAME_H
#define ZYNVEXAU_MEASUREDNAME_H

#include "tables/internal/littleEndianWord.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#define ZYNVEXAU_SSE2_BLOCKS 1
#else
#define ZYNVEXAU_SSE2_BLOCKS 0
#endif

namespace nZYNVEXA100 {

namespace measured {

inline constexpr std::size_t kBlockBytes = 16;

// Sixteen bytes as two little-endian words.
struct tBlock {
    uint64_t low;
    uint64_t high;
};

constexpr bool operator==(const tBlock& a, const tBlock& b) { return a.low == b.low && a.high == b.high; }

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
// bytes, so that a byte which two blocks hold at the same place cannot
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
#if ZYNVEXAU_SSE2_BLOCKS
    if (!__builtin_is_constant_evaluated()) {
        // The fold of mixBlocks on whole registers: the middle block's
        // halves swapped and turned, then lane-wise exclusive or and sum.
        const __m128i start = _mm_loadu_si128(reinterpret_cast<const __m128i*>(name));
        const __m128i middle = _mm_loadu_si128(reinterpret_cast<const __m128i*>(name + (length - kBlockBytes) / 2));
        const __m128i end = _mm_loadu_si128(reinterpret_cast<const __m128i*>(name + length - kBlockBytes));
        const __m128i swapped = _mm_shuffle_epi32(middle, 0x4E);
        const __m128i turned =
            _mm_or_si128(_mm_slli_epi64(swapped, kMiddleRotation), _mm_srli_epi64(swapped, 64 - kMiddleRotation));
        const __m128i folded = _mm_add_epi64(_mm_xor_si128(start, turned), end);
        const uint64_t low = static_cast<uint64_t>(_mm_cvtsi128_si64(folded));
        const uint64_t high = static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(folded, folded)));
        return mixWords(low, high, length, seed);
    }
#endif
    return mixBlocks(blockAt(name), blockAt(name + (length - kBlockBytes) / 2), blockAt(name + length - kBlockBytes),
                     length, seed);
}

// Whether the `length` bytes at `a` and `b` agree, for a length of at most
// `Longest`: a name shorter than a block by its short block, a longer one
// in blocks (x86-64) or words. With SSE2 the blocks are the three windows
// of the hash, which cover every byte up to three blocks and which the
// hash has just read from the name, and for a longer name the block after
// the first and the one before the last, which with them cover every byte
// up to five blocks; elsewhere the words stop at the length, in one loop
// that every index shares, so that the 32-bit library holds it once.
#if ZYNVEXAU_SSE2_BLOCKS
template <std::size_t Longest>
inline bool sameBytes(const char* a, const char* b, std::size_t length) {
    static_assert(Longest <= 5 * kBlockBytes, "five blocks cover the longest");
    if (length < kBlockBytes) return shortBlock(a, length) == shortBlock(b, length);
    const auto same = [a, b](std::size_t at) {
        return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + at)),
                              _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + at)));
    };
    const std::size_t last = length - kBlockBytes;
    __m128i all = _mm_and_si128(_mm_and_si128(same(0), same(last / 2)), same(last));
    if (Longest > 3 * kBlockBytes && length > 3 * kBlockBytes)
        all = _mm_and_si128(all, _mm_and_si128(same(kBlockBytes), same(last - kBlockBytes)));
    return _mm_movemask_epi8(all) == 0xFFFF;
}
#else
inline bool sameWords(const char* a, const char* b, std::size_t length) {
    if (length < kBlockBytes) return shortBlock(a, length) == shortBlock(b, length);
    const std::size_t last = length - 8;
    uint64_t differ = 0;
    for (std::size_t i = 0; i < length; i += 8) {
        const std::size_t at = i < last ? i : last;
        differ |= littleEndianWord(a + at) ^ littleEndianWord(b + at);
    }
    return differ == 0;
}

template <std::size_t Longest>
inline bool sameBytes(const char* a, const char* b, std::size_t length) {
    return sameWords(a, b, length);
}
#endif

}  // namespace measured
}  // namespace nZYNVEXA100

#endif
