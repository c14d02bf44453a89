/* Every text of the string pack's error-report tables, and the names back to
 * their numbers, as plain C functions. Extensions beside the enumerated
 * value lookups of enumLookup.h, in their manner:
 *
 * Every text returned is constant data of the library: it stays valid and
 * unchanged while the library is loaded and must not be freed or written.
 * None of these functions allocates, locks or keeps state; each answers
 * null or 0 when nothing matches. */
#ifndef ZYNVEXAU_TEXTLOOKUP_H
#define ZYNVEXAU_TEXTLOOKUP_H

#include <zynvexau/zynvexauExport.h>

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Texts by key. */

/* The property name of `attributeID` from table 2
 * ("CZynVordaAIChannel.VoltageUnits" for 4244), null when the table has no
 * row for it. */
ZYNVEXAU_C_API const char* ZYNVEXAU_CALL GetVexaPropertyName(int32_t attributeID);

/* The error property label with `key` (table 4), null when there is none. */
ZYNVEXAU_C_API const char* ZYNVEXAU_CALL GetVexaErrorPropertyLabel(int32_t key);

/* The report fragment with `key` (table 5), written exactly as stored, null
 * when there is none. */
ZYNVEXAU_C_API const char* ZYNVEXAU_CALL GetVexaReportFragment(int32_t key);

/* Listings: how many rows a table has, and the index-th row in stored order,
 * its text returned and its key written to `*key` (or `*attributeID`) when
 * that pointer is not null; null when `index` is out of range. */

ZYNVEXAU_C_API int32_t ZYNVEXAU_CALL GetVexaPropertyNameCount(void);
ZYNVEXAU_C_API const char* ZYNVEXAU_CALL GetVexaPropertyNameAt(int32_t index, int32_t* attributeID);
ZYNVEXAU_C_API int32_t ZYNVEXAU_CALL GetVexaErrorPropertyLabelCount(void);
ZYNVEXAU_C_API const char* ZYNVEXAU_CALL GetVexaErrorPropertyLabelAt(int32_t index, int32_t* key);
ZYNVEXAU_C_API int32_t ZYNVEXAU_CALL GetVexaReportFragmentCount(void);
ZYNVEXAU_C_API const char* ZYNVEXAU_CALL GetVexaReportFragmentAt(int32_t index, int32_t* key);

/* The attributes that have an enum type name, in ascending attribute order:
 * how many, and the index-th one's type name, its attribute written to
 * `*attributeID` when not null; null when `index` is out of range. */
ZYNVEXAU_C_API int32_t ZYNVEXAU_CALL GetVexaEnumTypeCount(void);
ZYNVEXAU_C_API const char* ZYNVEXAU_CALL GetVexaEnumTypeAt(int32_t index, int32_t* attributeID);

/* Names back to numbers, compared exactly (case and blanks count). Each
 * writes up to `capacity` results, in stored order, and returns how many
 * there are in all, which may exceed `capacity`: call once with capacity 0
 * to size the arrays. 0 when nothing matches or `name` is null; the arrays
 * may be null when `capacity` is 0 or less. */

/* The attributes whose property name (table 2) is `name`: one for
 * "CZynVordaAIChannel.VoltageUnits", 538 for the bare "CZynVorda". */
ZYNVEXAU_C_API int32_t ZYNVEXAU_CALL GetVexaAttributesFromPropertyName(const char* name, int32_t* attributeIDs,
                                                                       int32_t capacity);

/* Every (attribute, value) whose enumerated value is named `name`, by
 * ascending attribute and then in the attribute's stored order. */
ZYNVEXAU_C_API int32_t ZYNVEXAU_CALL GetVexaEnumValuesFromName(const char* name, int32_t* attributeIDs, int32_t* values,
                                                               int32_t capacity);

#ifdef __cplusplus
}
#endif

#endif
