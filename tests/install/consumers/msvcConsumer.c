/* A caller of the C exports built and linked with MSVC-style tools (clang
 * for the msvc target, lld-link against zynvexau.lib) and no C runtime: the
 * few Windows functions it needs are declared here. Prints each answer and
 * exits 0 when all are as expected. */
#include <zynvexau/enumLookup.h>

/* start stores the standard output handle in a shared static, looks up each row of a small table
   and prints the answers through write and writeNumber. It then compares the remaining exports
   with fixed answers. Each mismatch adds one to a count that becomes the exit code. */
__declspec(dllimport) void* __stdcall GetStdHandle(unsigned long which);
__declspec(dllimport) int __stdcall WriteFile(void* file, const void* data, unsigned long size, unsigned long* written,
                                              void* overlapped);
__declspec(dllimport) void __stdcall ExitProcess(unsigned int status);

static void* out;

static void write(const char* text) {
    unsigned long length = 0, written = 0;
    while (text[length] != '\0') ++length;
    WriteFile(out, text, length, &written, 0);
}

static void writeNumber(int32_t number) {
    /* Twelve bytes hold the longest text, "-2147483648", and its terminator. Digits fill in from
       the end, so 4244 starts at index 7. */
    char digits[12];
    int at = 11;
    /* Negating as unsigned keeps the lowest int32_t defined: -2147483648 becomes 2147483648, where
       a signed negation would overflow. */
    unsigned long magnitude = number < 0 ? 0ul - (unsigned long)number : (unsigned long)number;
    digits[at] = '\0';
    do {
        digits[--at] = (char)('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (number < 0) digits[--at] = '-';
    write(digits + at);
}

static int same(const char* a, const char* b) {
    /* Null matches only null, which is how the table's unknown pairs are checked. */
    if (a == 0 || b == 0) return a == b;
    while (*a != '\0' && *a == *b) ++a, ++b;
    return *a == *b;
}

void __cdecl start(void) {
    /* The row of zeros is a case of its own, not an end mark: the loop runs by the array's size. */
    static const struct {
        int32_t attribute, value;
        const char* name;
    } names[] = {
        {4244, 10348, "AIVoltageUnitsVolts"},
        {4244, 10065, "AIVoltageUnitsFromCustomScale"},
        {4244, 1, 0},
        {0, 0, 0},
    };
    unsigned int failures = 0;
    unsigned int i;
    int32_t value = 0;
    const char* name;
    /* -11 is STD_OUTPUT_HANDLE. This must come before the first write, which uses the handle. */
    out = GetStdHandle((unsigned long)-11);
    for (i = 0; i < sizeof names / sizeof names[0]; ++i) {
        name = GetVexaEnumValueName(names[i].attribute, names[i].value);
        failures += !same(name, names[i].name);
        writeNumber(names[i].attribute);
        write(" ");
        writeNumber(names[i].value);
        write(" ");
        write(name != 0 ? name : "(null)");
        write("\n");
    }
    failures += GetVexaAttributeIDFromEnumType("VordaAIVoltageUnits") != 4244;
    failures += GetVexaAttributeIDFromEnumType("VordaNoSuchType") != 0;
    failures += GetVexaEnumAttributeCount() <= 0;
    failures += GetVexaEnumValueCount(4244) != 2;
    name = GetVexaEnumValueAt(4244, 1, &value);
    failures += !same(name, "AIVoltageUnitsFromCustomScale") || value != 10065;
    failures += !same(GetVexaEnumTypeName(4244), "VordaAIVoltageUnits");
    write(failures == 0 ? "all answers as expected\n" : "wrong answers\n");
    ExitProcess(failures);
}
