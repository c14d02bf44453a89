// The one translation unit that stores the catalogue: the exported lookups
// and the table factory both read it here, so that its rows and texts exist
// once in the library.
#include <zynvexau/enumLookup.h>
#include "enumValueTableFactory.h"
#include "catalogueRowText.h"

#include "enumCatalogueChecks.h"
#include "enumCatalogueIndexes.h"
#include "enumCatalogueRows.h"
#include "enumTypeNameIndex.h"
#include <zynvexau/tStringTable.h>

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace nZYNVEXA100::catalogue;

const char* ZYNVEXAU_CALL GetVexaEnumValueName(int32_t attributeID, int32_t value) {
    // The text is read before the keys are known to match, and the answer
    // branches on the match: a caller whose keys mostly hit (or mostly
    // miss) has the branch predicted and gets the answer without waiting
    // for the comparison.
    uint32_t slot = valueSlot(attributeID, value);
    const char* text = kRowPool.rows[slotRow(slot)].text;
    // One test of both keys, so that one branch is predicted, not two.
    uint32_t differ = (static_cast<uint32_t>(kAttributeByPosition[slotPosition(slot)]) ^ static_cast<uint32_t>(attributeID)) |
                      (slotValue(slot) ^ static_cast<uint32_t>(value));
    if (__builtin_expect(differ == 0, 1)) return text;
    // An empty asm the compiler cannot move into a conditional move, so
    // that the answer is a branch and not a data dependence on the test.
    const char* none = nullptr;
    __asm__("" : "+r"(none));
    return none;
}

namespace {

// Whether the `length` bytes at `a` and `b` agree. For the length of a type
// name they are compared as a fixed number of 8-byte words, the last ones
// overlapping the others as needed, so that the work does not branch on
// the length.
bool sameBytes(const char* a, const char* b, std::size_t length) {
    if (length < 8 || length > kLongestTypeName) return std::memcmp(a, b, length) == 0;
    uint64_t differ = 0;
    for (std::size_t i = 0; i < kLongestTypeName; i += 8) {
        std::size_t at = i + 8 <= length ? i : length - 8;
        uint64_t x = 0, y = 0;
        std::memcpy(&x, a + at, 8);
        std::memcpy(&y, b + at, 8);
        differ |= x ^ y;
    }
    return differ == 0;
}

// A name measured by strlen; out of line, so that the common path below
// calls nothing and saves no register.
__attribute__((noinline)) int32_t findMeasuredTypeName(const char* name) {
    return probeTypeName(name, std::strlen(name), sameBytes);
}

#if defined(__SSE2__)

// The four aligned 16-byte blocks from the one that holds a name's first
// byte: at least 49 bytes of the name.
inline constexpr std::size_t kBlocks = 4;
inline constexpr std::size_t kInBlocks = 16 * kBlocks - 15;
static_assert(kLongestTypeName < kInBlocks, "every type name ends within its blocks");

// Whether the four blocks of `name` lie in its page.
inline bool blocksInPage(const char* name) {
    return (reinterpret_cast<std::uintptr_t>(name) & (4096 - 16)) <= 4096 - 16 * kBlocks;
}

// The length of `name` when it is below kInBlocks, else kInBlocks:
// four aligned loads instead of a call to strlen. An aligned block never
// straddles a page and the blocks lie in the name's page, so the bytes read
// past the terminator are in a page the name itself is in, as the C
// library's own string functions read. The address sanitizer would count
// those bytes as out of bounds, so this one function is not instrumented;
// the rest of the lookup reads only the name's own bytes.
__attribute__((no_sanitize_address)) inline std::size_t lengthInBlocks(const char* name) {
    std::uintptr_t at = reinterpret_cast<std::uintptr_t>(name);
    const __m128i* block = reinterpret_cast<const __m128i*>(at & ~std::uintptr_t(15));
    const __m128i zero = _mm_setzero_si128();
    uint64_t ends = 0;
    for (std::size_t i = 0; i < kBlocks; ++i)
        ends |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_load_si128(block + i), zero))))
                << (16 * i);
    // A mark past the last byte that counts, so that there is always a
    // lowest set bit: names that do not end before it measure kInBlocks.
    ends = (ends >> (at & 15)) | uint64_t(1) << kInBlocks;
    return static_cast<std::size_t>(__builtin_ctzll(ends));
}

// Whether the `length` bytes at `a` and `b` agree, for a length from 16 to
// 48: three 16-byte windows that overlap as needed, no byte outside either.
inline bool sameWindows(const char* a, const char* b, std::size_t length) {
    auto window = [](const char* text, std::size_t at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at)); };
    std::size_t last = length - 16;
    std::size_t middle = last < 16 ? last : 16;
    __m128i same = _mm_cmpeq_epi8(window(a, 0), window(b, 0));
    same = _mm_and_si128(same, _mm_cmpeq_epi8(window(a, middle), window(b, middle)));
    same = _mm_and_si128(same, _mm_cmpeq_epi8(window(a, last), window(b, last)));
    return _mm_movemask_epi8(same) == 0xFFFF;
}

constexpr bool emptyTypeSlotsHaveLengthZero() {
    for (const tTypeSlot& slot : kTypeNameIndex.slots)
        if (slot.table == kNoTable && slot.length != 0) return false;
    return true;
}
static_assert(emptyTypeSlotsHaveLengthZero(), "an empty slot matches no name of 16 bytes or more");

// A name of 16 to 48 bytes: probeTypeName's steps, less its test for an
// empty slot, whose length 0 such a name never has.
inline int32_t findLongTypeName(const char* name, std::size_t length) {
    uint32_t hash = hashName(name, length);
    const tTypeSlot& slot = kTypeNameIndex.at(hash);
    if (((slot.hash ^ hash) | (slot.length ^ length)) != 0) return 0;
    const tEnumTable& table = kEnumTables[slot.table];
    return sameWindows(table.typeName, name, length) ? table.attributeID : 0;
}

#endif

}  // namespace

int32_t ZYNVEXAU_CALL GetVexaAttributeIDFromEnumType(const char* enumTypeName) {
    if (enumTypeName == nullptr) return 0;
#if defined(__SSE2__)
    if (blocksInPage(enumTypeName)) {
        std::size_t length = lengthInBlocks(enumTypeName);
        // All type names but two are 16 to 42 long, and none is 49 or
        // longer (measured as kInBlocks).
        if (length >= 16 && length < kInBlocks) return findLongTypeName(enumTypeName, length);
        if (length == kInBlocks) return 0;
    }
#endif
    return findMeasuredTypeName(enumTypeName);
}

int32_t ZYNVEXAU_CALL GetVexaEnumAttributeCount(void) { return static_cast<int32_t>(kEnumTableCount); }

int32_t ZYNVEXAU_CALL GetVexaEnumAttributeAt(int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= kEnumTableCount) return 0;
    return kEnumTables[index].attributeID;
}

int32_t ZYNVEXAU_CALL GetVexaEnumValueCount(int32_t attributeID) {
    const tEnumTable* table = findEnumTable(attributeID);
    return table != nullptr ? static_cast<int32_t>(table->count) : 0;
}

const char* ZYNVEXAU_CALL GetVexaEnumValueAt(int32_t attributeID, int32_t index, int32_t* value) {
    const tEnumTable* table = findEnumTable(attributeID);
    if (table == nullptr || index < 0 || static_cast<uint32_t>(index) >= table->count) return nullptr;
    if (value != nullptr) *value = table->rows[index].key;
    return table->rows[index].text;
}

const char* ZYNVEXAU_CALL GetVexaEnumTypeName(int32_t attributeID) {
    const tEnumTable* table = findEnumTable(attributeID);
    return table != nullptr ? table->typeName : nullptr;
}

const char* nZYNVEXA100::catalogueRowText(std::size_t pooledRow) { return kRowPool.rows[pooledRow].text; }

namespace nZYNVEXA100 {

namespace {

// One table class per attribute, named by its position in the catalogue:
// its accessor names that attribute's rows.
template <std::size_t Position>
struct tEnumRows {
    static constexpr const tStringTableEntry* rows() { return kEnumTables[Position].rows; }
    static constexpr uint32_t count = kEnumTables[Position].count;
};

template <std::size_t Position>
using tEnumTableClass = tStringTable<tEnumRows<Position>>;

static_assert(sizeof(tEnumTableClass<0>) == sizeof(tStringTableBase), "a table class adds no data");

}  // namespace

tStringTableBase* createEnumValueTable(long attributeID) {
    if (attributeID < INT32_MIN || attributeID > INT32_MAX) return nullptr;
    const tEnumTable* table = findEnumTable(static_cast<int32_t>(attributeID));
    if (table == nullptr) return nullptr;
    // Every table class has the size of its base; the class's own
    // allocation function is the host allocator's.
    void* block = tEnumTableClass<0>::operator new(sizeof(tEnumTableClass<0>));
    if (block == nullptr) return nullptr;
    // The attribute's class by its position: a dense switch, one case per
    // table class, each running that class's constructor in the block.
    switch (static_cast<std::size_t>(table - kEnumTables)) {
#define VEXA_ENUM(id, type, rowList) \
    case kEnumTableIndex##id:        \
        return new (block) tEnumTableClass<kEnumTableIndex##id>();
#include "enumValueTables.def"
    }
    return nullptr;  // not reached: every position has its case
}

}  // namespace nZYNVEXA100
