// The enumerated value catalogue as a whole: its shape, its groups of equal
// tables, its value ranges and the rules that tie names to values. Every
// figure is computed from the library's own data, so that one wrong row in
// enumValueTables.def or enumValueWords.def shows up as a changed figure.
#include "tables/internal/enumCatalogueIndexes.h"
#include "tables/internal/enumCatalogueRows.h"
#include <zynvexau/enumLookup.h>
#include "tables/internal/enumTypeNameIndex.h"
#include <zynvexau/errorReportTables.h>
#include "support/enumValueNameCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using nZYNQUELM100::tStringTableEntry;
using nZYNVEXA100::catalogue::kEnumTables;
using nZYNVEXA100::catalogue::tEnumTable;

struct tWord {
    const char* word;
    int32_t value;
};

// The word list is expanded here through VEXA_VALUE_WORD, which has to be defined before the
// include. Words with two values are left out of the list; ValueWordsKeepOneValueAcrossTables
// checks that.
const tWord kWords[] = {
#define VEXA_VALUE_WORD(word, value) {word, value},
#include "tables/internal/enumValueWords.def"
};

// Value and name of each row in stored order. Equality therefore also compares order, and as a map
// key it groups tables whose rows agree in value, name and order.
typedef std::vector<std::pair<int32_t, std::string>> tRows;

// Copies the names into strings, so that tables are compared by text and not by the address of a
// shared literal. A null name is not allowed here.
tRows rowsOf(const tEnumTable& table) {
    tRows rows;
    for (uint32_t i = 0; i < table.count; ++i) rows.emplace_back(table.rows[i].key, table.rows[i].text);
    return rows;
}

// A plain scan that uses none of the lookup indexes, so an error in an index cannot hide an error
// in the data. Null when the attribute has no table.
const tEnumTable* tableOf(int32_t attributeID) {
    for (const tEnumTable& table : kEnumTables)
        if (table.attributeID == attributeID) return &table;
    return nullptr;
}

// The rows of one attribute; none, with a failure, when it has no table.
tRows rowsOfAttribute(int32_t attributeID) {
    const tEnumTable* table = tableOf(attributeID);
    if (table == nullptr) {
        // gtest's fatal assertions need a function returning void, so this records a failure and
        // goes on with an empty list. A caller that takes front() has to check for that first.
        ADD_FAILURE() << "no table for attribute " << attributeID;
        return tRows();
    }
    return rowsOf(*table);
}

std::vector<int32_t> idsOf(const std::vector<const tEnumTable*>& tables) {
    std::vector<int32_t> ids;
    for (const tEnumTable* table : tables) ids.push_back(table->attributeID);
    return ids;
}

// The bounds are the smallest and largest high values in the catalogue, not round limits;
// ValuesFallIntoTwoRanges fails if either end stops being reached.
bool isHighValue(int32_t value) { return value >= 10037 && value <= 12483; }

// Low values are 0 to 7, the hundreds from 100 to 600, and 1000. So 300 passes, while 8, 150 and
// 700 do not.
bool isLowValue(int32_t value) {
    return (value >= 0 && value <= 7) || (value >= 100 && value <= 600 && value % 100 == 0) || value == 1000;
}

// The part of a name before its value word: the enum type name without
// "Vorda", except for the two excitation attributes that share a shorter one.
std::string stemOf(const tEnumTable& table) {
    // Comes before the general rule, because both tables do have a type name and would otherwise
    // get a stem that their names do not begin with.
    if (table.attributeID == 6134 || table.attributeID == 6139) return "AIExcitation";
    if (table.typeName == nullptr) return "";
    // Drops the five letters of "Vorda": VordaAIMeasurementType becomes AIMeasurementType. substr
    // throws on a name shorter than five characters.
    return std::string(table.typeName).substr(5);
}

// Cuts the stem off a row's name: under 1685, AIMeasurementTypeVoltage gives Voltage. An empty
// result means that the name does not begin with the stem or has nothing after it.
std::string wordOf(const tEnumTable& table, const char* name) {
    std::string stem = stemOf(table);
    std::string text(name);
    return text.compare(0, stem.size(), stem) == 0 ? text.substr(stem.size()) : std::string();
}

TEST(Catalogue, HoldsTheTablesOf305AttributesInAscendingOrder) {
    // Fatal, because the checks below index up to 304.
    ASSERT_EQ(305u, sizeof kEnumTables / sizeof kEnumTables[0]);
    EXPECT_EQ(80, kEnumTables[0].attributeID);
    EXPECT_EQ(8590, kEnumTables[304].attributeID);
    std::size_t rows = 0;
    for (std::size_t i = 0; i < 305; ++i) {
        if (i > 0) {
            // Strictly ascending, which also rules out two tables for one attribute.
            EXPECT_LT(kEnumTables[i - 1].attributeID, kEnumTables[i].attributeID) << "at " << i;
        }
        rows += kEnumTables[i].count;
    }
    EXPECT_EQ(890u, rows);
}

TEST(Catalogue, TablesByNumberOfRows) {
    std::map<uint32_t, int> bySize;
    std::vector<int32_t> tenRowTables;
    for (const tEnumTable& table : kEnumTables) {
        ++bySize[table.count];
        if (table.count == 10) tenRowTables.push_back(table.attributeID);
    }
    // The pairs are rows per table and number of such tables. They tie in with the totals: the
    // second numbers add up to 305 tables, and 1x10 + 2x164 + 3x69 + 4x29 + 5x6 + 6x9 + 7x3 + 8x13
    // + 10x2 is 890 rows.
    const std::map<uint32_t, int> expected = {{1, 10}, {2, 164}, {3, 69}, {4, 29}, {5, 6},
                                              {6, 9},  {7, 3},   {8, 13}, {10, 2}};
    EXPECT_EQ(expected, bySize);
    EXPECT_EQ((std::vector<int32_t>{1685, 6391}), tenRowTables);
}

TEST(Catalogue, Attribute1685InFull) {
    const tEnumTable* table = tableOf(1685);
    ASSERT_NE(nullptr, table);
    ASSERT_STREQ("VordaAIMeasurementType", table->typeName);
    const tRows expected = {{10322, "AIMeasurementTypeVoltage"},
                            {10134, "AIMeasurementTypeCurrent"},
                            {10323, "AIMeasurementTypeVoltageCustomWithExcitation"},
                            {10181, "AIMeasurementTypeFrequency"},
                            {10278, "AIMeasurementTypeResistance"},
                            {10303, "AIMeasurementTypeThermocouple"},
                            {10302, "AIMeasurementTypeThermistor"},
                            {10301, "AIMeasurementTypeRtd"},
                            {10311, "AIMeasurementTypeBuiltInTemperatureSensor"},
                            {10300, "AIMeasurementTypeStrainGage"}};
    EXPECT_EQ(expected, rowsOf(*table));
}

TEST(Catalogue, TablesWithEqualContents) {
    // Groups attributes by identical rows. The 168 contents are 30 shared by 167 attributes and
    // 138 held by one attribute each, which gives 30 + 138 contents and 167 + 138 = 305
    // attributes.
    std::map<tRows, std::vector<const tEnumTable*>> byContent;
    for (const tEnumTable& table : kEnumTables) byContent[rowsOf(table)].push_back(&table);
    EXPECT_EQ(168u, byContent.size());

    std::size_t sharedContents = 0, attributesSharing = 0;
    // Points into byContent, which must not change while the groups are in use.
    std::vector<std::pair<std::size_t, const std::vector<const tEnumTable*>*>> groups;
    for (const auto& entry : byContent) {
        if (entry.second.size() < 2) continue;
        ++sharedContents;
        attributesSharing += entry.second.size();
        groups.emplace_back(entry.second.size(), &entry.second);
    }
    EXPECT_EQ(30u, sharedContents);
    EXPECT_EQ(167u, attributesSharing);

    // Sorting looks at size alone and std::sort keeps no order among equals. That is enough here,
    // because the five largest sizes differ from one another and the sixth is checked to be below
    // 9.
    std::sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    ASSERT_GE(groups.size(), 6u);
    struct tGroup {
        std::size_t size;
        std::vector<std::string> names;
    };
    const tGroup largest[] = {
        {32, {"SampleClockPeriods", "Seconds", "Ticks"}},
        {25, {"ActiveHigh", "ActiveLow"}},
        {12, {"High", "Low"}},
        {11,
         {"InternalMaxTimebase", "Internal20MHz", "Internal100kHz", "Pfi", "Sorvi", "OtherCounterTerminalCount",
          "OtherCounterGate", "Low"}},
        {9, {"Rising", "Falling"}},
    };
    for (std::size_t g = 0; g < 5; ++g) {
        EXPECT_EQ(largest[g].size, groups[g].first) << "group " << g;
        std::vector<std::string> names;
        // Any member can stand for its group, since all have equal rows; front() is the one with
        // the lowest ID because the tables were added in ascending order.
        for (const auto& row : rowsOf(*groups[g].second->front())) names.push_back(row.second);
        EXPECT_EQ(largest[g].names, names) << "group " << g;
    }
    EXPECT_LT(groups[5].first, 9u) << "only five groups have nine or more attributes";
    EXPECT_EQ(5522, groups[0].second->front()->attributeID) << "the largest group starts at 5522";
}

TEST(Catalogue, NoTwoTablesHoldTheSameRowsInDifferentOrders) {
    std::map<tRows, std::set<tRows>> ordersBySortedRows;
    for (const tEnumTable& table : kEnumTables) {
        tRows rows = rowsOf(table);
        // The sorted copy is the key and the stored order goes into the set, so two tables with
        // the same rows in different orders would give one key a set of two.
        tRows sorted = rows;
        std::sort(sorted.begin(), sorted.end());
        ordersBySortedRows[sorted].insert(rows);
    }
    for (const auto& entry : ordersBySortedRows)
        EXPECT_EQ(1u, entry.second.size())
            << "rows stored in " << entry.second.size() << " orders, first value " << entry.first.front().first;
}

TEST(Catalogue, StoredOrderOfValues) {
    int ascending = 0, descending = 0, neither = 0;
    for (const tEnumTable& table : kEnumTables) {
        // A table of one row would count as both ascending and descending, so the ten of them are
        // left out: 145 + 82 + 68 is 295, not 305.
        if (table.count < 2) continue;
        bool up = true, down = true;
        for (uint32_t i = 1; i < table.count; ++i) {
            up = up && table.rows[i - 1].key < table.rows[i].key;
            down = down && table.rows[i - 1].key > table.rows[i].key;
        }
        (up ? ascending : down ? descending : neither) += 1;
    }
    EXPECT_EQ(145, ascending);
    EXPECT_EQ(82, descending);
    EXPECT_EQ(68, neither);
}

TEST(Catalogue, ValuesFallIntoTwoRanges) {
    int highRows = 0, lowRows = 0;
    int32_t highest = INT32_MIN, lowestHigh = INT32_MAX;
    std::set<int32_t> lowValues;
    std::vector<int32_t> lowOnly, mixed;
    std::set<int32_t> lowTables;
    for (const tEnumTable& table : kEnumTables) {
        int high = 0, low = 0;
        for (uint32_t i = 0; i < table.count; ++i) {
            int32_t value = table.rows[i].key;
            if (isHighValue(value)) {
                ++high;
                highest = std::max(highest, value);
                lowestHigh = std::min(lowestHigh, value);
            } else if (isLowValue(value)) {
                ++low;
                lowValues.insert(value);
            } else {
                ADD_FAILURE() << "attribute " << table.attributeID << " holds " << value << " in neither range";
            }
        }
        highRows += high;
        lowRows += low;
        if (low > 0) lowTables.insert(table.attributeID);
        if (low > 0 && high == 0) lowOnly.push_back(table.attributeID);
        if (low > 0 && high > 0) mixed.push_back(table.attributeID);
    }
    // The parts agree with the whole: 705 + 185 is 890 rows, and 36 low-only tables with 3 mixed
    // ones make the 39 that hold a low value.
    EXPECT_EQ(705, highRows);
    EXPECT_EQ(10037, lowestHigh);
    EXPECT_EQ(12483, highest);
    EXPECT_EQ(185, lowRows);
    EXPECT_EQ(39u, lowTables.size());
    EXPECT_EQ((std::set<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 100, 200, 300, 400, 500, 600, 1000}), lowValues);
    EXPECT_EQ(36u, lowOnly.size());
    EXPECT_EQ((std::vector<int32_t>{521, 560, 4725}), mixed);
}

TEST(Catalogue, NamesAreLettersAndDigitsFromACapitalOrEmpty) {
    std::vector<std::pair<int32_t, int32_t>> emptyRows;
    std::size_t longest = 0;
    std::vector<std::string> longestNames;
    for (const tEnumTable& table : kEnumTables) {
        for (uint32_t i = 0; i < table.count; ++i) {
            const char* name = table.rows[i].text;
            ASSERT_NE(nullptr, name) << "attribute " << table.attributeID << " row " << i;
            std::size_t length = std::strlen(name);
            if (length == 0) {
                emptyRows.emplace_back(table.attributeID, table.rows[i].key);
                // An empty name is recorded and skipped, as it has no first letter to check.
                continue;
            }
            EXPECT_TRUE(name[0] >= 'A' && name[0] <= 'Z') << name;
            for (const char* c = name; *c != '\0'; ++c)
                EXPECT_TRUE((*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9'))
                    << "'" << name << "' under attribute " << table.attributeID;
            // A longer name discards the earlier ones and then passes the next test too; a name of
            // equal length is only added, so ties are kept.
            if (length > longest) longestNames.clear();
            if (length >= longest) {
                longest = length;
                longestNames.push_back(name);
            }
        }
    }
    const std::vector<std::pair<int32_t, int32_t>> expectedEmpty = {{1333, 0},   {1333, 1}, {6323, 1},
                                                                    {6323, 200}, {6339, 1}, {6339, 200}};
    EXPECT_EQ(expectedEmpty, emptyRows);
    EXPECT_EQ(59u, longest);
    EXPECT_EQ(std::vector<std::string>{"AIDataTransferRequestConditionOnBoardMemoryMoreThanHalfFull"}, longestNames);
}

TEST(Catalogue, NoValueOrNonEmptyNameRepeatsWithinATable) {
    for (const tEnumTable& table : kEnumTables) {
        std::set<int32_t> values;
        std::set<std::string> names;
        for (uint32_t i = 0; i < table.count; ++i) {
            EXPECT_TRUE(values.insert(table.rows[i].key).second)
                << "attribute " << table.attributeID << " repeats " << table.rows[i].key;
            // Empty names are exempt: 1333 has rows 0 and 1 that both carry one.
            if (*table.rows[i].text != '\0') {
                EXPECT_TRUE(names.insert(table.rows[i].text).second)
                    << "attribute " << table.attributeID << " repeats " << table.rows[i].text;
            }
        }
    }
}

TEST(Catalogue, TypedNamesAreStemAndValueWord) {
    int typed = 0;
    for (const tEnumTable& table : kEnumTables) {
        if (table.typeName == nullptr) continue;
        ++typed;
        std::string type(table.typeName);
        // Checked first, since the stem is taken by dropping five characters without looking at
        // them.
        ASSERT_EQ(0u, type.compare(0, 5, "Vorda")) << type;
        std::string stem = stemOf(table);
        for (uint32_t i = 0; i < table.count; ++i) {
            std::string name(table.rows[i].text);
            EXPECT_EQ(0u, name.compare(0, stem.size(), stem)) << name << " under " << type;
            // A name equal to its stem would leave no value word.
            EXPECT_GT(name.size(), stem.size()) << name << " under " << type;
        }
    }
    EXPECT_EQ(94, typed);

    // The shorter stem is the exception, not the rule: these two names do not
    // begin with their own type's stem.
    for (int32_t id : {6134, 6139}) {
        const tEnumTable* table = tableOf(id);
        ASSERT_NE(nullptr, table);
        ASSERT_NE(nullptr, table->typeName);
        std::string ownStem = std::string(table->typeName).substr(5);
        for (uint32_t i = 0; i < table->count; ++i)
            EXPECT_NE(0u, std::string(table->rows[i].text).compare(0, ownStem.size(), ownStem));
    }
    EXPECT_EQ((tRows{{10322, "AIExcitationVoltage"}, {10134, "AIExcitationCurrent"}}), rowsOfAttribute(6134));
    EXPECT_EQ((tRows{{10050, "AIExcitationDC"}, {10045, "AIExcitationAC"}}), rowsOfAttribute(6139));
}

TEST(Catalogue, ValueWordsKeepOneValueAcrossTables) {
    // Two maps, one for each direction: a word should have one value, and a value one word.
    // Entries with more than one are copied into lists of known exceptions, so a new exception and
    // a lost one both fail.
    std::map<std::string, std::set<int32_t>> valuesOfWord;
    std::map<int32_t, std::set<std::string>> wordsOfValue;
    for (const tEnumTable& table : kEnumTables) {
        for (uint32_t i = 0; i < table.count; ++i) {
            // Low values are left out because their meaning depends on the attribute: 2 is Low
            // under 550 but Extended under 4725.
            if (!isHighValue(table.rows[i].key)) continue;
            std::string word = wordOf(table, table.rows[i].text);
            ASSERT_FALSE(word.empty()) << table.rows[i].text << " under " << table.attributeID;
            valuesOfWord[word].insert(table.rows[i].key);
            wordsOfValue[table.rows[i].key].insert(word);
        }
    }
    std::map<std::string, std::set<int32_t>> twoValues;
    for (const auto& entry : valuesOfWord)
        if (entry.second.size() > 1) twoValues.insert(entry);
    std::map<int32_t, std::set<std::string>> twoWords;
    for (const auto& entry : wordsOfValue)
        if (entry.second.size() > 1) twoWords.insert(entry);
    // Frequency, for one, is 10181 under 1685 but 10179 under 6304, and 10200 is BuiltIn under
    // 4149 but Internal under 306.
    EXPECT_EQ(
        (std::map<std::string, std::set<int32_t>>{{"Frequency", {10179, 10181}}, {"HighResolution", {10195, 10465}}}),
        twoValues);
    EXPECT_EQ((std::map<int32_t, std::set<std::string>>{{10106, {"BalancedDifferential", "Differential"}},
                                                        {10200, {"BuiltIn", "Internal"}}}),
              twoWords);

    // The word list gives every other word the value that its rows carry, and
    // lists no word that no row uses.
    std::map<std::string, int32_t> listed;
    // emplace reports false for a word listed twice, even with the same value.
    for (const tWord& word : kWords) EXPECT_TRUE(listed.emplace(word.word, word.value).second) << word.word;
    EXPECT_EQ(243u, listed.size());
    for (const auto& entry : valuesOfWord) {
        if (twoValues.count(entry.first) != 0) {
            EXPECT_EQ(0u, listed.count(entry.first)) << entry.first << " has two values and is not listed";
            continue;
        }
        auto word = listed.find(entry.first);
        ASSERT_NE(listed.end(), word) << entry.first << " is not in the word list";
        // Words with two values were skipped above, so the set has exactly one element and begin()
        // is it.
        EXPECT_EQ(word->second, *entry.second.begin()) << entry.first;
    }
    // The other direction: a listed word must occur in some row with a high value, since only
    // those rows filled valuesOfWord.
    for (const auto& word : listed) EXPECT_EQ(1u, valuesOfWord.count(word.first)) << word.first << " is unused";
}

// Their names and misses are among the edge cases of enumValueNameCases.h.
TEST(Catalogue, TheValueWithTwoWordsMeansInternalInFourAttributes) {
    // 10200 means "Internal" in exactly the four attributes named for it.
    std::vector<int32_t> internal;
    // Testing the value alone would also catch 4149, whose 10200 reads BuiltIn, so the word is
    // compared as well.
    for (const tEnumTable& table : kEnumTables)
        for (uint32_t i = 0; i < table.count; ++i)
            if (table.rows[i].key == 10200 && wordOf(table, table.rows[i].text) == "Internal")
                internal.push_back(table.attributeID);
    EXPECT_EQ((std::vector<int32_t>{306, 6130, 6132, 6276}), internal);
}

TEST(Catalogue, RisingAndVoltsThroughoutTheirTables) {
    std::vector<const tEnumTable*> rising, volts;
    for (const tEnumTable& table : kEnumTables) {
        for (uint32_t i = 0; i < table.count; ++i) {
            if (table.rows[i].key == 10280) {
                rising.push_back(&table);
                EXPECT_EQ("Rising", wordOf(table, table.rows[i].text)) << table.attributeID;
            }
            if (table.rows[i].key == 10348) {
                volts.push_back(&table);
                EXPECT_EQ("Volts", wordOf(table, table.rows[i].text)) << table.attributeID;
            }
        }
    }
    EXPECT_EQ(23u, rising.size());
    EXPECT_EQ((std::vector<int32_t>{4244, 4484, 6114, 6123, 6391}), idsOf(volts));

    // And the other way: every row whose word is "Volts" carries 10348.
    for (const tEnumTable& table : kEnumTables)
        for (uint32_t i = 0; i < table.count; ++i)
            if (wordOf(table, table.rows[i].text) == "Volts") {
                EXPECT_EQ(10348, table.rows[i].key) << table.attributeID;
            }
}

TEST(Catalogue, EveryTypeNameLeadsToAnAnsweringAttribute) {
    std::set<std::string> names;
    for (const tEnumTable& table : kEnumTables) {
        if (table.typeName == nullptr) continue;
        EXPECT_TRUE(names.insert(table.typeName).second) << table.typeName;
        // A copy, so that the lookup has to compare texts, not addresses.
        std::string copy(table.typeName);
        int32_t id = GetVexaAttributeIDFromEnumType(copy.c_str());
        EXPECT_EQ(table.attributeID, id) << copy;
        // EXPECT_EQ on two char pointers compares addresses, so the lookup has to return the
        // catalogue's own string and not merely an equal one.
        for (uint32_t i = 0; i < table.count; ++i)
            EXPECT_EQ(table.rows[i].text, GetVexaEnumValueName(id, table.rows[i].key)) << copy;
    }
    EXPECT_EQ(94u, names.size());
}

TEST(Catalogue, ANameThatHashesLikeATypeNameIsStillNoTypeName) {
    // The index's slot is chosen by the length and the 8 bytes from the
    // sixth letter on; the first five letters of this one lie outside them.
    const char collision[] = "WxyzaChannelType";
    // In both texts those 8 bytes are ChannelT and the length is 16. The check is fatal, because
    // the test proves nothing unless the two really share a slot.
    ASSERT_EQ(&nZYNVEXA100::catalogue::typeNameSlot("VordaChannelType", 16),
              &nZYNVEXA100::catalogue::typeNameSlot(collision, 16));
    // The slot and the length both fit VordaChannelType, so only the comparison of the texts can
    // turn this into 0, the answer for no such type.
    EXPECT_EQ(0, GetVexaAttributeIDFromEnumType(collision));
    EXPECT_EQ(6271, GetVexaAttributeIDFromEnumType("VordaChannelType"));
}

// A type record's name, up to its first NUL within the record.
std::string nameOf(const nZYNVEXA100::catalogue::tTypeRecord& record) {
    // The width limits the search, so a name that fills its record needs no terminator.
    return std::string(record.name, strnlen(record.name, nZYNVEXA100::catalogue::kTypeNameWidth));
}

TEST(Catalogue, TheTypeNameProbeAnswersOnlyForARecordOfTheNamesLength) {
    // Every name, each prefix and each longer text made from it. The
    // comparison reads as many bytes of a record as the text has, so it
    // passes a record whose name the text is a prefix of: the probe takes
    // the answer only from a record of the very length asked. With the
    // comparison itself, the answers are exact; with one that passes every
    // record, an answer is still only ever an attribute whose name has the
    // text's length.
    using namespace nZYNVEXA100::catalogue;
    // Expected answers come from the records directly: text to attribute, and attribute to the
    // length of its name.
    std::map<std::string, int32_t> ids;
    std::map<int32_t, std::size_t> lengths;
    for (std::size_t k = 0; k < kTypeNameCount; ++k) {
        ids.emplace(nameOf(kTypeRecords[k]), kTypeRecords[k].attributeID);
        lengths.emplace(kTypeRecords[k].attributeID, nameOf(kTypeRecords[k]).size());
    }
    std::size_t compared = 0;
    for (std::size_t k = 0; k < kTypeNameCount; ++k) {
        const std::string name = nameOf(kTypeRecords[k]);
        // Lengths run from the empty text to eight characters past the name. For VordaChannelType,
        // 5 gives Vorda, 16 the name itself and 18 the name followed by xx.
        for (std::size_t length = 0; length <= name.size() + 8; ++length) {
            const std::string text =
                name.substr(0, length) + std::string(length > name.size() ? length - name.size() : 0, 'x');
            // The expected answer is looked up by text and not assumed to be 0 for a shortened
            // name, so a prefix that is itself a type name would be judged rightly.
            const int32_t id =
                probeTypeName(text.c_str(), text.size(), [&](const char* candidate, const char* input, std::size_t n) {
                    ++compared;
                    return sameTypeName(candidate, input, n);
                });
            EXPECT_EQ(ids.count(text) != 0 ? ids.at(text) : 0, id) << text;
            // Accepting every record leaves the length check as the only guard, so an answer must
            // still have the length of the text.
            const int32_t passed =
                probeTypeName(text.c_str(), text.size(), [](const char*, const char*, std::size_t) { return true; });
            if (passed != 0) {
                EXPECT_EQ(text.size(), lengths.at(passed)) << text;
            }
        }
    }
    EXPECT_LE(kTypeNameCount, compared);
}

TEST(Catalogue, TheTypeNameComparisonSeesEveryByte) {
    // Whatever the hash would have sent elsewhere: each byte of each name
    // changed in turn, against the name's own record.
    using namespace nZYNVEXA100::catalogue;
    for (std::size_t k = 0; k < kTypeNameCount; ++k) {
        const tTypeRecord& record = kTypeRecords[k];
        std::string name = nameOf(record);
        EXPECT_TRUE(sameTypeName(record.name, name.c_str(), name.size())) << name;
        for (std::size_t at = 0; at < name.size(); ++at) {
            // Flipping one bit always changes the byte: V becomes v, and a digit becomes a control
            // character. The same operation below restores it, so only one byte differs at a time.
            name[at] ^= 0x20;
            EXPECT_FALSE(sameTypeName(record.name, name.c_str(), name.size())) << name;
            name[at] ^= 0x20;
        }
    }
}

TEST(Catalogue, EveryAttributeHasAPropertyNameRow) {
    nZYNVEXA100::tPropertyNameTable propertyNames;
    uint32_t count = 0;
    const tStringTableEntry* rows = propertyNames.getTable(&count);
    ASSERT_EQ(960u, count);
    std::set<int32_t> keys;
    for (uint32_t i = 0; i < count; ++i) keys.insert(rows[i].key);
    std::size_t withTable = 0;
    for (const tEnumTable& table : kEnumTables) {
        EXPECT_EQ(1u, keys.count(table.attributeID)) << table.attributeID;
        withTable += keys.count(table.attributeID);
    }
    // 960 - 305 is 655. The sum holds only if the 960 rows have distinct keys, since a repeated
    // one would shrink the set.
    EXPECT_EQ(655u, keys.size() - withTable);
}

TEST(Catalogue, EdgeRowsOfSingleTables) {
    EXPECT_EQ((tRows{{10279, "RightJustified"}, {10209, "LeftJustified"}}), rowsOfAttribute(80));
    EXPECT_EQ((tRows{{10286, "SampleClockPeriods"}, {10364, "Seconds"}, {10304, "Ticks"}}), rowsOfAttribute(8590));
    EXPECT_EQ((tRows{{0, ""}, {1, ""}}), rowsOfAttribute(1333));
    EXPECT_EQ((tRows{{0, "Idle"},
                     {100, "WaitingForStartTrigger"},
                     {200, "Running"},
                     {300, "WaitingForReferenceTrigger"},
                     {400, "Paused"},
                     {500, "WaitingForAdvanceTrigger"},
                     {600, "Done"},
                     {1000, "HardwareError"}}),
              rowsOfAttribute(8566));
    EXPECT_EQ((tRows{{10109, "Bits"}}), rowsOfAttribute(5988));
    for (int32_t id : {6148, 6152, 6157, 6161})
        EXPECT_EQ((tRows{{10191, "HardwareDefined"}}), rowsOfAttribute(id)) << id;
    for (int32_t id : {521, 560})
        EXPECT_EQ(
            (tRows{{10128, "Up"}, {10124, "Down"}, {2, "PfiExternallyControlled"}, {3, "SorviExternallyControlled"}}),
            rowsOfAttribute(id))
            << id;
    // front() on an empty list is undefined, and rowsOfAttribute returns one when the table is
    // missing.
    ASSERT_FALSE(rowsOfAttribute(546).empty());
    EXPECT_EQ((std::pair<int32_t, std::string>(0, "InternalMaxTimebase")), rowsOfAttribute(546).front());
}

TEST(Catalogue, LookupsAtTheEdges) {
    enumValueNameCases::expectEveryCase();
    // The empty name is a found row, not a miss.
    const char* empty = GetVexaEnumValueName(1333, 0);
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ('\0', *empty);

    // Asks the table lookup itself and not the name lookup: 79 and 81 lie on either side of the
    // first ID, 8591 just past the last.
    for (int32_t id : {0, 79, 81, 8591, -1}) EXPECT_EQ(nullptr, nZYNVEXA100::catalogue::findEnumTable(id)) << id;
}

}  // namespace
