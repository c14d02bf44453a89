// The walk over the listing exports (zynvexau/enumLookup.h, textLookup.h):
// every row each list holds, in the order the exports give them. Read by the
// programs built on the exports (the tool, the tests, the fuzzers) rather
// than by the library, and not installed: the exports are the interface, and
// this is one loop over them that each of those programs would otherwise
// write again.
//
// A visitor may return void, and sees every row; or bool, and stops the walk
// by returning false, which the walk then returns (true: it saw every row).
#ifndef ZYNVEXAU_LISTING_LISTINGWALK_H
#define ZYNVEXAU_LISTING_LISTINGWALK_H

#include <zynvexau/enumLookup.h>
#include <zynvexau/textLookup.h>

#include <cstdint>
#include <type_traits>

namespace listingWalk {

namespace detail {
template <class tVisit, class... tArguments>
bool visited(tVisit& visit, tArguments... arguments) {
    if constexpr (std::is_void_v<std::invoke_result_t<tVisit&, tArguments...>>) {
        visit(arguments...);
        return true;
    } else {
        return static_cast<bool>(visit(arguments...));
    }
}

// visit(key, text) for the `count` rows that at(index, &key) gives.
template <class tAt, class tVisit>
bool forEachKeyed(int32_t count, tAt at, tVisit& visit) {
    for (int32_t i = 0; i < count; ++i) {
        int32_t key = 0;
        const char* text = at(i, &key);
        if (!visited(visit, key, text)) return false;
    }
    return true;
}
}  // namespace detail

// visit(attributeID) for every attribute with enumerated values, ascending.
template <class tVisit>
bool forEachEnumAttribute(tVisit visit) {
    for (int32_t i = 0; i < GetVexaEnumAttributeCount(); ++i)
        if (!detail::visited(visit, GetVexaEnumAttributeAt(i))) return false;
    return true;
}

// visit(row, value, name) for every row of one attribute, in stored order
// (none for an attribute without enumerated values).
template <class tVisit>
bool forEachEnumValue(int32_t attribute, tVisit visit) {
    const int32_t count = GetVexaEnumValueCount(attribute);
    for (int32_t row = 0; row < count; ++row) {
        int32_t value = 0;
        const char* name = GetVexaEnumValueAt(attribute, row, &value);
        if (!detail::visited(visit, row, value, name)) return false;
    }
    return true;
}

// visit(attributeID, row, value, name) for every row: attributes ascending,
// each one's rows in stored order.
template <class tVisit>
bool forEachEnumRow(tVisit visit) {
    return forEachEnumAttribute([&visit](int32_t attribute) {
        return forEachEnumValue(attribute, [&visit, attribute](int32_t row, int32_t value, const char* name) {
            return detail::visited(visit, attribute, row, value, name);
        });
    });
}

// The lists whose rows are a key and a text: the property names (the key
// is the attribute ID), the error property labels, the report fragments and
// the enum type names (the key is the attribute ID).
enum class tKeyedList { kPropertyNames, kErrorPropertyLabels, kReportFragments, kEnumTypes };

// visit(key, text) for every row of `list`, in stored order.
template <class tVisit>
bool forEachKeyed(tKeyedList list, tVisit visit) {
    switch (list) {
    case tKeyedList::kPropertyNames:
        return detail::forEachKeyed(GetVexaPropertyNameCount(), GetVexaPropertyNameAt, visit);
    case tKeyedList::kErrorPropertyLabels:
        return detail::forEachKeyed(GetVexaErrorPropertyLabelCount(), GetVexaErrorPropertyLabelAt, visit);
    case tKeyedList::kReportFragments:
        return detail::forEachKeyed(GetVexaReportFragmentCount(), GetVexaReportFragmentAt, visit);
    case tKeyedList::kEnumTypes:
        return detail::forEachKeyed(GetVexaEnumTypeCount(), GetVexaEnumTypeAt, visit);
    }
    return true;
}

}  // namespace listingWalk

#endif
