// GetVexaEnumValueName on arbitrary (attribute ID, value) pairs. A name
// returned is the stored text of the first row of that attribute's table
// whose key is the value (the very pointer, not a copy); null is returned
// only when the attribute has no table or no row with that key.
//
// Input: one mode byte, then two 32-bit numbers. Mode 0 takes both numbers
// as they are; mode 1 picks the attribute from the catalogue by the first
// number; mode 2 also picks a stored value by the second, nudged by the
// mode byte's high bits, so that the fuzzer spends its time near real rows.
#include "enumCatalogData.h"
#include <zynvexau/enumLookup.h>
#include "fuzzCheck.h"

#include <cstring>

using namespace nZYNVEXA100::catalog;

namespace {
int32_t read32(const uint8_t* data, size_t size, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(at + i < size ? data[at + i] : 0) << (8 * i);
    int32_t signedValue;
    std::memcpy(&signedValue, &value, sizeof signedValue);
    return signedValue;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t mode = data[0];
    int32_t attribute = read32(data, size, 1);
    int32_t value = read32(data, size, 5);
    if ((mode & 3) != 0) {
        const tEnumTable& picked = kEnumTables[static_cast<uint32_t>(attribute) % kEnumTableCount];
        attribute = picked.attributeID;
        if ((mode & 3) >= 2) {
            const int32_t nudge = static_cast<int32_t>(mode >> 2) - 32;
            value = static_cast<int32_t>(static_cast<uint32_t>(picked.rows[static_cast<uint32_t>(value) % picked.count].key) +
                                         static_cast<uint32_t>(nudge % 3));
        }
    }

    const char* name = GetVexaEnumValueName(attribute, value);
    const tEnumTable* table = findEnumTable(attribute);
    const tStringTableEntry* first = nullptr;
    if (table != nullptr)
        for (uint32_t i = 0; i < table->count && first == nullptr; ++i)
            if (table->rows[i].key == value) first = &table->rows[i];

    if (name != nullptr) {
        FUZZ_CHECK(table != nullptr, "attribute %d has no table, yet %d is named '%s'", static_cast<int>(attribute),
                   static_cast<int>(value), name);
        FUZZ_CHECK(first != nullptr && first->text == name, "'%s' for %d/%d is not the stored text of its row", name,
                   static_cast<int>(attribute), static_cast<int>(value));
    } else {
        FUZZ_CHECK(first == nullptr, "%d/%d has row '%s' but gave null", static_cast<int>(attribute),
                   static_cast<int>(value), first->text);
    }
    return 0;
}
