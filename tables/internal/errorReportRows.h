// The rows of the three error-report tables, each list expanded once, as
// constant data read by both of its users: errorReportTables.cpp stores
// them (tReportFragmentRows::rows() and the others), textLookup.cpp reads
// their keys and texts while it lays out its indexes. An inline variable is
// one object however many files include it, so the rows and their texts are
// stored once in the library.
#ifndef ZYNVEXAU_ERRORREPORTROWS_H
#define ZYNVEXAU_ERRORREPORTROWS_H

#include <zynquelmu/tStringTableBase.h>

#include "tables/internal/constantText.h"

#include <array>

#include <cstddef>
#include <cstdint>

namespace nZYNVEXA100 {
namespace errorReportRows {

using nZYNQUELM100::tStringTableEntry;

inline constexpr tStringTableEntry kReportFragments[] = {
#define VEXA_FRAGMENT(key, text) {key, text},
#include "tables/internal/reportFragments.def"
};

inline constexpr tStringTableEntry kErrorPropertyLabels[] = {
#define VEXA_LABEL(key, text) {key, text},
#include "tables/internal/errorPropertyLabels.def"
};

// The bare prefix and the N/A text are written once and shared by their rows.
inline constexpr char kBarePrefix[] = "CZynVorda";
inline constexpr char kNotApplicable[] = "CZynVordaN/A";

// The property names as written, read only while compiling: the stored
// rows (kPropertyNames) point into one pool of their texts, so that the
// name index may name a text by its place in it.
inline constexpr tStringTableEntry kWrittenPropertyNames[] = {
#define VEXA_PROPERTY(key, text) {key, text},
#define VEXA_BARE_PREFIX(key) {key, kBarePrefix},
#define VEXA_NOT_APPLICABLE(key) {key, kNotApplicable},
#include "tables/internal/propertyNames.def"
};

inline constexpr std::size_t kPropertyNameCount = sizeof kWrittenPropertyNames / sizeof kWrittenPropertyNames[0];

constexpr std::array<const char*, kPropertyNameCount> writtenPropertyTexts() {
    std::array<const char*, kPropertyNameCount> texts{};
    for (std::size_t i = 0; i < kPropertyNameCount; ++i) texts[i] = kWrittenPropertyNames[i].text;
    return texts;
}

inline constexpr tTextPlaces<kPropertyNameCount> kPropertyTextPlaces = placeTexts(writtenPropertyTexts());
inline constexpr std::array<char, kPropertyTextPlaces.bytes> kPropertyTextPool =
    poolTexts<kPropertyTextPlaces.bytes>(writtenPropertyTexts(), kPropertyTextPlaces);

constexpr std::array<tStringTableEntry, kPropertyNameCount> propertyNameRows() {
    std::array<tStringTableEntry, kPropertyNameCount> rows{};
    for (std::size_t i = 0; i < kPropertyNameCount; ++i)
        rows[i] = {kWrittenPropertyNames[i].key, kPropertyTextPool.data() + kPropertyTextPlaces.at[i]};
    return rows;
}

inline constexpr std::array<tStringTableEntry, kPropertyNameCount> kPropertyNames = propertyNameRows();

}  // namespace errorReportRows
}  // namespace nZYNVEXA100

#endif
