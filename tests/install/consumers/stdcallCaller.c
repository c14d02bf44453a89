/* Built with -mrtd, which makes stdcall every function's default (as MSVC's
 * /Gz does): the header's stated convention must still make these calls
 * cdecl. Otherwise each call leaves its arguments on the stack, and a million
 * calls run it out (or the names do not link). */
#include <zynvexau/enumLookup.h>

#include <stdio.h>
#include <string.h>

int __cdecl main(void) {
    static const char* const names[2] = {"AIVoltageUnitsFromCustomScale", "AIVoltageUnitsVolts"};
    static const int32_t values[2] = {10065, 10348};
    long wrong = 0, i;
    for (i = 0; i < 1000000; ++i) {
        const char* name = GetVexaEnumValueName(4244, values[i & 1]);
        wrong += name == NULL || strcmp(name, names[i & 1]) != 0;
        wrong += GetVexaAttributeIDFromEnumType("VordaAIVoltageUnits") != 4244;
    }
    printf("%ld wrong answers\n", wrong);
    return wrong != 0;
}
