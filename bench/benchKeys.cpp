#include "benchKeys.h"

#include "peerRows.h"

#include <zynvexau/enumLookup.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <utility>

namespace bench {

namespace {

constexpr std::uint32_t kSeed = 20240611u;

template <class T>
void shuffle(std::vector<T>& keys) {
    // A fresh generator per call makes the order depend on the seed and the number of keys, not on
    // which accessor ran first.
    std::mt19937 generator(kSeed);
    std::shuffle(keys.begin(), keys.end(), generator);
}

// Gives as many misses as there are rows: with 5 rows, 2 borrowed values and then 3 unlisted
// attributes. Each loop runs until its quota is met, so a non-empty catalogue must offer such
// pairs.
std::vector<tValueKey> buildMisses() {
    const std::vector<tCatalogueRow>& rows = catalogueRows();
    std::set<std::pair<int32_t, int32_t>> present;
    std::set<int32_t> attributes;
    for (const tCatalogueRow& row : rows) {
        present.insert({row.attributeID, row.value});
        attributes.insert(row.attributeID);
    }
    std::vector<tValueKey> misses;
    misses.reserve(rows.size());
    // A value borrowed from a row further on, under an attribute that lacks
    // it ("AICouplingGround" asked of the voltage units attribute).
    for (std::size_t i = 0; misses.size() < rows.size() / 2; ++i) {
        const tCatalogueRow& row = rows[i % rows.size()];
        // Row 0 borrows from row 13, row 1 from row 20, wrapping at the end.
        int32_t value = rows[(i * 7 + 13) % rows.size()].value;
        // The attribute may hold the borrowed value itself; such a pair would be a hit.
        if (present.count({row.attributeID, value}) == 0) misses.push_back({row.attributeID, value});
    }
    // Attributes without a table, near the ones that have one.
    for (std::size_t i = 0; misses.size() < rows.size(); ++i) {
        const tCatalogueRow& row = rows[i % rows.size()];
        // Steps by 1, 2 or 3: attribute 100 at i = 4 gives 102.
        int32_t attribute = row.attributeID + 1 + static_cast<int32_t>(i % 3);
        if (attributes.count(attribute) == 0) misses.push_back({attribute, row.value});
    }
    return misses;
}

std::string nearMiss(const std::string& name, std::size_t turn) {
    std::string changed = name;
    switch (turn % 3) {
    case 0:  // a prefix: the name less its last letter
        changed.pop_back();
        break;
    case 1: {  // one letter changed, past the common "Vorda"
        // A 20-letter name changes at index 12; fewer than 5 letters would put the index past the
        // last one.
        char& c = changed[changed.size() / 2 + 2];
        c = c == 'x' ? 'y' : 'x';
        break;
    }
    default: {  // one letter in the other case
        // Index 5 is the first letter after "Vorda", so the name needs at least six.
        char& c = changed[5];
        c = std::isupper(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c))
                                                        : static_cast<char>(std::toupper(c));
        break;
    }
    }
    return changed;
}

}  // namespace

const char* orderName(int64_t order) { return order == kWalk ? "walk" : "repeated"; }

std::size_t walkPosition(std::size_t size) {
    // xorshift64 (13, 7, 17); its top 32 bits scaled to the set.
    static thread_local std::uint64_t state = 0x9E3779B97F4A7C15u;
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<std::size_t>((state >> 32) * size >> 32);
}

void walkFailed(std::size_t distinct, std::size_t size) {
    std::fprintf(stderr, "the walk drew %zu of %zu keys in a chunk\n", distinct, size);
    std::abort();
}

const std::vector<tCatalogueRow>& catalogueRows() {
    static const std::vector<tCatalogueRow> rows = [] {
        std::vector<tCatalogueRow> all;
        peer::eachValueRow([&all](int32_t attribute, int32_t value, const char* name) {
            all.push_back({attribute, value, name});
        });
        return all;
    }();
    return rows;
}

const std::vector<tValueKey>& valueHits() {
    static const std::vector<tValueKey> keys = [] {
        std::vector<tValueKey> hits;
        for (const tCatalogueRow& row : catalogueRows()) hits.push_back({row.attributeID, row.value});
        shuffle(hits);
        return hits;
    }();
    return keys;
}

const std::vector<tValueKey>& valueMisses() {
    static const std::vector<tValueKey> keys = [] {
        std::vector<tValueKey> misses = buildMisses();
        shuffle(misses);
        return misses;
    }();
    return keys;
}

const std::vector<tValueKey>& valueKeys() {
    static const std::vector<tValueKey> keys = [] {
        std::vector<tValueKey> all;
        for (const tCatalogueRow& row : catalogueRows()) all.push_back({row.attributeID, row.value});
        // The same misses as valueMisses() holds, since buildMisses() is deterministic.
        std::vector<tValueKey> misses = buildMisses();
        all.insert(all.end(), misses.begin(), misses.end());
        shuffle(all);
        return all;
    }();
    return keys;
}

const std::vector<tTypeName>& typeNames() {
    static const std::vector<tTypeName> names = [] {
        std::vector<tTypeName> all;
        peer::eachTypeName([&all](const char* name, int32_t attribute) { all.push_back({name, attribute}); });
        return all;
    }();
    return names;
}

const std::vector<const char*>& typeNameKeys() {
    // The texts live as long as the process; the keys point into them.
    static std::vector<std::string> texts;
    static const std::vector<const char*> keys = [] {
        for (std::size_t i = 0; i < typeNames().size(); ++i) {
            texts.push_back(typeNames()[i].name);
            texts.push_back(nearMiss(typeNames()[i].name, i));
        }
        std::vector<const char*> all;
        // Pointers are taken only once texts is full: growth moves the strings, and a short one
        // may keep its characters inside itself.
        for (const std::string& text : texts) all.push_back(text.c_str());
        shuffle(all);
        return all;
    }();
    return keys;
}

}  // namespace bench
