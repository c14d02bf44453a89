// The code units of a host wide string as 8-bit text, for comparing with the
// tables' ASCII texts.
#ifndef TESTS_WIDETEXT_H
#define TESTS_WIDETEXT_H

#include <zynquelmu/tWideString.h>

#include <string>

inline std::string narrow(const nZYNQUELM100::tWideString& text) {
    std::string out(text.length(), '\0');
    for (size_t i = 0; i < text.length(); ++i) out[i] = static_cast<char>(text[i]);
    return out;
}

#endif
