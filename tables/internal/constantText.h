// The length and equality of texts in constant evaluation, where the
// indexes and checks over the stored texts are computed.
#ifndef ZYNVEXAU_CONSTANTTEXT_H
#define ZYNVEXAU_CONSTANTTEXT_H

#include <cstddef>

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

}  // namespace nZYNVEXA100

#endif
