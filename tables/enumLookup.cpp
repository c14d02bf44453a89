#include "enumLookup.h"

#include "enumCatalogChecks.h"
#include "enumTypeNames.h"

using namespace nZYNVEXA100::catalog;

const char* GetVexaEnumValueName(int32_t attributeID, int32_t value) {
    const tEnumTable* table = findEnumTable(attributeID);
    if (table == nullptr) return nullptr;
    for (uint32_t i = 0; i < table->count; ++i)
        if (table->rows[i].key == value) return table->rows[i].text;
    return nullptr;
}

int32_t GetVexaAttributeIDFromEnumType(const char* enumTypeName) {
    return enumTypeName != nullptr ? findAttributeOfType(enumTypeName) : 0;
}

int32_t GetVexaEnumAttributeCount(void) { return static_cast<int32_t>(kEnumTableCount); }

int32_t GetVexaEnumAttributeAt(int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= kEnumTableCount) return 0;
    return kEnumTables[index].attributeID;
}

int32_t GetVexaEnumValueCount(int32_t attributeID) {
    const tEnumTable* table = findEnumTable(attributeID);
    return table != nullptr ? static_cast<int32_t>(table->count) : 0;
}

const char* GetVexaEnumValueAt(int32_t attributeID, int32_t index, int32_t* value) {
    const tEnumTable* table = findEnumTable(attributeID);
    if (table == nullptr || index < 0 || static_cast<uint32_t>(index) >= table->count) return nullptr;
    if (value != nullptr) *value = table->rows[index].key;
    return table->rows[index].text;
}

const char* GetVexaEnumTypeName(int32_t attributeID) {
    const tEnumTable* table = findEnumTable(attributeID);
    return table != nullptr ? table->typeName : nullptr;
}
