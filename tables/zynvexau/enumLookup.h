/* Names of enumerated attribute values, as plain C functions.
 *
 * Every text returned is constant data of the library: it stays valid and
 * unchanged while the library is loaded and must not be freed or written.
 * None of these functions allocates, locks or keeps state. */
#ifndef ZYNVEXAU_ENUMLOOKUP_H
#define ZYNVEXAU_ENUMLOOKUP_H

#include <zynvexau/zynvexauExport.h>

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The name of `value` of attribute `attributeID` ("AIVoltageUnitsVolts" for
 * 4244 and 10348); the empty text for a row whose name is empty; null when
 * the attribute has no enumerated values or none with that value. */
ZYNVEXAU_C_API const char* ZYNVEXAU_CALL GetVexaEnumValueName(int32_t attributeID, int32_t value);

/* The attribute ID of an enum type name ("VordaAIVoltageUnits" gives 4244),
 * compared exactly; 0 when no type has that name or `enumTypeName` is null. */
ZYNVEXAU_C_API int32_t ZYNVEXAU_CALL GetVexaAttributeIDFromEnumType(const char* enumTypeName);

/* Listing, for callers that fill a list of choices. */

/* How many attributes have enumerated values, and the index-th of them in
 * ascending order (0 when `index` is out of range). */
ZYNVEXAU_C_API int32_t ZYNVEXAU_CALL GetVexaEnumAttributeCount(void);
ZYNVEXAU_C_API int32_t ZYNVEXAU_CALL GetVexaEnumAttributeAt(int32_t index);

/* The number of values of `attributeID` (0 when it has none), and the
 * index-th of them in stored order: its name, with the value written to
 * `*value` when `value` is not null; null when `index` is out of range. */
ZYNVEXAU_C_API int32_t ZYNVEXAU_CALL GetVexaEnumValueCount(int32_t attributeID);
ZYNVEXAU_C_API const char* ZYNVEXAU_CALL GetVexaEnumValueAt(int32_t attributeID, int32_t index, int32_t* value);

/* The enum type name of `attributeID`, or null when it has none. */
ZYNVEXAU_C_API const char* ZYNVEXAU_CALL GetVexaEnumTypeName(int32_t attributeID);

#ifdef __cplusplus
}
#endif

#endif
