// GetVexaAttributesFromPropertyName and GetVexaEnumValuesFromName on
// arbitrary names. Each answers the count of rows whose text equals the
// name and writes their numbers in stored order, no more than the room it
// is given; the name is read only up to its terminator (it ends its own
// allocation, so that the address sanitizer reports any read past it).
//
// Input: one mode byte, then the name's bytes (up to the first NUL). Mode 0
// takes the name as it is; otherwise the name is a stored property (odd
// modes) or value name (even modes), picked by the input's next two bytes,
// then cut short, lengthened by the input's rest, or changed at one byte,
// as the mode's high bits say, so that the fuzzer spends its time at and
// beside real names.
#include <zynvexau/enumLookup.h>
#include <zynvexau/textLookup.h>
#include "fuzzCheck.h"
#include "listing/listingWalk.h"

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::vector<std::string>& storedNames(bool properties) {
    static const std::pair<std::vector<std::string>, std::vector<std::string>> names = [] {
        std::pair<std::vector<std::string>, std::vector<std::string>> lists;
        listingWalk::forEachKeyed(listingWalk::tKeyedList::kPropertyNames,
                                  [&lists](int32_t, const char* text) { lists.first.push_back(text); });
        listingWalk::forEachEnumRow(
            [&lists](int32_t, int32_t, int32_t, const char* name) { lists.second.push_back(name); });
        return lists;
    }();
    return properties ? names.first : names.second;
}

std::string nameOf(const uint8_t* data, size_t size) {
    const uint8_t mode = data[0];
    std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    rest = rest.substr(0, rest.find('\0'));
    if (mode == 0 || rest.size() < 2) return rest;
    const std::vector<std::string>& names = storedNames((mode & 1) != 0);
    std::string name = names[(static_cast<uint8_t>(rest[0]) | static_cast<uint8_t>(rest[1]) << 8) % names.size()];
    rest = rest.substr(2);
    switch ((mode >> 1) % 4) {
    case 1:  // cut short by up to 8 bytes
        name.resize(name.size() - std::min<size_t>(name.size(), (mode >> 3) % 9));
        break;
    case 2:  // lengthened
        name += rest;
        break;
    case 3:  // one byte changed, if the rest gives one
        if (!name.empty() && !rest.empty() && rest[0] != '\0') name[(mode >> 3) % name.size()] = rest[0];
        break;
    default:  // as stored
        break;
    }
    return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string name = nameOf(data, size);
    // The name alone in an allocation of its size and terminator.
    const std::unique_ptr<char[]> owned(new char[name.size() + 1]);
    std::memcpy(owned.get(), name.c_str(), name.size() + 1);
    const char* const text = owned.get();

    // The oracle: a walk over every row of the listing exports.
    std::vector<int32_t> expectedIDs;
    listingWalk::forEachKeyed(listingWalk::tKeyedList::kPropertyNames, [&](int32_t key, const char* stored) {
        if (name == stored) expectedIDs.push_back(key);
    });
    std::vector<std::pair<int32_t, int32_t>> expectedValues;
    listingWalk::forEachEnumRow([&](int32_t attribute, int32_t, int32_t value, const char* stored) {
        if (name == stored) expectedValues.emplace_back(attribute, value);
    });

    // Room for every answer and two more, the two to stay untouched; then
    // room for one fewer than all.
    const int32_t properties = static_cast<int32_t>(expectedIDs.size());
    std::vector<int32_t> ids(expectedIDs.size() + 2, -7);
    FUZZ_CHECK(GetVexaAttributesFromPropertyName(text, ids.data(), properties) == properties,
               "'%s' names %d properties", name.c_str(), static_cast<int>(properties));
    for (size_t i = 0; i < ids.size(); ++i)
        FUZZ_CHECK(ids[i] == (i < expectedIDs.size() ? expectedIDs[i] : -7), "'%s': attribute %d of %d is %d",
                   name.c_str(), static_cast<int>(i), static_cast<int>(properties), static_cast<int>(ids[i]));
    if (properties > 0) {
        std::vector<int32_t> fewer(expectedIDs.size(), -7);
        FUZZ_CHECK(GetVexaAttributesFromPropertyName(text, fewer.data(), properties - 1) == properties,
                   "'%s' with less room", name.c_str());
        FUZZ_CHECK(fewer.back() == -7, "'%s': written past the room", name.c_str());
    }

    const int32_t values = static_cast<int32_t>(expectedValues.size());
    std::vector<int32_t> attributes(expectedValues.size() + 2, -7), numbers(expectedValues.size() + 2, -7);
    FUZZ_CHECK(GetVexaEnumValuesFromName(text, attributes.data(), numbers.data(), values) == values,
               "'%s' names %d values", name.c_str(), static_cast<int>(values));
    for (size_t i = 0; i < attributes.size(); ++i) {
        const bool answer = i < expectedValues.size();
        FUZZ_CHECK(attributes[i] == (answer ? expectedValues[i].first : -7) &&
                       numbers[i] == (answer ? expectedValues[i].second : -7),
                   "'%s': value %d of %d is %d/%d", name.c_str(), static_cast<int>(i), static_cast<int>(values),
                   static_cast<int>(attributes[i]), static_cast<int>(numbers[i]));
    }
    if (values > 0) {
        std::vector<int32_t> fewer(expectedValues.size(), -7);
        FUZZ_CHECK(GetVexaEnumValuesFromName(text, fewer.data(), nullptr, values - 1) == values, "'%s' with less room",
                   name.c_str());
        FUZZ_CHECK(fewer.back() == -7, "'%s': written past the room", name.c_str());
    }
    return 0;
}
