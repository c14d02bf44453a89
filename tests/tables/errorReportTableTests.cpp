// The three error-report tables, read the way the host reads them: through
// the accessor of a table object. The figures about the property-name table
// (forms, classes, runs) are computed from its rows, so that a row moved,
// dropped or retyped in propertyNames.def changes one of them.
#include "tables/internal/enumCatalogueRows.h"
#include <zynvexau/errorReportTables.h>
#include "testing/plixTesting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using nZYNQUELM100::tStringTableEntry;
using nZYNVEXA100::tErrorPropertyLabelTable;
using nZYNVEXA100::tPropertyNameTable;
using nZYNVEXA100::tReportFragmentTable;

// Copies the rows out through getTable, which reports their number through the pointer it is
// given. The copy holds the entries but not the characters: text stays a pointer into the table's
// own storage. Tests here pass a temporary table and read text after it has been destroyed, so the
// strings have to outlive the table object.
template <class Table>
std::vector<tStringTableEntry> rowsOf(const Table& table) {
    uint32_t count = 0;
    const tStringTableEntry* rows = table.getTable(&count);
    return std::vector<tStringTableEntry>(rows, rows + count);
}

// Plain ASCII ranges keep the three checks independent of the locale and well defined for negative
// char values, which the functions of <cctype> are not.
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// 32 is the blank and 126 the tilde, so tab, newline and bytes outside ASCII count as not
// printable.
bool isPrintable(char c) { return c >= 32 && c <= 126; }

// The texts of a table by key, for tables whose keys are their positions.
template <class Table>
std::vector<std::string> textsByKey(const Table& table) {
    // The index into the result is the row position. It equals the key only where keys run 0, 1, 2
    // and so on, which the two KeysRunFrom0 tests check for the fragments and the labels. The
    // property names do not qualify: their row 9 holds key 17.
    std::vector<std::string> texts;
    for (const tStringTableEntry& row : rowsOf(table)) texts.push_back(row.text);
    return texts;
}

// ---------------------------------------------------------------------------
// Tables as objects

TEST(ErrorReportTables, MemberTablesUseNoHostMemory) {
    // Both counters are sampled first and compared as before and after, so whatever ran earlier in
    // the process does not affect the result.
    unsigned long attempts = plixTesting::allocationAttemptCount();
    unsigned long deletions = plixTesting::deletionCount();
    {
        // The inner scope ends before the counters are read again, so construction, the accessor
        // calls and the destructors of the three tables all fall inside the measured span. Without
        // it the destructors would run after the checks and a deletion there would go unnoticed.
        tReportFragmentTable fragments;
        tErrorPropertyLabelTable labels;
        tPropertyNameTable names;
        uint32_t count = 0;
        fragments.getTable(&count);
        labels.getTable(&count);
        names.getTable(&count);
    }
    EXPECT_EQ(attempts, plixTesting::allocationAttemptCount());
    EXPECT_EQ(deletions, plixTesting::deletionCount()) << "a member table is never handed to _memDelete";
}

TEST(ErrorReportTables, AccessorsReportCountAndTheSameRowsEveryTime) {
    tReportFragmentTable fragments;
    tErrorPropertyLabelTable labels;
    tPropertyNameTable names;
    // Holding the tables through their common base lets one loop check all three, and shows that
    // getTable works when called through the base class.
    struct tCase {
        const nZYNQUELM100::tStringTableBase* table;
        uint32_t rows;
    };
    const tCase cases[] = {{&fragments, 24}, {&labels, 223}, {&names, 960}};
    for (const tCase& c : cases) {
        uint32_t count = 0;
        const tStringTableEntry* first = c.table->getTable(&count);
        // These two stop the test at once, because the comparisons below mean nothing with a wrong
        // count or a null row pointer.
        ASSERT_EQ(c.rows, count);
        ASSERT_NE(nullptr, first);
        EXPECT_EQ(first, c.table->getRows()) << "the host learnt the same rows";
        EXPECT_EQ(count, c.table->getRowCount());
        // Starts from zero again, so the count can match only if the second call writes it too and
        // not just the first.
        uint32_t again = 0;
        EXPECT_EQ(first, c.table->getTable(&again));
        EXPECT_EQ(count, again);
    }
    // Two objects of one table class read one set of rows.
    tPropertyNameTable other;
    uint32_t count = 0;
    // Pointers are compared here, not contents: two objects must hand out the same address, and
    // tables of different classes different ones. The count is overwritten by each call and not
    // looked at.
    EXPECT_EQ(names.getTable(&count), other.getTable(&count));
    EXPECT_NE(fragments.getTable(&count), labels.getTable(&count));
}

// ---------------------------------------------------------------------------
// Report fragments (table 5)

TEST(ReportFragments, KeysRunFrom0To23InOrder) {
    // The size is asserted before the loop, since a short table would otherwise pass with fewer
    // keys checked. The index is cast to the signed type of the key so that the comparison does
    // not mix signedness.
    std::vector<tStringTableEntry> rows = rowsOf(tReportFragmentTable());
    ASSERT_EQ(24u, rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(static_cast<int32_t>(i), rows[i].key);
}

TEST(ReportFragments, TextsByKey) {
    // The position in this list is the key, for example " to " at 14 and ": " at 20. Comparing
    // whole vectors checks the number of rows as well, and leading and trailing blanks count.
    const std::vector<std::string> expected = {
        ", ",
        "\t",
        "\n",
        "Explanation: ",
        "Suggestion(s) for Eliminating this Error: ",
        "File Name: ",
        "Line Number: ",
        "Status Code: ",
        "Task Name: ",
        "Unknown Device",
        "Developer Information: ",
        "You Have Requested: ",
        "You Can Select: ",
        "From ",
        " to ",
        "Incrementing in Steps of: ",
        " or ",
        "This attribute is not supported by your hardware",
        "Source: ",
        "Conflicting Properties",
        ": ",
        "Valid Values Begin with: ",
        "Valid Values End with: ",
        "Component Name: ",
    };
    EXPECT_EQ(expected, textsByKey(tReportFragmentTable()));
}

TEST(ReportFragments, FormsOfTheTexts) {
    std::vector<std::string> texts = textsByKey(tReportFragmentTable());
    ASSERT_EQ(24u, texts.size());
    // Only the two layout characters are not printable.
    for (std::size_t key = 0; key < texts.size(); ++key) {
        // Keys 1 and 2 are the tab and the newline, which isPrintable rejects; they are compared
        // exactly after the loop.
        if (key == 1 || key == 2) continue;
        for (char c : texts[key]) EXPECT_TRUE(isPrintable(c)) << "key " << key;
    }
    EXPECT_EQ(std::string(1, '\t'), texts[1]);
    EXPECT_EQ(std::string(1, '\n'), texts[2]);

    // The labels: everything that ends in ": " and is more than a separator.
    std::set<std::size_t> labels;
    for (std::size_t key = 0; key < texts.size(); ++key) {
        const std::string& text = texts[key];
        // The length test comes first for two reasons. It leaves out key 20, which is ": " and
        // nothing else, and it keeps size() - 2 from wrapping around for the one-character texts
        // "\t" and "\n", where compare would then throw std::out_of_range.
        if (text.size() > 2 && text.compare(text.size() - 2, 2, ": ") == 0) labels.insert(key);
    }
    EXPECT_EQ((std::set<std::size_t>{3, 4, 5, 6, 7, 8, 10, 11, 12, 15, 18, 21, 22, 23}), labels);

    // The phrases have nothing to trim at either end.
    for (std::size_t key : {9, 17, 19}) {
        const std::string& text = texts[key];
        ASSERT_FALSE(text.empty());
        for (char end : {text.front(), text.back()}) {
            EXPECT_NE(' ', end) << key;
            EXPECT_NE(':', end) << key;
            EXPECT_NE('\n', end) << key;
        }
    }
}

TEST(ReportFragments, BlanksReachTheCallerThroughGetString) {
    tReportFragmentTable table;
    // The fragments whose blanks or control characters carry the layout. Comparing the length with
    // strlen as well as the text makes a trimmed blank show up as a number: "From " must come back
    // with 5 characters, not 4.
    const std::pair<long, const char*> cases[] = {{0, ", "},    {1, "\t"},    {2, "\n"}, {13, "From "},
                                                  {14, " to "}, {16, " or "}, {20, ": "}};
    for (const auto& c : cases) {
        nZYNQUELM100::tWideString text = table.getString(c.first);
        EXPECT_EQ(std::strlen(c.second), text.length()) << c.first;
        EXPECT_TRUE(text == c.second) << c.first;
    }
    // 24 is the first key past the end and -1 lies below the first one. A key without a row yields
    // an empty string.
    EXPECT_TRUE(table.getString(24).isEmpty());
    EXPECT_TRUE(table.getString(-1).isEmpty());
}

TEST(ReportFragments, TextsThatRecurAmongTheLabels) {
    std::vector<std::string> fragments = textsByKey(tReportFragmentTable());
    std::vector<std::string> labels = textsByKey(tErrorPropertyLabelTable());
    ASSERT_EQ(24u, fragments.size());
    ASSERT_EQ(223u, labels.size());
    // Fragment 19 is the one that matches a label exactly, without a separator behind it.
    EXPECT_EQ(labels[86], fragments[19]);
    // Fragment key first, label key second. Fragment 6, "Line Number: ", must equal label 8, "Line
    // Number", with ": " appended. The texts are stored twice, so a change to one of them has to
    // be made in both tables.
    const std::pair<int, int> withSeparator[] = {{6, 8}, {18, 94}, {21, 179}, {22, 180}};
    for (const auto& pair : withSeparator) EXPECT_EQ(labels[pair.second] + ": ", fragments[pair.first]) << pair.first;

    // And no other fragment is a label, bare or with ": " behind.
    std::set<std::string> labelSet(labels.begin(), labels.end());
    // Searches the opposite way from the pairs above: it starts from the fragments and collects
    // those found among the labels, so a new coincidence shows up as an extra key. Key 18,
    // "Source: ", loses its last two characters and is found as "Source"; key 19 is found as it
    // stands.
    std::set<int> recurring;
    for (std::size_t key = 0; key < fragments.size(); ++key) {
        const std::string& text = fragments[key];
        bool bare = labelSet.count(text) != 0;
        bool labelled = text.size() > 2 && text.compare(text.size() - 2, 2, ": ") == 0 &&
                        labelSet.count(text.substr(0, text.size() - 2)) != 0;
        if (bare || labelled) recurring.insert(static_cast<int>(key));
    }
    EXPECT_EQ((std::set<int>{6, 18, 19, 21, 22}), recurring);
}

// ---------------------------------------------------------------------------
// Error property labels (table 4)

TEST(ErrorPropertyLabels, KeysRunFrom0To222InOrder) {
    // The first and last texts are pinned along with the keys, so rows shifted under unchanged
    // keys are noticed at the ends. Other texts are checked by key in RowsThatDepartFromTheRest.
    std::vector<tStringTableEntry> rows = rowsOf(tErrorPropertyLabelTable());
    ASSERT_EQ(223u, rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(static_cast<int32_t>(i), rows[i].key);
    EXPECT_STREQ("Channel Name", rows.front().text);
    EXPECT_STREQ("Reserved Value", rows.back().text);
}

TEST(ErrorPropertyLabels, AllowedCharacters) {
    std::vector<std::string> texts = textsByKey(tErrorPropertyLabelTable());
    // Key by key, whatever a text holds besides letters and single blanks.
    std::map<int, std::string> others;
    std::set<int> doubleBlanks;
    for (std::size_t key = 0; key < texts.size(); ++key) {
        const std::string& text = texts[key];
        // Has to stop the test before front() and back() are called on an empty text.
        ASSERT_FALSE(text.empty()) << key;
        EXPECT_NE(' ', text.front()) << key;
        EXPECT_NE(' ', text.back()) << key;
        // Labels are stored without the separator; the fragments that repeat a label carry ": "
        // themselves.
        EXPECT_NE(':', text.back()) << key;
        for (char c : text) {
            EXPECT_TRUE(isPrintable(c)) << key;
            // Characters are appended in the order they occur, so key 189, "First 30 Characters of
            // Waveform Name", collects "30" and key 55 collects "()" from its brackets. A key gets
            // an entry only when such a character turns up, which is why the expected map can list
            // the exceptions alone.
            if (!isLetter(c) && c != ' ') others[static_cast<int>(key)] += c;
        }
        if (text.find("  ") != std::string::npos) doubleBlanks.insert(static_cast<int>(key));
    }
    const std::map<int, std::string> expected = {{55, "()"},  {85, "-"},   {173, "/"},
                                                 {189, "30"}, {200, "()"}, {205, "-"}};
    EXPECT_EQ(expected, others);
    EXPECT_EQ(std::set<int>{18}, doubleBlanks);
}

TEST(ErrorPropertyLabels, WordsInLowerCase) {
    // Titles capitalise each main word; the minor words below stay small, and
    // key 200 writes "seconds" small as well.
    const std::set<std::string> minor = {"at", "by", "for", "from", "in", "of", "on", "or", "per", "the", "to", "with"};
    std::vector<std::string> texts = textsByKey(tErrorPropertyLabelTable());
    std::vector<std::pair<int, std::string>> unexpected;
    for (std::size_t key = 0; key < texts.size(); ++key) {
        // Extraction splits at white space and skips repeated blanks, so the double blank of key
        // 18 produces no empty word.
        std::istringstream words(texts[key]);
        std::string word;
        while (words >> word) {
            // Non-letters are stripped from both ends before the word is judged: "(in" in key 55
            // becomes "in", which is a permitted minor word, and "30" in key 189 becomes empty and
            // is skipped. Characters inside a word stay. In key 200 "Timeout(in" is therefore one
            // word with a capital, and only "seconds)" is reported, as "seconds".
            std::string bare = word;
            while (!bare.empty() && !isLetter(bare.front())) bare.erase(0, 1);
            while (!bare.empty() && !isLetter(bare.back())) bare.pop_back();
            if (!bare.empty() && bare[0] >= 'a' && bare[0] <= 'z' && minor.count(bare) == 0)
                unexpected.emplace_back(static_cast<int>(key), bare);
        }
    }
    EXPECT_EQ((std::vector<std::pair<int, std::string>>{{200, "seconds"}}), unexpected);
}

TEST(ErrorPropertyLabels, RowsThatDepartFromTheRest) {
    std::vector<std::string> texts = textsByKey(tErrorPropertyLabelTable());
    ASSERT_EQ(223u, texts.size());
    // Pins spellings that look like slips next to their neighbours, such as the double blank in
    // key 18, the missing blank before the bracket in key 200, and "Post-Trigger" in key 85
    // against "Post-trigger" in key 205. Tidying one of these texts fails the test.
    const std::pair<int, const char*> cases[] = {
        {18, "Possible  Keywords"},
        {55, "Temperature (in Degrees Celsius)"},
        {200, "Specified Timeout(in seconds)"},
        {56, "Minimal Temperature for Calibration"},
        {57, "Maximal Temperature for Calibration"},
        {85, "Minimum Number of Post-Trigger Samples"},
        {205, "Maximum Post-trigger Samples per Channel"},
        {142, "Samples Per Channel Increment"},
        {167, "Maximum Samples per Channel Given Number of Records"},
        {152, "Value Must Be Greater Than"},
        {153, "Value Must Be Less Than"},
        {206, "Value Must Be Less Than or Equal to"},
        {207, "Value Must Be Greater Than or Equal to"},
        {190, "Attempted to Read Sample"},
        {191, "Attempted to Write Sample"},
        {208, "To Avoid Possible ADC Overruns"},
        {209, "To Avoid Possible Settling Time Violations"},
        {110, "Jumper Setting Specified in Orvel"},
        {32, "Kadix Module"},
        {60, "Kadix Module Cabled to the Digitizer"},
        {173, "I/O Type Required for Virtual Channel"},
        {189, "First 30 Characters of Waveform Name"},
        {8, "Line Number"},
        {94, "Source"},
        {179, "Valid Values Begin with"},
        {180, "Valid Values End with"},
        {86, "Conflicting Properties"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.second, texts[c.first]) << "key " << c.first;

    // "Minimal" and "Maximal" stand in those two rows alone.
    for (std::size_t key = 0; key < texts.size(); ++key) {
        // The condition is checked for each key in both directions: the two rows must contain one
        // of the words, and no other row may.
        bool al = texts[key].find("Minimal") != std::string::npos || texts[key].find("Maximal") != std::string::npos;
        EXPECT_EQ(key == 56 || key == 57, al) << key;
    }
    // "Per Channel" capitalised in key 142 alone.
    for (std::size_t key = 0; key < texts.size(); ++key)
        EXPECT_EQ(key == 142, texts[key].find("Per Channel") != std::string::npos) << key;
}

TEST(ErrorPropertyLabels, OnlyTwoTextsOccurTwice) {
    std::vector<std::string> texts = textsByKey(tErrorPropertyLabelTable());
    // Groups the keys under their text. The loop runs upwards, so each list of keys is ascending
    // and can be compared directly with pairs such as {43, 166}.
    std::map<std::string, std::vector<int>> keysOfText;
    for (std::size_t key = 0; key < texts.size(); ++key) keysOfText[texts[key]].push_back(static_cast<int>(key));
    std::map<std::string, std::vector<int>> repeated;
    for (const auto& entry : keysOfText)
        if (entry.second.size() > 1) repeated.insert(entry);
    EXPECT_EQ((std::map<std::string, std::vector<int>>{{"Property", {43, 166}},
                                                       {"Relevant Property Information", {87, 169}}}),
              repeated);
}

// ---------------------------------------------------------------------------
// Property names (table 2)

const char kPrefix[] = "CZynVorda";

// The form of a row is derived from its text alone. kMalformed is the starting value and remains
// when no pattern fits; FourFormsOfText requires that no row keeps it.
enum tForm { kProperty, kDescribed, kBare, kNotApplicable, kMalformed };

// One classified row of the property-name table. The text is an owned copy, so it does not depend
// on a table object. The row number is not stored; it is the index in propertyRows().
struct tPropertyRow {
    int32_t key;
    std::string text;
    tForm form;
    std::string className;  // property rows only
};

// Accepts the prefix, a class name, a dot and a property name. For
// "CZynVordaAIChannel.VoltageUnits" the dot is at 18, so the class is the 9 characters from index
// 9 and the property starts at 19. The class name is written only on success, which leaves it
// empty in rows of another form.
bool isPropertyText(const std::string& text, std::string* className) {
    // The literal 9 here and below is the length of kPrefix, so a different prefix means changing
    // these numbers too, as well as the comparison in FourFormsOfText.
    if (text.compare(0, 9, kPrefix) != 0) return false;
    std::size_t dot = text.find('.', 9);
    // Rejects a missing dot, an empty class name and an empty property name. The next lines rely
    // on it when they look at the first character of each part.
    if (dot == std::string::npos || dot == 9 || dot + 1 == text.size()) return false;
    std::string cls = text.substr(9, dot - 9), property = text.substr(dot + 1);
    if (!(cls[0] >= 'A' && cls[0] <= 'Z') || !(property[0] >= 'A' && property[0] <= 'Z')) return false;
    for (char c : cls)
        if (!isLetter(c)) return false;
    // Digits are allowed in the property, as in "Timebase20MHzOutputTerminal", but not in the
    // class. A second dot would end up in this part and be rejected here.
    for (char c : property)
        if (!isLetter(c) && !isDigit(c)) return false;
    *className = cls;
    return true;
}

const std::vector<tPropertyRow>& propertyRows() {
    // Built by the first call and shared by the later ones, so the table is read and classified
    // once. The vector keeps the stored order and is not changed afterwards, so the indices serve
    // as row numbers and pointers into it stay valid.
    static const std::vector<tPropertyRow> rows = [] {
        std::vector<tPropertyRow> result;
        for (const tStringTableEntry& entry : rowsOf(tPropertyNameTable())) {
            // Begins as malformed with no class name; the chain below replaces the form when a
            // pattern matches. The fixed texts contain no dot, so none of them could also pass
            // isPropertyText, and the order of the branches does not affect the outcome.
            tPropertyRow row{entry.key, entry.text, kMalformed, ""};
            if (row.text == kPrefix)
                row.form = kBare;
            else if (row.text == "CZynVordaN/A")
                row.form = kNotApplicable;
            else if (row.text == "CZynVordaInput Buffer Size (in samples per channel)" ||
                     row.text == "CZynVordaOutput Buffer Size (in samples per channel)")
                row.form = kDescribed;
            else if (isPropertyText(row.text, &row.className))
                row.form = kProperty;
            result.push_back(row);
        }
        return result;
    }();
    return rows;
}

// Returns row numbers in ascending order, not keys. The parameter is a plain function pointer, so
// a lambda passed here must not capture anything.
std::vector<int> rowsWhere(bool (*pick)(const tPropertyRow&)) {
    std::vector<int> found;
    const std::vector<tPropertyRow>& rows = propertyRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (pick(rows[i])) found.push_back(static_cast<int>(i));
    return found;
}

// Both ends are included: range(863, 874) gives 12 rows. If first is greater than last the result
// is empty.
std::vector<int> range(int first, int last) {
    std::vector<int> rows;
    for (int i = first; i <= last; ++i) rows.push_back(i);
    return rows;
}

// Searches row by row because the keys are not stored in ascending order. It returns null for a
// key without a row. Taking the first match is enough, since KeysAreDistinctAttributeIDs checks
// that no key repeats.
const tPropertyRow* rowWithKey(int32_t key) {
    for (const tPropertyRow& row : propertyRows())
        if (row.key == key) return &row;
    return nullptr;
}

TEST(PropertyNames, FourFormsOfText) {
    const std::vector<tPropertyRow>& rows = propertyRows();
    ASSERT_EQ(960u, rows.size());
    std::map<tForm, int> byForm;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A form not seen before starts at zero. A malformed row would add a fifth entry to the
        // map and so fail the final comparison too. The four expected counts add up to the 960
        // rows.
        ++byForm[rows[i].form];
        EXPECT_NE(kMalformed, rows[i].form) << "row " << i << ": " << rows[i].text;
        EXPECT_EQ(0u, rows[i].text.compare(0, 9, kPrefix)) << "row " << i;
        for (char c : rows[i].text) EXPECT_TRUE(isPrintable(c)) << "row " << i;
    }
    EXPECT_EQ((std::map<tForm, int>{{kProperty, 321}, {kDescribed, 2}, {kBare, 538}, {kNotApplicable, 99}}), byForm);
}

TEST(PropertyNames, ClassesInOrderOfFirstAppearance) {
    std::vector<std::pair<std::string, int>> classes;
    // Maps a class name to its index in the list, so that a class returning later in the table
    // adds to its existing entry instead of opening a new one. Device is counted as 10 although
    // its rows stand in two groups. The expected counts sum to 321, the number of property rows.
    std::map<std::string, std::size_t> position;
    for (const tPropertyRow& row : propertyRows()) {
        if (row.form != kProperty) continue;
        auto found = position.find(row.className);
        if (found == position.end()) {
            position[row.className] = classes.size();
            classes.emplace_back(row.className, 1);
        } else {
            ++classes[found->second].second;
        }
    }
    const std::vector<std::pair<std::string, int>> expected = {
        {"Device", 10},
        {"Channel", 3},
        {"AIChannel", 74},
        {"AOChannel", 22},
        {"DIChannel", 2},
        {"DOChannel", 3},
        {"CIChannel", 34},
        {"COChannel", 22},
        {"ExportSignals", 22},
        {"DaqStream", 21},
        {"SwitchChannel", 14},
        {"Switch", 10},
        {"SwitchScan", 3},
        {"Scale", 4},
        {"LinearScale", 2},
        {"RangeMapScale", 4},
        {"PolynomialScale", 2},
        {"TableScale", 2},
        {"DaqSystem", 6},
        {"Task", 1},
        {"Timing", 20},
        {"StartTrigger", 4},
        {"DigitalEdgeStartTrigger", 2},
        {"AnalogEdgeStartTrigger", 4},
        {"AnalogWindowStartTrigger", 4},
        {"ReferenceTrigger", 2},
        {"DigitalEdgeReferenceTrigger", 2},
        {"AnalogEdgeReferenceTrigger", 4},
        {"AnalogWindowReferenceTrigger", 4},
        {"AdvanceTrigger", 1},
        {"DigitalEdgeAdvanceTrigger", 2},
        {"PauseTrigger", 1},
        {"AnalogLevelPauseTrigger", 4},
        {"AnalogWindowPauseTrigger", 4},
        {"DigitalLevelPauseTrigger", 2},
    };
    EXPECT_EQ(expected, classes);
}

TEST(PropertyNames, GroupsByClassInStoredOrder) {
    // The classes as they follow one another, other rows skipped: each class
    // once in the order of first appearance, but for the three that return.
    std::vector<std::string> runs;
    // A run ends only when a property row of another class follows, so bare rows in between do not
    // split it. The 35 classes give 38 runs, because Device, StartTrigger and DaqStream each
    // appear twice.
    for (const tPropertyRow& row : propertyRows())
        if (row.form == kProperty && (runs.empty() || runs.back() != row.className)) runs.push_back(row.className);
    const std::vector<std::string> expected = {
        "Device",
        "Channel",
        "AIChannel",
        "AOChannel",
        "DIChannel",
        "DOChannel",
        "CIChannel",
        "COChannel",
        "ExportSignals",
        "Device",
        "DaqStream",
        "SwitchChannel",
        "Switch",
        "SwitchScan",
        "Scale",
        "LinearScale",
        "RangeMapScale",
        "PolynomialScale",
        "TableScale",
        "DaqSystem",
        "Task",
        "Timing",
        "StartTrigger",
        "DigitalEdgeStartTrigger",
        "AnalogEdgeStartTrigger",
        "AnalogWindowStartTrigger",
        "StartTrigger",
        "ReferenceTrigger",
        "DigitalEdgeReferenceTrigger",
        "AnalogEdgeReferenceTrigger",
        "AnalogWindowReferenceTrigger",
        "AdvanceTrigger",
        "DigitalEdgeAdvanceTrigger",
        "PauseTrigger",
        "AnalogLevelPauseTrigger",
        "AnalogWindowPauseTrigger",
        "DigitalLevelPauseTrigger",
        "DaqStream",
    };
    EXPECT_EQ(expected, runs);

    // The run list shows the order of the groups but not where they stand; row numbers per class
    // add that for the three classes that return.
    std::map<std::string, std::vector<int>> rowsOfClass;
    const std::vector<tPropertyRow>& rows = propertyRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].form == kProperty) rowsOfClass[rows[i].className].push_back(static_cast<int>(i));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 580, 581}), rowsOfClass["Device"]);
    // Guards the begin() + 1 below, which skips the first StartTrigger row and compares the other
    // three.
    ASSERT_EQ(4u, rowsOfClass["StartTrigger"].size());
    EXPECT_EQ((std::vector<int>{776, 777, 781}),
              std::vector<int>(rowsOfClass["StartTrigger"].begin() + 1, rowsOfClass["StartTrigger"].end()));
    std::vector<int> daqStream = rowsOfClass["DaqStream"];
    std::vector<int> returning;
    // Row 835 serves as a dividing line between the two DaqStream groups. Nine of the 21 rows lie
    // beyond it, so the other 12 belong to the earlier group.
    for (int row : daqStream)
        if (row > 835) returning.push_back(row);
    EXPECT_EQ((std::vector<int>{853, 854, 855, 857, 858, 859, 860, 861, 862}), returning);
    EXPECT_EQ(kBare, rows[856].form) << "the one row amid the returning DaqStream group";
}

TEST(PropertyNames, RunsOfBarePrefixRows) {
    const std::vector<tPropertyRow>& rows = propertyRows();
    ASSERT_EQ(960u, rows.size());
    EXPECT_EQ(kBare, rows[0].form);
    std::vector<std::pair<int, int>> runs;  // first and last row
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].form != kBare) continue;
        // Extends the current run when it ended on the row directly before, and otherwise opens a
        // new one of length one. Row 0 gives the run (0, 0), because row 1 is already a Device
        // property.
        if (!runs.empty() && runs.back().second == static_cast<int>(i) - 1)
            runs.back().second = static_cast<int>(i);
        else
            runs.emplace_back(static_cast<int>(i), static_cast<int>(i));
    }
    std::vector<std::pair<int, int>> longRuns;
    // Both ends belong to the run, hence the + 1. Rows 325 to 425 make 101 and rows 506 to 579
    // make exactly 74, so the limit is the length of the shorter run, and losing one row from it
    // would drop it from the list.
    for (const auto& run : runs)
        if (run.second - run.first + 1 >= 74) longRuns.push_back(run);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{325, 425}, {506, 579}}), longRuns);
}

TEST(PropertyNames, WhereTheNotApplicableAndDescribedRowsStand) {
    // Four single rows, then 12 and 83 from the two ranges, make the 99 counted in
    // FourFormsOfText. Rows 875 and 876, left out between the ranges, are the two described ones.
    // The list is built in ascending order because rowsWhere returns it that way.
    std::vector<int> expected = {611, 677, 699, 700};
    for (int row : range(863, 874)) expected.push_back(row);
    for (int row : range(877, 959)) expected.push_back(row);
    EXPECT_EQ(expected, rowsWhere([](const tPropertyRow& row) { return row.form == kNotApplicable; }));
    EXPECT_EQ((std::vector<int>{875, 876}), rowsWhere([](const tPropertyRow& row) { return row.form == kDescribed; }));
    const std::vector<tPropertyRow>& rows = propertyRows();
    ASSERT_EQ(960u, rows.size());
    EXPECT_EQ(6252, rows[875].key);
    EXPECT_EQ("CZynVordaInput Buffer Size (in samples per channel)", rows[875].text);
    EXPECT_EQ(6253, rows[876].key);
    EXPECT_EQ("CZynVordaOutput Buffer Size (in samples per channel)", rows[876].text);
}

TEST(PropertyNames, KeysAreDistinctAttributeIDs) {
    const std::vector<tPropertyRow>& rows = propertyRows();
    std::set<int32_t> keys;
    // insert reports false in second when the key is already there, so a duplicate is named by its
    // value; the size check afterwards confirms the total.
    for (const tPropertyRow& row : rows) EXPECT_TRUE(keys.insert(row.key).second) << row.key;
    ASSERT_EQ(960u, keys.size());
    // The set is sorted, so its first and last elements are the smallest and largest keys,
    // whatever the order of the rows.
    EXPECT_EQ(17, *keys.begin());
    EXPECT_EQ(80, *std::next(keys.begin())) << "17 is the only key below 80";
    EXPECT_EQ(8594, *keys.rbegin());

    // Not stored ascending: row 9 holds 17 between 6428 and 6271.
    ASSERT_GE(rows.size(), 11u);
    EXPECT_EQ(6428, rows[8].key);
    EXPECT_EQ(17, rows[9].key);
    EXPECT_EQ(6271, rows[10].key);

    // Every attribute of the enumerated value catalogue has a row; 655 more do not.
    std::size_t enumerated = 0;
    for (const nZYNVEXA100::catalogue::tEnumTable& table : nZYNVEXA100::catalogue::kEnumTables) {
        EXPECT_EQ(1u, keys.count(table.attributeID)) << table.attributeID;
        // count on a set is 0 or 1, so the sum is the number of catalogue tables whose attribute
        // has a row. The difference below gives the remaining rows: 960 - 305 = 655.
        enumerated += keys.count(table.attributeID);
    }
    EXPECT_EQ(305u, enumerated);
    EXPECT_EQ(655u, keys.size() - enumerated);
}

TEST(PropertyNames, TextsByAttributeID) {
    const std::pair<int32_t, const char*> cases[] = {
        {4244, "CZynVordaAIChannel.VoltageUnits"},
        {6271, "CZynVordaChannel.Type"},
        {5719, "CZynVordaExportSignals.Timebase20MHzOutputTerminal"},
        {6240, "CZynVordaDevice.IsSelfCalibrationSupported"},
        {17, "CZynVorda"},
        {8590, "CZynVorda"},
        {4645, "CZynVordaN/A"},
        {8591, "CZynVordaN/A"},
        {8592, "CZynVordaN/A"},
        {8593, "CZynVordaN/A"},
        {8594, "CZynVordaN/A"},
        {6252, "CZynVordaInput Buffer Size (in samples per channel)"},
        {6253, "CZynVordaOutput Buffer Size (in samples per channel)"},
    };
    for (const auto& c : cases) {
        const tPropertyRow* row = rowWithKey(c.first);
        // Stops before the pointer is used, as rowWithKey returns null for a missing key.
        ASSERT_NE(nullptr, row) << c.first;
        EXPECT_EQ(c.second, row->text) << c.first;
    }
    // 18 and 79 are the two ends of the gap between keys 17 and 80; 16 and 8595 lie just outside
    // the smallest and largest key.
    for (int32_t absent : {18, 79, 8595, 16, 0, -1}) EXPECT_EQ(nullptr, rowWithKey(absent)) << absent;

    // 8590 is the largest attribute with enumerated values.
    EXPECT_EQ(8590, nZYNVEXA100::catalogue::kEnumTables[nZYNVEXA100::catalogue::kEnumTableCount - 1].attributeID);

    // The host finds a key wherever it is stored.
    tPropertyNameTable table;
    // Key 17 stands at row 9 behind larger keys and 6252 at row 875, so the lookup may not assume
    // sorted rows or take the key for a position.
    EXPECT_TRUE(table.getString(17) == "CZynVorda");
    EXPECT_TRUE(table.getString(6252) == "CZynVordaInput Buffer Size (in samples per channel)");
    EXPECT_TRUE(table.getString(8594) == "CZynVordaN/A");
    // A key without a row gives an empty string, whereas a key with a bare row, such as 17, gives
    // the prefix. The two cases can be told apart.
    EXPECT_TRUE(table.getString(18).isEmpty());
}

}  // namespace
