// GetVexaAttributeIDFromEnumType on arbitrary bytes (up to the first NUL, as
// a C caller would pass them). An ID returned names an attribute that has a
// value table and whose type name is byte-equal to the input; 0 is returned
// only when no attribute's type name equals the input.
#include "enumCatalogData.h"
#include <zynvexau/enumLookup.h>
#include "fuzzCheck.h"

#include <cstring>
#include <string>

using namespace nZYNVEXA100::catalog;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);  // owns a NUL behind the bytes
    const char* name = input.c_str();
    const int32_t id = GetVexaAttributeIDFromEnumType(name);

    if (id != 0) {
        const tEnumTable* table = findEnumTable(id);
        FUZZ_CHECK(table != nullptr, "ID %d for '%s' has no value table", static_cast<int>(id), name);
        FUZZ_CHECK(table->count > 0, "ID %d has an empty table", static_cast<int>(id));
        FUZZ_CHECK(table->typeName != nullptr && std::strcmp(table->typeName, name) == 0,
                   "ID %d is typed '%s', not '%s'", static_cast<int>(id), table->typeName ? table->typeName : "(none)",
                   name);
        FUZZ_CHECK(GetVexaEnumValueCount(id) == static_cast<int32_t>(table->count), "listing disagrees for %d",
                   static_cast<int>(id));
    } else {
        for (const tEnumTable& table : kEnumTables)
            FUZZ_CHECK(table.typeName == nullptr || std::strcmp(table.typeName, name) != 0,
                       "'%s' names attribute %d but gave 0", name, static_cast<int>(table.attributeID));
    }
    return 0;
}
