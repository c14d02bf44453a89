/* The plain exports called from C: the public header has to stand on its own
 * in a C99 translation unit, and the functions must link under their plain
 * names. */
#include <zynvexau/enumLookup.h>
#include <zynvexau/textLookup.h>

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

/* Looks up known names, values and attributes through the public functions as a C caller would,
   and counts the wrong answers. Two helpers each compare one answer with the expected one; on a
   mismatch they raise the shared counter and print both sides to stderr. The entry function resets
   the counter, runs the helpers, makes its remaining checks inline and returns the total, so 0
   means that each check passed. */
int vexaCheckExportsFromC(void);

static int failures;

/* A null expected name means that the lookup must find no row. The null test on the result comes
   before strcmp, which must not be given a null pointer. */
static void expectName(int32_t attributeID, int32_t value, const char* expected) {
    const char* name = GetVexaEnumValueName(attributeID, value);
    int same = expected == NULL ? name == NULL : name != NULL && strcmp(name, expected) == 0;
    if (!same) {
        ++failures;
        fprintf(stderr, "GetVexaEnumValueName(%ld, %ld): got %s%s%s, expected %s%s%s\n", (long)attributeID, (long)value,
                name ? "\"" : "", name ? name : "null", name ? "\"" : "", expected ? "\"" : "",
                expected ? expected : "null", expected ? "\"" : "");
    }
}

/* An expected 0 stands for no match, which is what unknown, empty and null type names must give. */
static void expectAttribute(const char* typeName, int32_t expected) {
    int32_t id = GetVexaAttributeIDFromEnumType(typeName);
    if (id != expected) {
        ++failures;
        fprintf(stderr, "GetVexaAttributeIDFromEnumType(%s%s%s): got %ld, expected %ld\n", typeName ? "\"" : "",
                typeName ? typeName : "null", typeName ? "\"" : "", (long)id, (long)expected);
    }
}

/* The number of failed checks; each one is described on stderr. */
int vexaCheckExportsFromC(void) {
    char copy[32];
    int32_t value = -1;
    const char* name;

    /* The counter is static, so without this reset a second call would add to the first call's
       failures. */
    failures = 0;
    expectName(4244, 10348, "AIVoltageUnitsVolts");
    expectName(6391, 10348, "ScalePreScaledUnitsVolts");
    expectName(546, 0, "InternalMaxTimebase");
    /* A stored row whose name is empty must give "", not null; only a missing row gives null. */
    expectName(1333, 0, "");
    expectName(4244, 10066, NULL);
    expectName(81, 10279, NULL);
    expectName(-1, 0, NULL);
    expectName(INT32_MIN, 0, NULL);

    expectAttribute("VordaAIVoltageUnits", 4244);
    expectAttribute("VordaScalePreScaledUnitsPrefix", 6390);
    expectAttribute("VordaScalePreScaledUnitsPref", 0);
    expectAttribute("", 0);
    expectAttribute(NULL, 0);
    /* A name in a buffer of the caller's own. */
    strcpy(copy, "VordaChannelType");
    expectAttribute(copy, 6271);

    if (GetVexaEnumAttributeCount() != 305) {
        ++failures;
        fprintf(stderr, "GetVexaEnumAttributeCount: got %ld, expected 305\n", (long)GetVexaEnumAttributeCount());
    }
    name = GetVexaEnumValueAt(80, 0, &value);
    /* The last comparison is of addresses: listing and lookup must return the same stored text,
       not equal copies. */
    if (name == NULL || strcmp(name, "RightJustified") != 0 || value != 10279 ||
        name != GetVexaEnumValueName(80, 10279)) {
        ++failures;
        fprintf(stderr, "GetVexaEnumValueAt(80, 0): got %s with %ld\n", name ? name : "null", (long)value);
    }
    name = GetVexaEnumTypeName(4244);
    if (name == NULL || strcmp(name, "VordaAIVoltageUnits") != 0) {
        ++failures;
        fprintf(stderr, "GetVexaEnumTypeName(4244): got %s\n", name ? name : "null");
    }
    {
        /* The reverse lookups with arrays of the caller's own. */
        int32_t ids[2] = {0, 0};
        int32_t values[2] = {0, 0};
        /* The calls run left to right and share ids, so the second one overwrites the 4244 left by
           the first before ids[0] is tested again. */
        if (GetVexaAttributesFromPropertyName("CZynVordaAIChannel.VoltageUnits", ids, 2) != 1 || ids[0] != 4244 ||
            GetVexaEnumValuesFromName("AIVoltageUnitsVolts", ids, values, 2) != 1 || ids[0] != 4244 ||
            values[0] != 10348) {
            ++failures;
            fprintf(stderr, "reverse lookups from C: got %ld and %ld\n", (long)ids[0], (long)values[0]);
        }
        name = GetVexaPropertyName(4244);
        if (name == NULL || strcmp(name, "CZynVordaAIChannel.VoltageUnits") != 0 || GetVexaPropertyNameCount() != 960) {
            ++failures;
            fprintf(stderr, "GetVexaPropertyName(4244): got %s\n", name ? name : "null");
        }
    }
    return failures;
}
