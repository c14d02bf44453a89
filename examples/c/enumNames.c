/* Names of enumerated attribute values through the library's plain C
 * exports: no object, no allocation, no status. */
#include <zynvexau/enumLookup.h>

#include <inttypes.h>
#include <stdio.h>

static const char* orNone(const char* text) { return text != NULL ? text : "(none)"; }

int main(void) {
    int32_t attribute;
    int32_t count;
    int32_t i;

    /* One value of one attribute. */
    printf("4244 10348: %s\n", orNone(GetVexaEnumValueName(4244, 10348)));
    /* The same value names something else under another attribute... */
    printf("6391 10348: %s\n", orNone(GetVexaEnumValueName(6391, 10348)));
    /* ...and nothing under an attribute whose table lacks it. */
    printf("4244 0: %s\n", orNone(GetVexaEnumValueName(4244, 0)));

    /* From an enum type name to its attribute, then every value in stored order. */
    attribute = GetVexaAttributeIDFromEnumType("VordaAIVoltageUnits");
    printf("VordaAIVoltageUnits: %" PRId32 "\n", attribute);
    count = GetVexaEnumValueCount(attribute);
    for (i = 0; i < count; ++i) {
        int32_t value = 0;
        const char* name = GetVexaEnumValueAt(attribute, i, &value);
        printf("  %" PRId32 " %s\n", value, orNone(name));
    }

    /* Names are compared exactly. */
    printf("vordaaivoltageunits: %" PRId32 "\n", GetVexaAttributeIDFromEnumType("vordaaivoltageunits"));

    printf("attributes with enumerated values: %" PRId32 "\n", GetVexaEnumAttributeCount());
    printf("first and last: %" PRId32 " %" PRId32 "\n", GetVexaEnumAttributeAt(0),
           GetVexaEnumAttributeAt(GetVexaEnumAttributeCount() - 1));
    return 0;
}
