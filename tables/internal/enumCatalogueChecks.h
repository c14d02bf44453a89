// Compile-time checks of the catalogue's shape: a slip in a row of
// enumValueTables.def stops the build here.
#ifndef ZYNVEXAU_ENUMCATALOGUECHECKS_H
#define ZYNVEXAU_ENUMCATALOGUECHECKS_H

#include "tables/internal/enumCatalogueIndexes.h"
#include "tables/internal/enumCatalogueRows.h"
#include "tables/internal/publishedFigures.h"

namespace nZYNVEXA100 {
namespace catalogue {

// Walks the finished catalogue during compilation and stops the build when a rule is broken. The
// predicates return false at the first breach, and the static_asserts at the end evaluate them
// beside the expected totals from publishedFigures.h. Some test the entries themselves; the last
// two send the stored keys back through the hash indexes and compare what returns.
constexpr bool idsAscendAndStayInRange() {
    for (std::size_t i = 0; i < kEnumTableCount; ++i) {
        if (kEnumTables[i].attributeID <= 0) return false;
        // Strict ascent also proves the IDs distinct, since equal neighbours fail; the first entry
        // has no predecessor to read.
        if (i > 0 && kEnumTables[i - 1].attributeID >= kEnumTables[i].attributeID) return false;
    }
    return true;
}

constexpr bool everyTableHoldsOneToTenRows() {
    for (const tEnumTable& table : kEnumTables)
        if (table.count < 1 || table.count > 10) return false;
    return true;
}

// findValueText can return just one row per attribute and value, so a repeated key would leave a
// row unreachable.
constexpr bool valuesDistinctWithinEachTable() {
    for (const tEnumTable& table : kEnumTables)
        for (uint32_t i = 0; i < table.count; ++i)
            for (uint32_t j = i + 1; j < table.count; ++j)
                if (table.rows[i].key == table.rows[j].key) return false;
    return true;
}

constexpr bool typeNamesDistinctAndPrefixed() {
    for (std::size_t t = 0; t < kTypeNameCount; ++t) {
        const char* name = kTypeRecords[t].name;
        for (std::size_t k = 0; k < kTypeNamePrefixLength; ++k)
            if (name[k] != kTypeNamePrefix[k]) return false;
        for (std::size_t u = t + 1; u < kTypeNameCount; ++u)
            if (textEqual(name, kTypeRecords[u].name)) return false;
    }
    return true;
}

// Compares addresses: a missed probe gives null, which differs from the entry's address and fails.
constexpr bool findEnumTableAnswersEveryID() {
    for (const tEnumTable& table : kEnumTables)
        if (findEnumTable(table.attributeID) != &table) return false;
    return true;
}

// The row's own text, the object the row points at.
constexpr bool findValueTextAnswersEveryRow() {
    for (const tEnumTable& table : kEnumTables)
        for (uint32_t i = 0; i < table.count; ++i)
            if (findValueText(table.attributeID, table.rows[i].key) != table.rows[i].text) return false;
    return true;
}

static_assert(kEnumTableCount == figures::kEnumAttributes, "the attributes with enumerated values");
static_assert(kStoredRowCount == figures::kEnumRows, "the catalogue's rows");
static_assert(idsAscendAndStayInRange(), "attribute IDs are positive, distinct and ascending");
static_assert(everyTableHoldsOneToTenRows(), "every table holds 1 to 10 rows");
static_assert(valuesDistinctWithinEachTable(), "no value repeats within a table");
static_assert(kTypeNameCount == figures::kEnumTypeNames, "the attributes with an enum type name");
static_assert(typeNamesDistinctAndPrefixed(), "enum type names are distinct and begin with Vorda");
static_assert(findEnumTableAnswersEveryID(), "the attribute index reaches every table");
static_assert(findValueTextAnswersEveryRow(), "the value index reaches every row's text");

}  // namespace catalogue
}  // namespace nZYNVEXA100

#endif
