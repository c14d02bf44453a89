// The walk over the enumerated values as the listing exports give them, in
// their order: for the tests that hold a lookup against the listing, which
// shares nothing with the lookups' indexes.
#ifndef ZYNVEXAU_TESTS_ENUMLISTING_H
#define ZYNVEXAU_TESTS_ENUMLISTING_H

#include <zynvexau/enumLookup.h>

#include <cstdint>

namespace support {

// visit(attributeID) for every attribute with enumerated values, ascending.
template <class tVisit>
void forEachEnumAttribute(tVisit visit) {
    for (int32_t i = 0; i < GetVexaEnumAttributeCount(); ++i) visit(GetVexaEnumAttributeAt(i));
}

// visit(attributeID, row, value, name) for every row: attributes
// ascending, each one's rows in stored order.
template <class tVisit>
void forEachEnumRow(tVisit visit) {
    forEachEnumAttribute([&visit](int32_t attribute) {
        for (int32_t row = 0; row < GetVexaEnumValueCount(attribute); ++row) {
            int32_t value = 0;
            const char* name = GetVexaEnumValueAt(attribute, row, &value);
            visit(attribute, row, value, name);
        }
    });
}

}  // namespace support

#endif
