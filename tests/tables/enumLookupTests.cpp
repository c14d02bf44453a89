// The plain exports of the shared library, called as any program in the
// process calls them: value names by attribute and value, attribute IDs by
// enum type name, and the listing functions over the same data.
#include <zynvexau/enumLookup.h>

#include "support/enumValueNameCases.h"

#include "testing/plixTesting.h"

#include "support/guardedPage.h"
#include "listing/listingWalk.h"
#include "support/sharedLibrary.h"
#include "tables/internal/publishedFigures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The name is the pointer the library returned, not a copy, so tests can compare addresses as well
// as texts.
struct tRow {
    int32_t value;
    const char* name;
};

// The rows stay in listing order, so a position in the vector is also the index that
// GetVexaEnumValueAt takes.
struct tAttribute {
    int32_t id;
    std::vector<tRow> rows;
};

// The catalogue as the listing functions give it.
const std::vector<tAttribute>& listedCatalogue() {
    // Built once, on the first call, and then shared by the tests as constant data. The attributes
    // must be collected before the rows, since a row is attached by searching for its attribute ID
    // and would be dropped if that ID were not there yet.
    static const std::vector<tAttribute> catalogue = [] {
        std::vector<tAttribute> result;
        listingWalk::forEachEnumAttribute([&result](int32_t id) { result.push_back(tAttribute{id, {}}); });
        listingWalk::forEachEnumRow([&result](int32_t id, int32_t, int32_t value, const char* name) {
            for (tAttribute& attribute : result)
                if (attribute.id == id) attribute.rows.push_back(tRow{value, name});
        });
        return result;
    }();
    return catalogue;
}

// Every value that some attribute holds, and a few that none does.
std::set<int32_t> probeValues() {
    // A set, so a value held by several attributes is tried once. The two limits of int32_t lie
    // outside every table and would expose overflow in a search.
    std::set<int32_t> values = {INT32_MIN, -1, 0, 8, 99, 700, 999, 1001, 10036, 12484, INT32_MAX};
    for (const tAttribute& attribute : listedCatalogue())
        for (const tRow& row : attribute.rows) values.insert(row.value);
    return values;
}

// Includes the neighbours of the first and last IDs, and two values whose low 16 bits equal 80,
// which a narrowed comparison would take for attribute 80.
const int32_t kAttributesWithoutTable[] = {0, 17, 79, 81, 8591, -1, INT32_MIN, INT32_MAX, 80 + 65536, 80 - 65536};

TEST(GetVexaEnumValueName, NamesAtTheEdges) { enumValueNameCases::expectEveryCase(); }

TEST(GetVexaEnumValueName, OneRowTableAnswersOneValueOnly) {
    // With a single row the first and the last row are the same, so the probes on both sides of
    // 10109 test the search at its smallest size.
    for (int32_t value : probeValues()) {
        const char* name = GetVexaEnumValueName(5988, value);
        if (value == 10109) {
            EXPECT_STREQ("Bits", name);
        } else {
            EXPECT_EQ(nullptr, name) << value;
        }
    }
}

TEST(GetVexaEnumValueName, AttributesWithoutATableAnswerNoValue) {
    std::set<int32_t> values = probeValues();
    for (int32_t id : kAttributesWithoutTable)
        for (int32_t value : values)
            if (GetVexaEnumValueName(id, value) != nullptr) ADD_FAILURE() << id << "/" << value << " answered";
}

TEST(GetVexaEnumValueName, EachAttributeAnswersItsOwnValuesAndNoOthers) {
    std::set<int32_t> values = probeValues();
    for (const tAttribute& attribute : listedCatalogue()) {
        std::set<int32_t> own;
        for (const tRow& row : attribute.rows) own.insert(row.value);
        // The probes contain the values of every attribute, so each attribute is also asked for
        // the values of all the others.
        for (int32_t value : values) {
            const char* name = GetVexaEnumValueName(attribute.id, value);
            // Compares two yes-or-no answers, so it catches both directions: a value of its own
            // that is not answered, and a foreign one that is.
            if ((name != nullptr) != (own.count(value) != 0))
                ADD_FAILURE() << attribute.id << "/" << value << (name ? " answered" : " did not answer");
        }
    }
}

TEST(GetVexaEnumValueName, ReturnsTheStoredTextItself) {
    const char* first = GetVexaEnumValueName(4244, 10348);
    ASSERT_NE(nullptr, first);
    // Keeps the characters as they were after the first call. If later calls reused one buffer,
    // the address would stay equal but the text would differ from this copy.
    std::string copy(first);
    for (int i = 0; i < 3; ++i) {
        // A lookup for another attribute comes between the repeated ones, to disturb any state
        // shared by the calls.
        GetVexaEnumValueName(6391, 10348);
        EXPECT_EQ(first, GetVexaEnumValueName(4244, 10348));
    }
    // The value pointer may be null when the caller wants only the name.
    EXPECT_EQ(first, GetVexaEnumValueAt(4244, 0, nullptr));
    EXPECT_EQ(copy, first);
    // The same for every row: repeated calls give the same address.
    for (const tAttribute& attribute : listedCatalogue())
        for (const tRow& row : attribute.rows)
            EXPECT_EQ(GetVexaEnumValueName(attribute.id, row.value), GetVexaEnumValueName(attribute.id, row.value));
}

TEST(EnumListing, AgreesWithGetVexaEnumValueName) {
    ASSERT_EQ(static_cast<int32_t>(nZYNVEXA100::figures::kEnumAttributes), GetVexaEnumAttributeCount());
    const std::vector<tAttribute>& catalogue = listedCatalogue();
    ASSERT_EQ(nZYNVEXA100::figures::kEnumAttributes, catalogue.size());
    EXPECT_EQ(80, catalogue.front().id);
    EXPECT_EQ(8590, catalogue.back().id);
    std::size_t rows = 0;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const tAttribute& attribute = catalogue[i];
        // IDs must rise strictly, which also rules out duplicates. The first entry has no
        // predecessor, and i - 1 would wrap around at 0.
        if (i > 0) {
            EXPECT_LT(catalogue[i - 1].id, attribute.id);
        }
        ASSERT_GE(attribute.rows.size(), 1u) << attribute.id;
        ASSERT_LE(attribute.rows.size(), 10u) << attribute.id;
        rows += attribute.rows.size();
        for (std::size_t k = 0; k < attribute.rows.size(); ++k) {
            const tRow& row = attribute.rows[k];
            ASSERT_NE(nullptr, row.name) << attribute.id << " row " << k;
            EXPECT_EQ(row.name, GetVexaEnumValueName(attribute.id, row.value)) << attribute.id << " row " << k;
            EXPECT_EQ(row.name, GetVexaEnumValueAt(attribute.id, static_cast<int32_t>(k), nullptr));
        }
        // A marker for the output parameter: a call with an index out of range must return null
        // and leave the caller's variable alone.
        int32_t untouched = 12345;
        int32_t count = static_cast<int32_t>(attribute.rows.size());
        // The row count is the first index past the end: with 2 rows, 0 and 1 are valid and 2 is
        // not.
        EXPECT_EQ(nullptr, GetVexaEnumValueAt(attribute.id, count, &untouched)) << attribute.id;
        EXPECT_EQ(nullptr, GetVexaEnumValueAt(attribute.id, -1, &untouched)) << attribute.id;
        EXPECT_EQ(12345, untouched);
    }
    EXPECT_EQ(890u, rows);

    // Valid indexes run from 0 to 304. Outside them the answer is 0, which cannot be mistaken for
    // an attribute, as no attribute with a table has that ID.
    for (int32_t index : {-1, 305, INT32_MAX, INT32_MIN}) EXPECT_EQ(0, GetVexaEnumAttributeAt(index)) << index;
    for (int32_t id : kAttributesWithoutTable) {
        EXPECT_EQ(0, GetVexaEnumValueCount(id)) << id;
        EXPECT_EQ(nullptr, GetVexaEnumValueAt(id, 0, nullptr)) << id;
        EXPECT_EQ(nullptr, GetVexaEnumTypeName(id)) << id;
    }
}

TEST(GetVexaAttributeIDFromEnumType, KnownPairs) {
    // One name here is the beginning of another: VordaScalePreScaledUnits gives 6391 and the
    // longer VordaScalePreScaledUnitsPrefix gives 6390, so a match on the beginning alone would
    // confuse them.
    const std::pair<const char*, int32_t> cases[] = {
        {"VordaChannelType", 6271},
        {"VordaAIVoltageUnits", 4244},
        {"VordaAICoupling", 100},
        {"VordaCIPeriodMeasurementMethod", 6444},
        {"VordaScalePreScaledUnitsPrefix", 6390},
        {"VordaScalePreScaledUnits", 6391},
        {"VordaWriteRegenerationMode", 5203},
        {"VordaAIExcitationVoltageOrCurrent", 6134},
        {"VordaAIExcitationDCOrAC", 6139},
    };
    for (const auto& c : cases) EXPECT_EQ(c.second, GetVexaAttributeIDFromEnumType(c.first)) << c.first;
}

TEST(GetVexaAttributeIDFromEnumType, NamesThatMatchNothing) {
    // The first text lies between two real names, longer than one and shorter than the other. The
    // rest vary letter case, blanks, the leading part and the tail, since only an exact match
    // counts.
    const char* const misses[] = {
        "VordaScalePreScaledUnitsPref",
        "vordachanneltype",
        "VORDACHANNELTYPE",
        "VordaChannelType ",
        " VordaChannelType",
        "VordaChannelType\t",
        "VordaChanneltype",
        "ChannelType",
        "Vorda",
        "",
        "VordaChannelTypeX",
        "CZynVordaChannel.Type",
    };
    for (const char* miss : misses) EXPECT_EQ(0, GetVexaAttributeIDFromEnumType(miss)) << "'" << miss << "'";
    // A null name is accepted and answered like an unknown one, with 0.
    EXPECT_EQ(0, GetVexaAttributeIDFromEnumType(nullptr));
}

TEST(GetVexaAttributeIDFromEnumType, EveryTypeNameMapsBackAndNoVariantDoes) {
    std::set<std::string> names;
    std::vector<std::pair<std::string, int32_t>> types;
    for (const tAttribute& attribute : listedCatalogue()) {
        const char* type = GetVexaEnumTypeName(attribute.id);
        // Not every attribute with a table has a type name: 94 names are expected for 305
        // attributes.
        if (type == nullptr) continue;
        // insert reports false for a name already present. Type names must be unique, or the way
        // back from name to attribute would be ambiguous.
        EXPECT_TRUE(names.insert(type).second) << type;
        EXPECT_EQ(0, std::string(type).compare(0, 5, "Vorda")) << type;
        types.emplace_back(type, attribute.id);
    }
    ASSERT_EQ(94u, types.size());
    for (const auto& type : types) {
        // Copies, so that the lookup has to compare the texts.
        std::string name = type.first;
        EXPECT_EQ(type.second, GetVexaAttributeIDFromEnumType(name.c_str())) << name;
        EXPECT_NE(0, GetVexaEnumValueCount(type.second)) << name;
        EXPECT_NE(nullptr, GetVexaEnumValueAt(type.second, 0, nullptr)) << name;

        for (std::size_t length = 0; length < name.size(); ++length) {
            std::string prefix = name.substr(0, length);
            // A shortened name can be a type name in its own right, as with
            // VordaScalePreScaledUnits, so such a prefix is left out and not expected to miss.
            if (names.count(prefix) == 0) {
                EXPECT_EQ(0, GetVexaAttributeIDFromEnumType(prefix.c_str())) << prefix;
            }
        }
        std::string longer = name + "s";
        if (names.count(longer) == 0) {
            EXPECT_EQ(0, GetVexaAttributeIDFromEnumType(longer.c_str())) << longer;
        }
        EXPECT_EQ(0, GetVexaAttributeIDFromEnumType((name + " ").c_str())) << name;
        // Each byte changed in turn, the "Vorda" every name shares among
        // them (the hash leaves it out): the lookup compares every byte.
        for (std::size_t at = 0; at < name.size(); ++at) {
            std::string changed = name;
            // isalpha is defined only for values of unsigned char and EOF, so a plain char that
            // might be negative is converted first.
            const unsigned char c = static_cast<unsigned char>(changed[at]);
            // Flipping bit 0x20 changes the case of a letter, V (0x56) to v (0x76). Other
            // characters move up by one, 1 to 2. The length stays the same, so only the comparison
            // of bytes can tell the texts apart.
            changed[at] = std::isalpha(c) ? static_cast<char>(c ^ 0x20) : static_cast<char>(c + 1);
            if (names.count(changed) == 0) {
                EXPECT_EQ(0, GetVexaAttributeIDFromEnumType(changed.c_str())) << changed;
            }
        }
    }
}

// Two pages, the second unreadable: a text that ends at the first page's
// last byte has nothing readable after it.

// The lookup may read a text in blocks, as fast string functions do: it
// must find every name at every alignment, also when it ends at the last
// readable byte, and never take the bytes after the terminator, which here
// continue another name, for part of the name.
TEST(GetVexaAttributeIDFromEnumType, NamesAtEveryAlignmentAndAtTheEndOfReadableMemory) {
    tGuardedPage page;
    ASSERT_TRUE(page.ready());
    std::map<std::string, int32_t> ids;
    for (const tAttribute& attribute : listedCatalogue())
        if (const char* type = GetVexaEnumTypeName(attribute.id)) ids.emplace(type, attribute.id);
    ASSERT_EQ(94u, ids.size());
    for (const tAttribute& attribute : listedCatalogue()) {
        const char* type = GetVexaEnumTypeName(attribute.id);
        if (type == nullptr) continue;
        const std::string name = type;
        const std::string cut = name.substr(0, name.size() - 1);
        // The shortened text may itself be a type name, so the expected answer is looked up: its
        // own attribute ID, or 0.
        const int32_t cutID = ids.count(cut) != 0 ? ids.at(cut) : 0;
        // The gap is the distance from the text to the end of the readable page; at 0 the
        // terminator is the last readable byte. Eighty successive gaps cover every alignment for
        // blocks of 16, 32 and 64 bytes.
        for (std::size_t gap = 0; gap < 80; ++gap) {
            EXPECT_EQ(attribute.id, GetVexaAttributeIDFromEnumType(page.place(name, gap, 'x')))
                << name << " gap " << gap;
            // The name less its last letter, followed by that letter after
            // the terminator.
            const char* shorter = page.place(cut, gap, name.back());
            // Each placed text is looked up before the next one is put in the same page.
            EXPECT_EQ(cutID, GetVexaAttributeIDFromEnumType(shorter)) << cut << " gap " << gap;
            EXPECT_EQ(0, GetVexaAttributeIDFromEnumType(page.place(name + "s", gap, '\0'))) << name << "s gap " << gap;
        }
    }
    // The shortest texts, up to the very last byte.
    EXPECT_EQ(0, GetVexaAttributeIDFromEnumType(page.place("", 0, 'V')));
    // The beginning that all names share, with nothing after it. A lookup that skipped these five
    // bytes unchecked would start at the terminator, and one byte further lies the unreadable
    // page.
    EXPECT_EQ(0, GetVexaAttributeIDFromEnumType(page.place("Vorda", 0, 'V')));
    // Longer than any name, at the end and far from it.
    const std::string longest(200, 'V');
    EXPECT_EQ(0, GetVexaAttributeIDFromEnumType(page.place(longest, 0, 'x')));
    EXPECT_EQ(0, GetVexaAttributeIDFromEnumType(page.place(longest, 100, 'x')));
}

TEST(PlainExports, AllocateNothing) {
    // All inputs are gathered before the counters are read, so building the catalogue, which may
    // happen here for the first time, stays outside the measured span.
    const std::vector<tAttribute>& catalogue = listedCatalogue();
    std::set<int32_t> values = probeValues();
    std::vector<std::string> types;
    for (const tAttribute& attribute : catalogue)
        if (const char* type = GetVexaEnumTypeName(attribute.id)) types.push_back(type);

    unsigned long attempts = plixTesting::allocationAttemptCount();
    long live = plixTesting::liveBlockCount();
    std::size_t answered = 0;
    for (const tAttribute& attribute : catalogue) {
        // Each comparison adds 0 or 1. As the probes hold every row's value and an attribute
        // answers only its own, the sum over all attributes is the number of rows.
        for (int32_t value : values) answered += GetVexaEnumValueName(attribute.id, value) != nullptr;
        GetVexaEnumValueCount(attribute.id);
        GetVexaEnumValueAt(attribute.id, 0, nullptr);
        GetVexaEnumTypeName(attribute.id);
    }
    // These calls must add nothing to the sum, so a wrong answer here would break the row total
    // below.
    for (int32_t id : kAttributesWithoutTable)
        for (int32_t value : values) answered += GetVexaEnumValueName(id, value) != nullptr;
    int32_t found = 0;
    for (const std::string& type : types) found += GetVexaAttributeIDFromEnumType(type.c_str()) != 0;
    // A miss and a null argument take other paths than the hits above, and they must not allocate
    // either.
    GetVexaAttributeIDFromEnumType("VordaNoSuchType");
    GetVexaAttributeIDFromEnumType(nullptr);
    EXPECT_EQ(attempts, plixTesting::allocationAttemptCount());
    EXPECT_EQ(live, plixTesting::liveBlockCount());
    EXPECT_EQ(nZYNVEXA100::figures::kEnumRows, answered);
    EXPECT_EQ(static_cast<int>(nZYNVEXA100::figures::kEnumTypeNames), found);
}

using support::loadedExport;

TEST(PlainExports, BoundByTheirUndecoratedNames) {
    // Compares the address the program was linked against with the one found by name at run time.
    // They agree only if the library exports the function under its plain, undecorated name.
    EXPECT_EQ(reinterpret_cast<void*>(&GetVexaEnumValueName), loadedExport("GetVexaEnumValueName"));
    EXPECT_EQ(reinterpret_cast<void*>(&GetVexaAttributeIDFromEnumType), loadedExport("GetVexaAttributeIDFromEnumType"));
    // The looked-up address carries no type, so this signature must match the export exactly; the
    // compiler cannot check the cast.
    typedef const char* (*tValueName)(int32_t, int32_t);
    tValueName valueName = reinterpret_cast<tValueName>(loadedExport("GetVexaEnumValueName"));
    ASSERT_NE(nullptr, valueName);
    EXPECT_STREQ("AIVoltageUnitsVolts", valueName(4244, 10348));
}

}  // namespace
