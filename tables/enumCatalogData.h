// The enumerated value catalogue as constant data, expanded from
// enumValueTables.def. Each row's value is either written beside its name or
// is the value of its value word (enumValueWords.def): the name without the
// attribute's type stem. Included only by the catalogue's readers.
#ifndef ZYNVEXAU_ENUMCATALOGDATA_H
#define ZYNVEXAU_ENUMCATALOGDATA_H

#include "zynquelmu/tStringTableBase.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace nZYNVEXA100 {
namespace catalog {

using nZYNQUELM100::tStringTableEntry;

#define VEXA_NO_TYPE nullptr

struct tValueWord {
    const char* word;
    int32_t value;
};

inline constexpr tValueWord kValueWords[] = {
#define VEXA_VALUE_WORD(word, value) {word, value},
#include "enumValueWords.def"
#undef VEXA_VALUE_WORD
};

constexpr bool textEqual(const char* a, const char* b) {
    for (;; ++a, ++b) {
        if (*a != *b) return false;
        if (*a == '\0') return true;
    }
}

constexpr std::size_t textLength(const char* text) {
    std::size_t n = 0;
    while (text[n] != '\0') ++n;
    return n;
}

// Reached only in constant evaluation, where calling it stops the build.
inline int32_t valueWordNotFound() { return 0; }
inline const char* nameLacksStem() { return ""; }

constexpr int32_t valueOfWord(const char* word) {
    for (const tValueWord& entry : kValueWords)
        if (textEqual(entry.word, word)) return entry.value;
    return valueWordNotFound();
}

// The stem that a typed attribute's names begin with: the given one, or the
// type name without its leading "Vorda".
constexpr const char* stemOf(const char* typeName, const char* stem) {
    return stem != nullptr ? stem : typeName != nullptr ? typeName + 5 : "";
}

constexpr const char* wordOf(const char* name, const char* stem) {
    std::size_t n = textLength(stem);
    for (std::size_t i = 0; i < n; ++i)
        if (name[i] != stem[i]) return nameLacksStem();
    return name + n;
}

struct tRawRow {
    const char* name;
    int32_t value;
    bool valueGiven;
};

template <std::size_t N>
constexpr std::array<tStringTableEntry, N> resolveRows(const tRawRow (&raw)[N], const char* stem) {
    std::array<tStringTableEntry, N> rows{};
    for (std::size_t i = 0; i < N; ++i)
        rows[i] = {raw[i].valueGiven ? raw[i].value : valueOfWord(wordOf(raw[i].name, stem)), raw[i].name};
    return rows;
}

#define VEXA_ROW(name) {name, 0, false},
#define VEXA_ROW_VALUE(name, value) {name, value, true},
// Both forms are defined outright: forwarding one to the other would expand
// the rows, commas and all, before the second macro sees them.
#define VEXA_ENUM_STEM(id, type, stem, rows)    \
    inline constexpr tRawRow kRaw##id[] = {rows}; \
    inline constexpr auto kRows##id = resolveRows(kRaw##id, stemOf(type, stem));
#define VEXA_ENUM(id, type, rows)               \
    inline constexpr tRawRow kRaw##id[] = {rows}; \
    inline constexpr auto kRows##id = resolveRows(kRaw##id, stemOf(type, nullptr));
#include "enumValueTables.def"
#undef VEXA_ENUM
#undef VEXA_ROW
#undef VEXA_ROW_VALUE

// One catalogue entry: the attribute, its type name (or null) and its rows.
struct tEnumTable {
    int32_t attributeID;
    const char* typeName;
    const tStringTableEntry* rows;
    uint32_t count;
};

inline constexpr tEnumTable kEnumTables[] = {
#define VEXA_ENUM(id, type, rows) {id, type, kRows##id.data(), static_cast<uint32_t>(kRows##id.size())},
#include "enumValueTables.def"
#undef VEXA_ENUM
};

inline constexpr std::size_t kEnumTableCount = sizeof kEnumTables / sizeof kEnumTables[0];

// Each attribute's position in kEnumTables.
enum tEnumTableIndex : std::size_t {
#define VEXA_ENUM(id, type, rows) kEnumTableIndex##id,
#include "enumValueTables.def"
#undef VEXA_ENUM
};

// The table of one attribute, by a switch over the catalogue's IDs; null
// for any other ID.
constexpr const tEnumTable* findEnumTable(int32_t attributeID) {
    switch (attributeID) {
#define VEXA_ENUM(id, type, rows) \
    case id:                      \
        return &kEnumTables[kEnumTableIndex##id];
#include "enumValueTables.def"
#undef VEXA_ENUM
    default:
        return nullptr;
    }
}

}  // namespace catalog
}  // namespace nZYNVEXA100

#endif
