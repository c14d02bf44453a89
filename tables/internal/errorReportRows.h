// The rows of the three error-report tables, each list expanded once, as
// constant data read by both of its users: errorReportTables.cpp stores
// them (tReportFragmentRows::rows() and the others), textLookup.cpp reads
// their keys and texts while it lays out its indexes. An inline variable is
// one object however many files include it, so the rows and their texts are
// stored once in the library.
#ifndef ZYNVEXAU_ERRORREPORTROWS_H
#define ZYNVEXAU_ERRORREPORTROWS_H

#include <zynquelmu/tStringTableBase.h>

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

inline constexpr tStringTableEntry kPropertyNames[] = {
#define VEXA_PROPERTY(key, text) {key, text},
#define VEXA_BARE_PREFIX(key) {key, kBarePrefix},
#define VEXA_NOT_APPLICABLE(key) {key, kNotApplicable},
#include "tables/internal/propertyNames.def"
};

template <std::size_t N>
constexpr std::size_t rowCount(const tStringTableEntry (&)[N]) {
    return N;
}

}  // namespace errorReportRows
}  // namespace nZYNVEXA100

#endif
