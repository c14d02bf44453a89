// GetVexaAttributeIDFromEnumType on arbitrary bytes (up to the first NUL, as
// a C caller would pass them). An ID returned names an attribute that has a
// value table and whose type name is byte-equal to the input; 0 is returned
// only when no attribute's type name equals the input.
#include <zynvexau/enumLookup.h>
#include "fuzzCheck.h"
#include "listing/listingWalk.h"

#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);  // owns a NUL behind the bytes
    const char* name = input.c_str();
    const int32_t id = GetVexaAttributeIDFromEnumType(name);

    // The oracle: a walk over the listing exports, sharing nothing with the
    // lookup's hash index.
    int32_t named = 0;
    bool listed = false;
    listingWalk::forEachEnumAttribute([&](int32_t attribute) {
        const char* typeName = GetVexaEnumTypeName(attribute);
        if (attribute == id) listed = true;
        if (typeName != nullptr && std::strcmp(typeName, name) == 0 && named == 0) named = attribute;
    });

    if (id != 0) {
        const char* typeName = GetVexaEnumTypeName(id);
        FUZZ_CHECK(listed, "ID %d for '%s' has no value table", static_cast<int>(id), name);
        FUZZ_CHECK(GetVexaEnumValueCount(id) > 0, "ID %d has an empty table", static_cast<int>(id));
        FUZZ_CHECK(typeName != nullptr && std::strcmp(typeName, name) == 0, "ID %d is typed '%s', not '%s'",
                   static_cast<int>(id), typeName ? typeName : "(none)", name);
        FUZZ_CHECK(named == id, "'%s' names attribute %d, not %d", name, static_cast<int>(named), static_cast<int>(id));
    } else {
        FUZZ_CHECK(named == 0, "'%s' names attribute %d but gave 0", name, static_cast<int>(named));
    }
    return 0;
}
