// The plain exports of the error-report tables and the reverse lookups, on
// the shared library: each against its own listing, the reverse lookups
// against a scan of every row.
#include <zynvexau/enumLookup.h>
#include <zynvexau/textLookup.h>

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
#include <string>
#include <utility>
#include <vector>

namespace {

// The exports of one listing with the row count it is expected to have. Function pointers let the
// same test body run on the three tables, whose exports have the same shape.
struct tTable {
    const char* name;
    const char* (*byKey)(int32_t);
    int32_t (*count)();
    const char* (*at)(int32_t, int32_t*);
    int32_t rows;
};

// The position and the size of the first row matter: scannedPropertyNames reads kTables[0], and
// AgreesWithTheLookupByKey tells this table from those keyed by position by its 960 rows.
const tTable kTables[] = {
    {"property names", GetVexaPropertyName, GetVexaPropertyNameCount, GetVexaPropertyNameAt, 960},
    {"error property labels", GetVexaErrorPropertyLabel, GetVexaErrorPropertyLabelCount, GetVexaErrorPropertyLabelAt,
     223},
    {"report fragments", GetVexaReportFragment, GetVexaReportFragmentCount, GetVexaReportFragmentAt, 24},
};

// Reads a listing from row 0 to its own count. The key starts as INT32_MIN, so a row whose key was
// never written stands out instead of repeating the key before it.
std::vector<std::pair<int32_t, const char*>> listed(const tTable& table) {
    std::vector<std::pair<int32_t, const char*>> rows;
    for (int32_t i = 0; i < table.count(); ++i) {
        int32_t key = INT32_MIN;
        const char* text = table.at(i, &key);
        rows.emplace_back(key, text);
    }
    return rows;
}

// Gives failure messages and EXPECT_STREQ something printable when a lookup returns null, since
// streaming a null char pointer is not allowed.
const char* show(const char* text) { return text != nullptr ? text : "(null)"; }

TEST(TextByKey, KnownRowsAndMisses) {
    struct tCase {
        const char* (*lookup)(int32_t);
        int32_t key;
        const char* text;  // null: no row
    };
    // Hits are mixed with the keys just outside each table. The labels answer 0 to 222, so 223 and
    // -1 miss; the fragments answer 0 to 23, so 24 misses. INT32_MIN and INT32_MAX catch an index
    // computed from the key without a range check.
    const tCase cases[] = {
        {GetVexaPropertyName, 4244, "CZynVordaAIChannel.VoltageUnits"},
        {GetVexaPropertyName, 6271, "CZynVordaChannel.Type"},
        {GetVexaPropertyName, 6239, "CZynVorda"},  // the first row
        {GetVexaPropertyName, 17, "CZynVorda"},
        {GetVexaPropertyName, 8594, "CZynVordaN/A"},
        {GetVexaPropertyName, 6252, "CZynVordaInput Buffer Size (in samples per channel)"},
        {GetVexaPropertyName, 0, nullptr},
        {GetVexaPropertyName, -4244, nullptr},
        {GetVexaPropertyName, INT32_MIN, nullptr},
        {GetVexaPropertyName, INT32_MAX, nullptr},
        {GetVexaErrorPropertyLabel, 0, "Channel Name"},
        {GetVexaErrorPropertyLabel, 18, "Possible  Keywords"},
        {GetVexaErrorPropertyLabel, 222, "Reserved Value"},
        {GetVexaErrorPropertyLabel, 223, nullptr},
        {GetVexaErrorPropertyLabel, -1, nullptr},
        {GetVexaErrorPropertyLabel, INT32_MIN, nullptr},
        {GetVexaReportFragment, 0, ", "},
        {GetVexaReportFragment, 1, "\t"},
        {GetVexaReportFragment, 2, "\n"},
        {GetVexaReportFragment, 7, "Status Code: "},
        {GetVexaReportFragment, 23, "Component Name: "},
        {GetVexaReportFragment, 24, nullptr},
        {GetVexaReportFragment, -1, nullptr},
        {GetVexaReportFragment, INT32_MAX, nullptr},
    };
    for (const tCase& c : cases) {
        const char* text = c.lookup(c.key);
        if (c.text == nullptr) {
            EXPECT_EQ(nullptr, text) << c.key << " gave " << show(text);
        } else {
            // A missing row becomes "(null)" here, which differs from the expected texts, so it
            // fails with a readable message.
            EXPECT_STREQ(c.text, show(text)) << c.key;
        }
    }
}

TEST(TextListing, AgreesWithTheLookupByKey) {
    for (const tTable& table : kTables) {
        SCOPED_TRACE(table.name);
        EXPECT_EQ(table.rows, table.count());
        std::map<int32_t, int> seen;
        for (const auto& row : listed(table)) {
            ASSERT_NE(nullptr, row.second);
            EXPECT_EQ(row.second, table.byKey(row.first)) << row.first;  // the stored text itself
            // operator[] starts a new key at 0, so its first sighting counts 1 and a repeated key
            // counts 2 and fails.
            EXPECT_EQ(1, ++seen[row.first]) << "key " << row.first << " listed twice";
        }
        // Keys of labels and fragments are their positions.
        if (table.rows != 960) {
            // A key that was never listed is created here with 0 and fails. Together with the row
            // count and the check for repeats, this pins the keys to exactly 0 to rows - 1.
            for (int32_t i = 0; i < table.rows; ++i) EXPECT_EQ(1, seen[i]) << i;
        }
        // A position outside the table must return null and leave the caller's key as it was. The
        // same variable goes through both misses, so a write by either one shows at the end.
        int32_t untouched = 77;
        EXPECT_EQ(nullptr, table.at(-1, &untouched));
        EXPECT_EQ(nullptr, table.at(table.rows, &untouched));
        EXPECT_EQ(nullptr, table.at(INT32_MAX, nullptr));
        EXPECT_EQ(77, untouched);
        // The last row is still inside, and a null key pointer only means that the caller does not
        // want the key.
        EXPECT_NE(nullptr, table.at(table.rows - 1, nullptr));
    }
}

TEST(EnumTypeListing, EveryTypedAttributeInAscendingOrder) {
    std::vector<std::pair<int32_t, const char*>> expected;
    // The expected list is the attribute walk without the attributes that have no type name, so
    // its order is the order of that walk.
    listingWalk::forEachEnumAttribute([&expected](int32_t id) {
        if (const char* type = GetVexaEnumTypeName(id)) expected.emplace_back(id, type);
    });
    // Both sizes are fatal checks because the loop below indexes expected by row. The 94 in the
    // loop and in the miss after it is written out and has to change together with the figure.
    ASSERT_EQ(static_cast<int32_t>(nZYNVEXA100::figures::kEnumTypeNames), GetVexaEnumTypeCount());
    ASSERT_EQ(expected.size(), nZYNVEXA100::figures::kEnumTypeNames);
    for (int32_t i = 0; i < 94; ++i) {
        int32_t id = 0;
        const char* type = GetVexaEnumTypeAt(i, &id);
        EXPECT_EQ(expected[i].first, id) << i;
        // This compares addresses, not letters: the listing must hand out the same stored text as
        // the lookup by attribute.
        EXPECT_EQ(expected[i].second, type) << i;
    }
    int32_t untouched = 5;
    EXPECT_EQ(nullptr, GetVexaEnumTypeAt(94, &untouched));
    EXPECT_EQ(nullptr, GetVexaEnumTypeAt(-1, &untouched));
    EXPECT_EQ(5, untouched);
    EXPECT_STREQ("VordaAICoupling", GetVexaEnumTypeAt(0, nullptr));
}

// Every property name with its attributes in stored order, by scanning.
std::map<std::string, std::vector<int32_t>> scannedPropertyNames() {
    std::map<std::string, std::vector<int32_t>> names;
    // Keying by std::string merges rows whose texts are equal, while push_back keeps the
    // attributes of one name in listing order. The reverse lookup is held to that order too.
    for (const auto& row : listed(kTables[0])) names[row.second].push_back(row.first);
    return names;
}

// Every value name with its (attribute, value) pairs, ascending attribute
// and then stored order, by scanning.
std::map<std::string, std::vector<std::pair<int32_t, int32_t>>> scannedValueNames() {
    std::map<std::string, std::vector<std::pair<int32_t, int32_t>>> names;
    listingWalk::forEachEnumRow(
        [&names](int32_t id, int32_t, int32_t value, const char* name) { names[name].emplace_back(id, value); });
    return names;
}

// Asks twice, as a caller would: a null array with no room gives the count, and the second call
// fills an array of exactly that size. Both calls must return the same count. For a miss the
// second call gets an empty array and capacity 0.
std::vector<int32_t> attributesNamed(const char* name) {
    std::vector<int32_t> ids(GetVexaAttributesFromPropertyName(name, nullptr, 0));
    EXPECT_EQ(ids.size(), static_cast<size_t>(
                              GetVexaAttributesFromPropertyName(name, ids.data(), static_cast<int32_t>(ids.size()))));
    return ids;
}

// The same two calls for value names, whose answer comes in two parallel arrays: entry i of ids
// belongs to entry i of values. They are zipped into pairs so that one comparison checks both.
std::vector<std::pair<int32_t, int32_t>> valuesNamed(const char* name) {
    const int32_t count = GetVexaEnumValuesFromName(name, nullptr, nullptr, 0);
    std::vector<int32_t> ids(count), values(count);
    EXPECT_EQ(count, GetVexaEnumValuesFromName(name, ids.data(), values.data(), count));
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (int32_t i = 0; i < count; ++i) pairs.emplace_back(ids[i], values[i]);
    return pairs;
}

TEST(ReverseLookups, EveryNameGivesExactlyItsRowsInStoredOrder) {
    const auto properties = scannedPropertyNames();
    // The 960 rows fall into 325 distinct names. One of them, the bare prefix, takes 538 rows,
    // which leaves 422 rows for the other 324 names.
    EXPECT_EQ(325u, properties.size());
    for (const auto& entry : properties) EXPECT_EQ(entry.second, attributesNamed(entry.first.c_str())) << entry.first;
    EXPECT_EQ(538u, properties.at("CZynVorda").size());
    EXPECT_EQ(std::vector<int32_t>{4244}, attributesNamed("CZynVordaAIChannel.VoltageUnits"));

    const auto values = scannedValueNames();
    EXPECT_EQ(433u, values.size());
    for (const auto& entry : values) EXPECT_EQ(entry.second, valuesNamed(entry.first.c_str())) << entry.first;
    const std::vector<std::pair<int32_t, int32_t>> volts = {{4244, 10348}};
    EXPECT_EQ(volts, valuesNamed("AIVoltageUnitsVolts"));
    // A value name may occur under several attributes. This one gives three pairs in ascending
    // attribute order, although the value is the same in each.
    const std::vector<std::pair<int32_t, int32_t>> justified = {{80, 10279}, {264, 10279}, {6486, 10279}};
    EXPECT_EQ(justified, valuesNamed("RightJustified"));
    EXPECT_FALSE(valuesNamed("").empty()) << "rows with an empty name are found by the empty name";
}

TEST(ReverseLookups, NamesThatMatchNothing) {
    // Near misses of real names: one byte short or long, another letter case, a space at either
    // end, a missing prefix, a text from another table, a number, and a byte above ASCII. Each is
    // asked of both reverse lookups.
    const char* const misses[] = {
        "CZynVordaAIChannel.VoltageUnit",
        "CZynVordaAIChannel.VoltageUnitsX",
        "czynvordaaichannel.voltageunits",
        "CZynVordaAIChannel.VoltageUnits ",
        " CZynVorda",
        "CZynVord",
        "AIChannel.VoltageUnits",
        "aivoltageunitsvolts",
        "AIVoltageUnitsVolt",
        "AIVoltageUnitsVoltsX",
        "VordaAIVoltageUnits",
        "Channel Name",
        "Volt",
        "4244",
        "CZynVordaAIChannel.VoltageUnits\xff",
    };
    for (const char* name : misses) {
        EXPECT_EQ(0, GetVexaAttributesFromPropertyName(name, nullptr, 0)) << name;
        EXPECT_EQ(0, GetVexaEnumValuesFromName(name, nullptr, nullptr, 0)) << name;
    }
    // The empty name is asked only of the property lookup here, because the value lookup does find
    // rows for it, as the test above expects.
    EXPECT_EQ(0, GetVexaAttributesFromPropertyName("", nullptr, 0));
    EXPECT_EQ(0, GetVexaAttributesFromPropertyName(nullptr, nullptr, 0));
    EXPECT_EQ(0, GetVexaEnumValuesFromName(nullptr, nullptr, nullptr, 0));
    // Far longer than any stored name, so a lookup that copies the name into a fixed buffer, or
    // narrows its length, would show here.
    const std::string huge(100000, 'C');
    EXPECT_EQ(0, GetVexaAttributesFromPropertyName(huge.c_str(), nullptr, 0));
    EXPECT_EQ(0, GetVexaEnumValuesFromName(huge.c_str(), nullptr, nullptr, 0));
    // A copy of a name in the caller's buffer is found: compared, not by address.
    std::string copy = "CZynVordaChannel.Type";
    EXPECT_EQ(std::vector<int32_t>{6271}, attributesNamed(copy.c_str()));
    // The same buffer with one letter changed must now miss, so the answer depends on the bytes at
    // the time of the call and not on the address seen before.
    copy[0] = 'c';
    EXPECT_EQ(0, GetVexaAttributesFromPropertyName(copy.c_str(), nullptr, 0));
}

// Two pages, the second unreadable: a name written to end at the end of the
// first shows a lookup that reads past the name's page.

// Every name, a name one byte shorter, and a name with one byte changed
// where a lookup might not look (each byte in turn for the longer names),
// wherever they lie: at the end of a page followed by an unreadable one, a
// few bytes and a block or more before it, at many alignments, with other
// bytes after the terminator. Each must give the scan's answer.
TEST(ReverseLookups, NamesWhereverTheyLie) {
    tGuardedPage page;
    // Fatal, because the keys below are written into this page.
    ASSERT_TRUE(page.ready());
    const auto properties = scannedPropertyNames();
    const auto values = scannedValueNames();
    std::vector<std::string> names;
    for (const auto& entry : properties) names.push_back(entry.first);
    for (const auto& entry : values) names.push_back(entry.first);
    // Starts as a copy of the names, so the exact names are asked as well and have to be found in
    // each position.
    std::vector<std::string> keys = names;
    for (const std::string& name : names) {
        // An empty name has no shorter form and no byte to change; size() - 1 would wrap around.
        if (name.empty()) continue;
        keys.push_back(name.substr(0, name.size() - 1));
        // Names over 16 bytes get each byte changed in turn. Shorter ones get only the first and
        // the last: with 4 bytes the step is 3 and i takes 0 and 3. The max keeps the step at 1
        // for a one-byte name, where 0 would loop forever.
        const size_t step = name.size() > 16 ? 1 : std::max<size_t>(1, name.size() - 1);
        for (size_t i = 0; i < name.size(); i += step) {
            std::string changed = name;
            // Flips the case of a letter: 'C' (0x43) becomes 'c' (0x63).
            changed[i] = static_cast<char>(changed[i] ^ 0x20);
            keys.push_back(changed);
        }
    }
    // The distances lie on both sides of 16 and 64 (15, 16, 17 and 63, 64, 65), so the names start
    // at many alignments; 0 puts the name right at the end of the readable page.
    const size_t befores[] = {0, 1, 2, 7, 15, 16, 17, 31, 47, 62, 63, 64, 65, 80, 100, 129};
    const char fills[] = {'s', '\xff'};
    for (const std::string& key : keys) {
        const auto property = properties.find(key);
        // A key absent from the scan expects an empty answer. Looking up changed keys too, rather
        // than assuming that they miss, keeps the test right if a changed name happens to be
        // another stored one.
        const std::vector<int32_t> expectedIDs =
            property == properties.end() ? std::vector<int32_t>{} : property->second;
        const auto value = values.find(key);
        const std::vector<std::pair<int32_t, int32_t>> expectedValues =
            value == values.end() ? std::vector<std::pair<int32_t, int32_t>>{} : value->second;
        for (size_t before : befores) {
            for (char fill : fills) {
                const char* at = page.place(key, before, fill);
                EXPECT_EQ(expectedIDs, attributesNamed(at)) << key << " " << before;
                EXPECT_EQ(expectedValues, valuesNamed(at)) << key << " " << before;
            }
        }
    }
}

TEST(ReverseLookups, WriteNoMoreThanTheCapacity) {
    const std::vector<int32_t> all = attributesNamed("CZynVorda");
    // Fatal, because the checks below read all[0] to all[2].
    ASSERT_EQ(nZYNVEXA100::figures::kBarePrefixAttributes, all.size());
    // The first answer comes from the slot and the others from the members:
    // every room up to past the count writes the first ones in stored order
    // and nothing after them; the two names that several attributes share.
    const char* const shared[] = {"CZynVordaN/A", "CZynVorda"};
    for (const char* name : shared) {
        const std::vector<int32_t> expected = attributesNamed(name);
        // More than two answers, so that capacities 1 and 2 really cut the answer short.
        ASSERT_GT(expected.size(), 2u) << name;
        const int32_t count = static_cast<int32_t>(expected.size());
        for (int32_t capacity : {1, 2, 3, count - 1, count, count + 1}) {
            // Two entries longer than the answer and filled with -7, so that a write past the
            // capacity lands inside the vector and is seen.
            std::vector<int32_t> ids(static_cast<size_t>(count) + 2, -7);
            EXPECT_EQ(count, GetVexaAttributesFromPropertyName(name, ids.data(), capacity)) << name << " " << capacity;
            std::vector<int32_t> wanted(ids.size(), -7);
            // With 538 answers, capacity 3 expects three attributes and 537 times -7; capacity 539
            // expects all 538 and the last two still -7.
            std::copy(expected.begin(), expected.begin() + std::min(capacity, count), wanted.begin());
            EXPECT_EQ(wanted, ids) << name << " " << capacity;
        }
    }
    std::vector<int32_t> ids(5, -7);
    // The result is the full count even when only three fit, which is how a caller learns the room
    // it needs.
    EXPECT_EQ(538, GetVexaAttributesFromPropertyName("CZynVorda", ids.data(), 3));
    EXPECT_EQ(std::vector<int32_t>({all[0], all[1], all[2], -7, -7}), ids);
    // A negative capacity counts as no room: the count still comes back, and ids must look as the
    // call before left it.
    EXPECT_EQ(538, GetVexaAttributesFromPropertyName("CZynVorda", ids.data(), -1));
    EXPECT_EQ(std::vector<int32_t>({all[0], all[1], all[2], -7, -7}), ids);

    // These two vectors carry over through the calls below. The first call leaves two answers in
    // each, and each later call adds the third to the one array it is given, so the last entry
    // stays -7 throughout.
    std::vector<int32_t> attributes(4, -7), values(4, -7);
    EXPECT_EQ(3, GetVexaEnumValuesFromName("RightJustified", attributes.data(), values.data(), 2));
    EXPECT_EQ(std::vector<int32_t>({80, 264, -7, -7}), attributes);
    EXPECT_EQ(std::vector<int32_t>({10279, 10279, -7, -7}), values);
    // Either array alone.
    EXPECT_EQ(3, GetVexaEnumValuesFromName("RightJustified", nullptr, values.data(), 4));
    EXPECT_EQ(std::vector<int32_t>({10279, 10279, 10279, -7}), values);
    EXPECT_EQ(3, GetVexaEnumValuesFromName("RightJustified", attributes.data(), nullptr, 4));
    EXPECT_EQ(std::vector<int32_t>({80, 264, 6486, -7}), attributes);
}

TEST(TextLookups, AllocateNothing) {
    const auto properties = scannedPropertyNames();
    const auto values = scannedValueNames();
    // Allocated before the counters are read, and larger than the 538 answers of the most shared
    // property name.
    std::vector<int32_t> ids(600), numbers(600);
    // From here until the counters are compared only lookups run. The scans above allocate, so
    // they have to stay above this line, and the expectations stay below the loops.
    const unsigned long attempts = plixTesting::allocationAttemptCount();
    const long live = plixTesting::liveBlockCount();
    long found = 0;
    for (const auto& entry : properties)
        found += GetVexaAttributesFromPropertyName(entry.first.c_str(), ids.data(), 600);
    for (const auto& entry : values)
        found += GetVexaEnumValuesFromName(entry.first.c_str(), ids.data(), numbers.data(), 600);
    // Starts below zero and runs past the largest stored key. The sum below comes out only if each
    // property key lies in this range.
    for (int32_t key = -2; key < 10000; ++key)
        found += (GetVexaPropertyName(key) != nullptr) + (GetVexaErrorPropertyLabel(key) != nullptr) +
                 (GetVexaReportFragment(key) != nullptr);
    // Runs past the end of the longest table, 960 rows, so the misses by position are measured as
    // well.
    for (int32_t i = 0; i < 1000; ++i)
        found += (GetVexaPropertyNameAt(i, nullptr) != nullptr) + (GetVexaErrorPropertyLabelAt(i, nullptr) != nullptr) +
                 (GetVexaReportFragmentAt(i, nullptr) != nullptr) + (GetVexaEnumTypeAt(i, nullptr) != nullptr);
    EXPECT_EQ(attempts, plixTesting::allocationAttemptCount());
    EXPECT_EQ(live, plixTesting::liveBlockCount());
    using namespace nZYNVEXA100::figures;
    // Each property row and each enum row is found once by its name. The three tables are then
    // found twice, by key and by position: 960, 223 and 24 rows add 2414. Enum types are asked by
    // position only and count once.
    EXPECT_EQ(static_cast<int>(kPropertyNames + kEnumRows +
                               (kPropertyNames + kErrorPropertyLabels + kReportFragments) * 2 + kEnumTypeNames),
              found);
}

using support::loadedExport;

TEST(TextLookups, BoundByTheirUndecoratedNames) {
// Makes the text and the address from the same token, so an entry cannot pair one export's name
// with another's function.
#define EXPORT(name) \
    { #name, reinterpret_cast < void*>(&name) }
    const std::pair<const char*, void*> exports[] = {
        EXPORT(GetVexaPropertyName),         EXPORT(GetVexaErrorPropertyLabel),
        EXPORT(GetVexaReportFragment),       EXPORT(GetVexaPropertyNameCount),
        EXPORT(GetVexaPropertyNameAt),       EXPORT(GetVexaErrorPropertyLabelCount),
        EXPORT(GetVexaErrorPropertyLabelAt), EXPORT(GetVexaReportFragmentCount),
        EXPORT(GetVexaReportFragmentAt),     EXPORT(GetVexaEnumTypeCount),
        EXPORT(GetVexaEnumTypeAt),           EXPORT(GetVexaAttributesFromPropertyName),
        EXPORT(GetVexaEnumValuesFromName),
    };
#undef EXPORT
    // The address found by name in the loaded library must be the one this program was linked to,
    // which fails if the name is exported decorated or leads to another function.
    for (const auto& entry : exports) EXPECT_EQ(entry.second, loadedExport(entry.first)) << entry.first;
}

}  // namespace
