/* The string pack's layout as another compiler sees it: a C program, built
 * by mingw-w64 gcc, loads the installed DLLs built in the platform's C++ ABI,
 * takes their functions and data by decorated name (GetProcAddress), asks
 * the broker for a string pack by its class name, casts it with the class
 * IDs and calls the string pack's and its tables' operations through raw
 * vtable slots in the interfaces' slot order:
 *   tObject:             const cast, cast, getClass, ___KESHGetTObject,
 *                        destructor (one slot, deleting), assignment;
 *   iStringResource:     getString (attribute, value, form), getString
 *                        (table, key), addHeader,
 *                        doesAttributeHaveEnumeratedValues, isWendro;
 *   tStringResourceBase: _getEnumAttributeValue;
 *   a table:             getString, destructor, accessor.
 * Every text is compared with the tables as the plain C exports give them.
 * Members are __thiscall (this in ECX), a class returned by value comes back
 * through a hidden pointer after `this`.
 *
 *   layoutFromC BIN-FOLDER     prints one line per failure and a tally */
#include <windows.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#define THISCALL __attribute__((thiscall))

/* The hosts' value types as the platform lays them out. */
typedef struct {
    uint16_t* buffer; /* from the host allocator, null while empty */
    size_t length;
    size_t capacity;
    unsigned char allocationFailed;
} tWideString;

typedef struct {
    int32_t code;
    int32_t line;
    void* description;
    char component[32];
    char file[96];
} tStatus2;

typedef struct {
    const void* implementation;
    void* library;
} tClass;

typedef struct {
    int32_t key;
    const char* text;
} tEntry;

typedef void (*tSlot)(void); /* a slot as gcc takes any function: cast to its type at the call */
typedef tSlot* tVtable;

/* tObject's slots */
typedef const void*(THISCALL* tConstCast)(const void* self, const unsigned long* classID);
typedef void*(THISCALL* tCast)(void* self, const unsigned long* classID);
typedef tClass*(THISCALL* tGetClass)(const void* self, tClass* result, long* status);
typedef void*(THISCALL* tGetTObject)(void* self);
typedef void*(THISCALL* tDeletingDestructor)(void* self, unsigned int flags);
typedef void*(THISCALL* tAssign)(void* self, const void* other);
/* iStringResource's */
typedef unsigned long(THISCALL* tEnumString)(const void* self, long attribute, long value, long form, tStatus2* status,
                                             tWideString* text);
typedef unsigned long(THISCALL* tTableString)(const void* self, long table, long key, tStatus2* status,
                                              tWideString* text);
typedef void(THISCALL* tAddHeader)(const void* self, const tWideString* header, tStatus2* status, tWideString* report);
typedef unsigned long(THISCALL* tHasValues)(const void* self, long attribute);
typedef unsigned long(THISCALL* tIsWendro)(const void* self);
/* tStringResourceBase's */
typedef unsigned long(THISCALL* tEnumValue)(const void* self, long attribute, long value, tStatus2* status,
                                            tWideString* text);
/* a table's */
typedef tWideString*(THISCALL* tTableGetString)(void* self, tWideString* result, long key);
typedef const tEntry*(THISCALL* tAccessor)(const void* self, uint32_t* count);

/* functions the DLLs export */
typedef void*(__cdecl* tCreateObject)(const char* name, long* status);
typedef void(__cdecl* tDestroyObject)(void* object, long* status);
typedef void(__cdecl* tMemDelete)(void* block);
typedef void(THISCALL* tConstruct)(void* self);
typedef void(THISCALL* tConstructFromText)(void* self, const char* text);
typedef void(THISCALL* tDestruct)(void* self);
typedef const void*(THISCALL* tRegisteredTable)(const void* self, long table);
typedef const char*(__cdecl* tNameOf)(void);
typedef int32_t(__cdecl* tCount)(void);
typedef int32_t(__cdecl* tCountOf)(int32_t);
typedef const char*(__cdecl* tRowAt)(int32_t index, int32_t* key);
typedef const char*(__cdecl* tValueAt)(int32_t attribute, int32_t index, int32_t* value);
typedef const char*(__cdecl* tValueName)(int32_t attribute, int32_t value);

static int passed, failed;

static void check(int condition, const char* what, long a, long b) {
    if (condition) {
        ++passed;
        return;
    }
    ++failed;
    if (failed <= 20) printf("FAIL %s (%ld, %ld)\n", what, a, b);
}

static HMODULE vexau, kesh, quelm, vorn, plix;

static void* symbol(HMODULE module, const char* name) {
    void* found = (void*)GetProcAddress(module, name);
    if (found == NULL) {
        printf("FAIL no export %s\n", name);
        ++failed;
    }
    return found;
}

static tConstruct newWideString, newStatus;
static tConstructFromText newWideStringFrom;
static tMemDelete memDelete;

static void wideString(tWideString* text) { newWideString(text); }
/* What the header's in-line destructor does. */
static void endWideString(tWideString* text) { memDelete(text->buffer); }
static void status(tStatus2* status) { newStatus(status); }

/* The wide string holds exactly the ASCII text (a null text: nothing). */
static int holds(const tWideString* text, const char* ascii) {
    size_t length = ascii != NULL ? strlen(ascii) : 0;
    size_t i;
    if (text->length != length) return 0;
    for (i = 0; i < length; ++i)
        if (text->buffer[i] != (unsigned char)ascii[i]) return 0;
    return 1;
}

static tSlot slot(const void* part, int index) { return (*(const tVtable*)part)[index]; }

int main(int argc, char** argv) {
    char path[MAX_PATH];
    long brokerStatus = 0;
    if (argc != 2) return 2;
    snprintf(path, sizeof path, "%s\\zynvexau.dll", argv[1]);
    /* Its hosts from its own folder. */
    vexau = LoadLibraryExA(path, NULL, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (vexau == NULL) {
        printf("FAIL cannot load %s: error %lu\n", path, (unsigned long)GetLastError());
        return 1;
    }
    kesh = GetModuleHandleA("zynkeshu.dll");
    quelm = GetModuleHandleA("zynquelmu.dll");
    vorn = GetModuleHandleA("zynvornu.dll");
    plix = GetModuleHandleA("ZYNPLIXU.dll");
    if (!kesh || !quelm || !vorn || !plix) {
        printf("FAIL the hosts are not loaded beside zynvexau.dll\n");
        return 1;
    }

    tCreateObject createObject = (tCreateObject)symbol(kesh, "?createObject@nZYNKESH100@@YAPAVtObject@1@PBDAAJ@Z");
    tDestroyObject destroyObject = (tDestroyObject)symbol(kesh, "?destroyObject@nZYNKESH100@@YAXPAVtObject@1@AAJ@Z");
    tDestruct endClass = (tDestruct)symbol(kesh, "??1tClass@nZYNKESH100@@QAE@XZ");
    const unsigned long* objectID = (const unsigned long*)symbol(kesh, "?___classID@tObject@nZYNKESH100@@2KB");
    const unsigned long* packID =
        (const unsigned long*)symbol(vexau, "?___classID@tCppEnglishStringPack@nZYNVEXA100@@2KB");
    const void* record = symbol(
        vexau, "?___myClassImplementation@tCppEnglishStringPack@nZYNVEXA100@@2VtClassImplementation@nZYNKESH100@@B");
    tNameOf className = (tNameOf)symbol(vexau, "?getStringPackClassName@nZYNVEXA100@@YAPBDXZ");
    const unsigned long* resourceID =
        (const unsigned long*)symbol(quelm, "?___classID@iStringResource@nZYNQUELM100@@2KB");
    const unsigned long* baseID =
        (const unsigned long*)symbol(quelm, "?___classID@tStringResourceBase@nZYNQUELM100@@2KB");
    tRegisteredTable registeredTable = (tRegisteredTable)symbol(
        quelm, "?getRegisteredTable@tStringResourceBase@nZYNQUELM100@@QBEPBViStringTable@2@J@Z");
    newWideString = (tConstruct)symbol(quelm, "??0tWideString@nZYNQUELM100@@QAE@XZ");
    newWideStringFrom = (tConstructFromText)symbol(quelm, "??0tWideString@nZYNQUELM100@@QAE@PBD@Z");
    newStatus = (tConstruct)symbol(vorn, "??0tStatus2@nZYNVORN100@@QAE@XZ");
    memDelete = (tMemDelete)symbol(plix, "?_memDelete@@YAXPAX@Z");
    tValueName valueName = (tValueName)symbol(vexau, "GetVexaEnumValueName");
    tCount attributeCount = (tCount)symbol(vexau, "GetVexaEnumAttributeCount");
    tCountOf attributeAt = (tCountOf)symbol(vexau, "GetVexaEnumAttributeAt");
    tCountOf valueCount = (tCountOf)symbol(vexau, "GetVexaEnumValueCount");
    tValueAt valueAt = (tValueAt)symbol(vexau, "GetVexaEnumValueAt");
    struct {
        long id;
        const char* count;
        const char* at;
    } tables[] = {{4, "GetVexaErrorPropertyLabelCount", "GetVexaErrorPropertyLabelAt"},
                  {5, "GetVexaReportFragmentCount", "GetVexaReportFragmentAt"},
                  {2, "GetVexaPropertyNameCount", "GetVexaPropertyNameAt"}};
    if (failed) return 1;
    check(strcmp(className(), "nZYNVEXA100::tCppEnglishStringPack") == 0, "the class name", 0, 0);

    void* object = createObject("nZYNVEXA100::tCppEnglishStringPack", &brokerStatus);
    check(object != NULL && brokerStatus == 0, "createObject by the class name", brokerStatus, 0);
    if (object == NULL) return 1;

    /* tObject part */
    const void* pack = ((tConstCast)slot(object, 0))(object, packID);
    void* packToo = ((tCast)slot(object, 1))(object, packID);
    check(pack != NULL && pack == packToo, "slots 0 and 1: both casts to the string pack", 0, 0);
    check(((tConstCast)slot(object, 0))(object, objectID) == object, "slot 0: the cast to tObject", 0, 0);
    long classStatus = 0;
    tClass named = {NULL, NULL};
    tClass* returned = ((tGetClass)slot(object, 2))(object, &named, &classStatus);
    check(returned == &named && named.implementation == record && named.library == NULL && classStatus == 0,
          "slot 2: getClass names the class record", classStatus, 0);
    endClass(&named);
    check(((tGetTObject)slot(object, 3))(object) == object, "slot 3: ___KESHGetTObject", 0, 0);
    check(((tAssign)slot(object, 5))(object, object) == object, "slot 5: the assignment", 0, 0);

    /* The two casts behave alike in the string pack, so their order is read
     * where the bases define them: tObject's own dispatch table holds its
     * const cast first, then the other, and its assignment last; the table
     * base's holds its getString first. */
    const tSlot* objectTable = (const tSlot*)symbol(kesh, "??_7tObject@nZYNKESH100@@6B@");
    const tSlot* tableBaseTable = (const tSlot*)symbol(quelm, "??_7tStringTableBase@nZYNQUELM100@@6B@");
    if (objectTable == NULL || tableBaseTable == NULL) return 1;
    check(objectTable[0] == (tSlot)symbol(kesh, "?___CPPKRLDynamicCast@tObject@nZYNKESH100@@UBEPBXPBK@Z"),
          "tObject slot 0: the const cast", 0, 0);
    check(objectTable[1] == (tSlot)symbol(kesh, "?___CPPKRLDynamicCast@tObject@nZYNKESH100@@UAEPAXPBK@Z"),
          "tObject slot 1: the cast", 0, 0);
    check(objectTable[5] == (tSlot)symbol(kesh, "??4tObject@nZYNKESH100@@UAEAAV01@ABV01@@Z"),
          "tObject slot 5: the assignment", 0, 0);
    check(
        tableBaseTable[0] == (tSlot)symbol(quelm, "?getString@tStringTableBase@nZYNQUELM100@@UAE?AVtWideString@2@J@Z"),
        "tStringTableBase slot 0: getString", 0, 0);

    /* iStringResource part */
    const void* resource = ((tConstCast)slot(object, 0))(object, resourceID);
    const void* base = ((tConstCast)slot(object, 0))(object, baseID);
    check(resource != NULL && base != NULL && resource != base && resource != object, "the parts' casts", 0, 0);
    if (resource == NULL || base == NULL) return 1;
    tEnumString enumString = (tEnumString)slot(resource, 0);
    tTableString tableString = (tTableString)slot(resource, 1);
    tEnumValue enumValue = (tEnumValue)slot(base, 0);
    tStatus2 textStatus;
    tWideString text;
    status(&textStatus);

    int32_t attributes = attributeCount(), a, v;
    long asked = 0;
    for (a = 0; a < attributes; ++a) {
        int32_t attribute = attributeAt(a);
        int32_t values = valueCount(attribute);
        check(((tHasValues)slot(resource, 3))(resource, attribute) == 1, "slot 3: has enumerated values", attribute, 0);
        for (v = 0; v < values; ++v) {
            int32_t value = 0;
            const char* expected = valueAt(attribute, v, &value);
            /* The first row of a repeated value answers. */
            expected = valueName(attribute, value);
            int named = expected != NULL && expected[0] != '\0';
            wideString(&text);
            unsigned long answer = enumString(resource, attribute, value, 0, &textStatus, &text);
            check(answer == (unsigned long)named && holds(&text, named ? expected : NULL),
                  "slot 0: getString of an enumerated value", attribute, value);
            endWideString(&text);
            wideString(&text);
            answer = enumValue(base, attribute, value, &textStatus, &text);
            check(answer == (unsigned long)named && holds(&text, named ? expected : NULL),
                  "tStringResourceBase slot 0: _getEnumAttributeValue", attribute, value);
            endWideString(&text);
            ++asked;
        }
    }
    check(((tHasValues)slot(resource, 3))(resource, 0) == 0, "slot 3: no enumerated values for 0", 0, 0);
    check(((tIsWendro)slot(resource, 4))(resource) == 0, "slot 4: isWendro", 0, 0);
    check(textStatus.code == 0, "the status stays 0", textStatus.code, 0);

    /* The three tables, through the framework and through their own slots. */
    size_t t;
    for (t = 0; t < sizeof tables / sizeof tables[0]; ++t) {
        tCount rowCount = (tCount)symbol(vexau, tables[t].count);
        tRowAt rowAt = (tRowAt)symbol(vexau, tables[t].at);
        void* table = (void*)registeredTable(base, tables[t].id);
        uint32_t count = 0;
        int32_t r;
        if (rowCount == NULL || rowAt == NULL || table == NULL) {
            check(0, "table registered", tables[t].id, 0);
            continue;
        }
        const tEntry* rows = ((tAccessor)slot(table, 2))(table, &count);
        check(rows != NULL && (int32_t)count == rowCount(), "table slot 2: the accessor's count", tables[t].id, count);
        for (r = 0; r < rowCount() && r < (int32_t)count; ++r) {
            int32_t key = 0;
            const char* expected = rowAt(r, &key);
            check(rows[r].key == key && rows[r].text == expected, "table slot 2: the accessor's rows", tables[t].id, r);
            wideString(&text);
            unsigned long answer = tableString(resource, tables[t].id, key, &textStatus, &text);
            check(answer == 1 && holds(&text, expected), "slot 1: getString of a table row", tables[t].id, key);
            endWideString(&text);
            tWideString row;
            tWideString* got = ((tTableGetString)slot(table, 0))(table, &row, key);
            /* A repeated key answers with its first row. */
            int32_t first = 0;
            while (rows[first].key != key) ++first;
            check(got == &row && holds(&row, rows[first].text), "table slot 0: getString", tables[t].id, key);
            endWideString(&row);
        }
    }

    /* addHeader: the header and the line feed fragment. */
    tWideString header, report;
    newWideStringFrom(&header, "Header");
    wideString(&report);
    ((tAddHeader)slot(resource, 2))(resource, &header, &textStatus, &report);
    check(holds(&report, "Header\n"), "slot 2: addHeader", (long)report.length, 0);
    endWideString(&header);
    endWideString(&report);

    destroyObject(object, &brokerStatus);
    check(brokerStatus == 0, "destroyObject", brokerStatus, 0);

    /* A second string pack ended through its one destructor slot, with the
     * flag that frees it: the next one is made in the freed place or beside. */
    object = createObject("nZYNVEXA100::tCppEnglishStringPack", &brokerStatus);
    check(object != NULL, "a second string pack", brokerStatus, 0);
    if (object != NULL) {
        ((tDeletingDestructor)slot(object, 4))(object, 1);
        object = createObject("nZYNVEXA100::tCppEnglishStringPack", &brokerStatus);
        check(object != NULL && brokerStatus == 0, "slot 4: a string pack after one deleted", brokerStatus, 0);
        if (object != NULL) destroyObject(object, &brokerStatus);
    }

    printf("layout from C: %ld enumerated values asked, %d passed, %d failed\n", asked, passed, failed);
    FreeLibrary(vexau);
    return failed == 0 ? 0 : 1;
}
