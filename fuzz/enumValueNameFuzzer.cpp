// GetVexaEnumValueName on arbitrary (attribute ID, value) pairs. A name
// returned is the stored text of the first row of that attribute's table
// whose key is the value (the very pointer, not a copy); null is returned
// only when the attribute has no table or no row with that key.
//
// Input: one mode byte, then two 32-bit numbers. Mode 0 takes both numbers
// as they are; mode 1 picks the attribute from the listing exports by the
// first number; mode 2 also picks a stored value by the second, nudged by the
// mode byte's high bits, so that the fuzzer spends its time near real rows.
#include <zynvexau/enumLookup.h>
#include "fuzzCheck.h"
#include "listing/listingWalk.h"

#include <cstring>

namespace {
int32_t read32(const uint8_t* data, size_t size, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(at + i < size ? data[at + i] : 0) << (8 * i);
    int32_t signedValue;
    std::memcpy(&signedValue, &value, sizeof signedValue);
    return signedValue;
}

// Whether the listing exports list `attribute`, by a walk over all of them:
// the oracle shares nothing with the lookup's hash indexes.
bool listed(int32_t attribute) {
    return !listingWalk::forEachEnumAttribute([attribute](int32_t id) { return id != attribute; });
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t mode = data[0];
    int32_t attribute = read32(data, size, 1);
    int32_t value = read32(data, size, 5);
    if ((mode & 3) != 0) {
        attribute = GetVexaEnumAttributeAt(static_cast<int32_t>(static_cast<uint32_t>(attribute) %
                                                                static_cast<uint32_t>(GetVexaEnumAttributeCount())));
        if ((mode & 3) >= 2) {
            const int32_t nudge = static_cast<int32_t>(mode >> 2) - 32;
            const uint32_t count = static_cast<uint32_t>(GetVexaEnumValueCount(attribute));
            int32_t stored = 0;
            GetVexaEnumValueAt(attribute, static_cast<int32_t>(static_cast<uint32_t>(value) % count), &stored);
            value = static_cast<int32_t>(static_cast<uint32_t>(stored) + static_cast<uint32_t>(nudge % 3));
        }
    }

    const char* name = GetVexaEnumValueName(attribute, value);
    const bool hasTable = listed(attribute);
    // The text of the first row whose key is the value, through the listing.
    const char* first = nullptr;
    if (hasTable)
        listingWalk::forEachEnumValue(attribute, [&first, value](int32_t, int32_t key, const char* text) {
            if (key == value) first = text;
            return key != value;
        });
    const bool found = first != nullptr;

    if (name != nullptr) {
        FUZZ_CHECK(hasTable, "attribute %d has no table, yet %d is named '%s'", static_cast<int>(attribute),
                   static_cast<int>(value), name);
        FUZZ_CHECK(found && first == name, "'%s' for %d/%d is not the stored text of its row", name,
                   static_cast<int>(attribute), static_cast<int>(value));
    } else {
        FUZZ_CHECK(!found, "%d/%d has row '%s' but gave null", static_cast<int>(attribute), static_cast<int>(value),
                   first);
    }
    return 0;
}
