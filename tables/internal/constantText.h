// The length and equality of texts in constant evaluation, where the
// indexes and checks over the stored texts are computed, and texts grouped
// by equal text.
#ifndef ZYNVEXAU_CONSTANTTEXT_H
#define ZYNVEXAU_CONSTANTTEXT_H

#include <array>
#include <cstddef>
#include <cstdint>

namespace nZYNVEXA100 {

constexpr std::size_t textLength(const char* text) {
    std::size_t n = 0;
    while (text[n] != '\0') ++n;
    return n;
}

constexpr bool textEqual(const char* a, const char* b) {
    for (;; ++a, ++b) {
        if (*a != *b) return false;
        if (*a == '\0') return true;
    }
}

// The rows of N texts grouped by equal text: each row's group, numbered in
// order of first appearance, each group's first row, and how many groups
// there are. Lengths are compared before bytes, so that the grouping costs
// little of the build's evaluation.
template <std::size_t N>
struct tTextGroups {
    std::array<uint16_t, N> groupOf{};
    std::array<uint16_t, N> firstRow{};  // of the first `count` groups
    std::size_t count = 0;
};

template <std::size_t N>
constexpr tTextGroups<N> groupTexts(const std::array<const char*, N>& texts) {
    static_assert(N <= 0xFFFF, "rows are numbered in 16 bits");
    std::array<std::size_t, N> lengths{};
    for (std::size_t i = 0; i < N; ++i) lengths[i] = textLength(texts[i]);
    tTextGroups<N> groups{};
    for (std::size_t i = 0; i < N; ++i) {
        std::size_t g = 0;
        while (g < groups.count &&
               !(lengths[groups.firstRow[g]] == lengths[i] && textEqual(texts[groups.firstRow[g]], texts[i])))
            ++g;
        if (g == groups.count) groups.firstRow[groups.count++] = static_cast<uint16_t>(i);
        groups.groupOf[i] = static_cast<uint16_t>(g);
    }
    return groups;
}

// N texts laid out in a pool that holds each distinct text once, one after
// another with its terminator, in order of first appearance: each text's
// place (its offset in the pool) and the pool's size. A text stored there
// is one object however often it is handed out or the compiler copies
// literals, and an index may name it by its place instead of a pointer,
// which needs no relocation at load time.
template <std::size_t N>
struct tTextPlaces {
    std::array<uint16_t, N> at{};
    std::size_t bytes = 0;
};

template <std::size_t N>
constexpr tTextPlaces<N> placeTexts(const std::array<const char*, N>& texts) {
    const tTextGroups<N> groups = groupTexts(texts);
    std::array<uint16_t, N> placeOfGroup{};
    tTextPlaces<N> places{};
    for (std::size_t g = 0; g < groups.count; ++g) {
        placeOfGroup[g] = static_cast<uint16_t>(places.bytes);
        places.bytes += textLength(texts[groups.firstRow[g]]) + 1;
    }
    for (std::size_t i = 0; i < N; ++i) places.at[i] = placeOfGroup[groups.groupOf[i]];
    return places;
}

// The pool itself, of the size placeTexts gave.
template <std::size_t Bytes, std::size_t N>
constexpr std::array<char, Bytes> poolTexts(const std::array<const char*, N>& texts, const tTextPlaces<N>& places) {
    static_assert(Bytes <= 0x10000, "a text's place fits 16 bits");
    std::array<char, Bytes> pool{};
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t c = 0; texts[i][c] != '\0'; ++c) pool[places.at[i] + c] = texts[i][c];
    return pool;
}

}  // namespace nZYNVEXA100

#endif
