#include <zynvexau/errorReportTables.h>

#include "tables/internal/errorReportRows.h"
#include "tables/internal/publishedFigures.h"
#include "tables/internal/storedRowPointers.h"

#include <array>
#include <cstddef>

namespace nZYNVEXA100 {

namespace {

using errorReportRows::kErrorPropertyLabels;
using errorReportRows::kPropertyNames;
using errorReportRows::kReportFragments;

template <std::size_t N>
constexpr bool keysDistinct(const std::array<tStringTableEntry, N>& rows) {
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (rows[i].key == rows[j].key) return false;
    return true;
}

template <std::size_t N>
constexpr bool keysAreRowNumbers(const tStringTableEntry (&rows)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i].key != static_cast<int32_t>(i)) return false;
    return true;
}

static_assert(sizeof kReportFragments / sizeof kReportFragments[0] == figures::kReportFragments, "report fragments");
static_assert(sizeof kErrorPropertyLabels / sizeof kErrorPropertyLabels[0] == figures::kErrorPropertyLabels,
              "error property labels");
static_assert(kPropertyNames.size() == figures::kPropertyNames, "property names");
// textLookup.cpp finds a label or fragment by its key as a row number.
static_assert(keysAreRowNumbers(kReportFragments), "fragment keys are their row numbers");
static_assert(keysAreRowNumbers(kErrorPropertyLabels), "label keys are their row numbers");
static_assert(keysDistinct(kPropertyNames), "property-name keys are distinct");

}  // namespace

const tStringTableEntry* tReportFragmentRows::rows() { return kReportFragments; }
const uint32_t tReportFragmentRows::count = sizeof kReportFragments / sizeof kReportFragments[0];
const tStringTableEntry* tErrorPropertyLabelRows::rows() { return kErrorPropertyLabels; }
const uint32_t tErrorPropertyLabelRows::count = sizeof kErrorPropertyLabels / sizeof kErrorPropertyLabels[0];
const tStringTableEntry* tPropertyNameRows::rows() { return kPropertyNames.data(); }
const uint32_t tPropertyNameRows::count = kPropertyNames.size();
const tStringTableEntry* const kPropertyNameRowData = kPropertyNames.data();

}  // namespace nZYNVEXA100
