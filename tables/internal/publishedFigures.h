// The figures of the tables that the documentation states, written once:
// the tables' static_asserts hold the rows to them, the tests compare what
// the exports list with them, and the documents' figures are checked
// against them (tests/build/checkDocumentFigures.py reads this file: one
// figure a line, `name = value;`).
#ifndef ZYNVEXAU_PUBLISHEDFIGURES_H
#define ZYNVEXAU_PUBLISHEDFIGURES_H

#include <cstddef>

namespace nZYNVEXA100 {
namespace figures {

// Attributes with enumerated values, each with a table of 1 to 10 rows.
inline constexpr std::size_t kEnumAttributes = 305;
// The rows of all those tables.
inline constexpr std::size_t kEnumRows = 890;
// Distinct value names among those rows.
inline constexpr std::size_t kDistinctValueNames = 433;
// Enum type names, one attribute each.
inline constexpr std::size_t kEnumTypeNames = 94;
// Rows of table 2 (property names by attribute ID), of table 4 (error
// property labels) and of table 5 (report fragments).
inline constexpr std::size_t kPropertyNames = 960;
inline constexpr std::size_t kErrorPropertyLabels = 223;
inline constexpr std::size_t kReportFragments = 24;
// Distinct property names, and the attributes named by the bare prefix.
inline constexpr std::size_t kDistinctPropertyNames = 325;
inline constexpr std::size_t kBarePrefixAttributes = 538;

}  // namespace figures
}  // namespace nZYNVEXA100

#endif
