/*
 * Tests string lookup by table ID and key, the error reports built from such strings, and the
 * status object they write to. A tRowsTable supplies rows, a tResource registers it under an ID
 * and getString appends the text found; the report methods take their labels and fragments from
 * tables registered as 4 and 5. Tables and the texts behind their rows are declared before the
 * resource, so they outlive its use of them. Allocation counts and injected failures show when an
 * index is built, freed or done without.
 */
#include "testing/plixTesting.h"
#include "testing/quelmTesting.h"
#include <zynquelmu/tStringResourceBase.h>

#include "support/wideText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace nZYNQUELM100;
using nZYNKESH100::tClass;
using nZYNVORN100::tStatus2;

namespace {

// A table over rows given at run time, counting accessor calls.
struct tRowsTable : tStringTableBase {
    // Each row holds only a pointer to its text, so the strings must outlive the table, and rows
    // must not change once its address has been handed out.
    std::vector<tStringTableEntry> rows;
    // Mutable because getTable is const and still has to count.
    mutable int accessorCalls = 0;
    // The rows are moved in before initializeStringTable runs, so the table is complete by then.
    explicit tRowsTable(std::vector<tStringTableEntry> r) : rows(std::move(r)) { initializeStringTable(); }
    const tStringTableEntry* getTable(uint32_t* count) const override {
        ++accessorCalls;
        *count = static_cast<uint32_t>(rows.size());
        return rows.data();
    }
};

// Fills in the pure interface parts with the plainest answers and, through the using declarations,
// lets the tests call the cast and the registration methods directly.
struct tResource : tStringResourceBase {
    const tClass getClass(long& status) const override { return getTObjectClass(status); }
    nZYNKESH100::tObject& ___KESHGetTObject() override { return *this; }
    unsigned long doesAttributeHaveEnumeratedValues(long) const override { return 0; }
    using tStringResourceBase::___CPPKRLCast;
    using tStringResourceBase::_registerStringTable;
    using tStringResourceBase::_unregisterStringTableFor;
};

// Returns the IDs in the order the resource holds them. The buffer has room for the full capacity,
// so the list is never cut short.
std::vector<long> registered(const tResource& resource) {
    long ids[tStringResourceBase::kTableCapacity];
    int n = tStringResourceBaseTestAccess::registeredTableIDs(resource, ids, tStringResourceBase::kTableCapacity);
    return std::vector<long>(ids, ids + n);
}

// Keys in an order no bisection could follow, some negative.
std::vector<tStringTableEntry> scrambledRows(std::vector<std::string>& texts) {
    std::vector<tStringTableEntry> rows;
    texts.clear();
    // All texts are made before any pointer is taken: a growing vector moves its strings, and
    // short ones keep their characters inside the string object, so earlier c_str() pointers would
    // dangle.
    for (int i = 0; i < 700; ++i) texts.push_back("text" + std::to_string(i));
    // 10007 is prime, so the 700 keys are distinct; they start -5000, 2919, 831 and lie between
    // -5000 and 5006.
    for (int i = 0; i < 700; ++i) rows.push_back({(i * 7919) % 10007 - 5000, texts[i].c_str()});
    return rows;
}

TEST(StringResource, RegisteredTablesAnswerEveryKeyFromTheIndex) {
    long live = plixTesting::liveBlockCount();
    std::vector<std::string> texts;
    {
        // texts lives outside this scope because the rows point into it. The resource is declared
        // after the table and so is destroyed first.
        tRowsTable table(scrambledRows(texts));
        tResource resource;
        resource._registerStringTable(2, &table);
        EXPECT_TRUE(tStringResourceBaseTestAccess::isIndexed(resource, 2));
        EXPECT_EQ(plixTesting::liveBlockCount(), live + 1);  // the index
        // Registration itself may read the table, so the count is taken after it; only calls made
        // by the lookups would raise it.
        int callsAfterRegistration = table.accessorCalls;

        // Walks the vector directly, as going through getTable would add to the count under test.
        for (const tStringTableEntry& row : table.rows) {
            tStatus2 status;
            // The prefix shows that getString appends to the text and does not replace it.
            tWideString text("> ");
            ASSERT_EQ(resource.getString(2, row.key, status, text), 1u) << row.key;
            EXPECT_EQ(narrow(text), std::string("> ") + row.text);
            EXPECT_EQ(status.getCode(), 0);
        }
        // Found from the index alone: the rows were not walked again.
        EXPECT_EQ(table.accessorCalls, callsAfterRegistration);

        tStatus2 status;
        tWideString text;
        // 5008 lies above the highest possible key, 5006. The next request uses a key that exists,
        // but under an ID nobody registered.
        EXPECT_EQ(resource.getString(2, 5008, status, text), 0u);
        EXPECT_EQ(resource.getString(3, table.rows[0].key, status, text), 0u);
        EXPECT_TRUE(text.isEmpty());
        resource._unregisterStringTableFor(2);
        // Withdrawing the table gives its index back at once, not only when the resource is
        // destroyed.
        EXPECT_EQ(plixTesting::liveBlockCount(), live);
        EXPECT_EQ(resource.getString(2, table.rows[0].key, status, text), 0u);
        EXPECT_TRUE(registered(resource).empty());
    }
    EXPECT_EQ(plixTesting::liveBlockCount(), live);
}

TEST(StringResource, WithoutMemoryForTheIndexLookupsStillAnswer) {
    std::vector<std::string> texts;
    tRowsTable table(scrambledRows(texts));
    tResource resource;
    // Fails the first allocation of the registration, which is the index; the registration must
    // hold all the same.
    plixTesting::failAllocationAfter(1);
    resource._registerStringTable(2, &table);
    plixTesting::clearAllocationFaults();
    EXPECT_FALSE(tStringResourceBaseTestAccess::isIndexed(resource, 2));
    tStatus2 status;
    tWideString text;
    // The last row, so a search that gave up early would miss it.
    EXPECT_EQ(resource.getString(2, table.rows[699].key, status, text), 1u);
    EXPECT_EQ(narrow(text), "text699");
}

TEST(StringResource, RegistrationReplacesByIDAndWithdrawsByID) {
    tRowsTable a({{1, "a"}}), b({{1, "b"}}), c({{1, "c"}});
    tResource resource;
    resource._registerStringTable(4, &a);
    resource._registerStringTable(5, &b);
    resource._registerStringTable(2, &c);
    EXPECT_EQ(registered(resource), (std::vector<long>{4, 5, 2}));
    EXPECT_EQ(resource.getRegisteredTable(5), &b);
    // An ID already present keeps its place and only its table changes, so the order stays 4, 5,
    // 2.
    resource._registerStringTable(5, &c);
    EXPECT_EQ(registered(resource), (std::vector<long>{4, 5, 2}));
    EXPECT_EQ(resource.getRegisteredTable(5), &c);
    // The entries behind the withdrawn one keep their order: 4, 5, 2 becomes 4, 2.
    resource._unregisterStringTableFor(5);
    EXPECT_EQ(registered(resource), (std::vector<long>{4, 2}));
    EXPECT_EQ(resource.getRegisteredTable(5), nullptr);
    // Withdrawing an ID that was never registered is harmless.
    resource._unregisterStringTableFor(9);
    EXPECT_EQ(registered(resource), (std::vector<long>{4, 2}));
}

TEST(StringResource, ATableBeyondTheCapacityIsRefusedAndItsIndexFreed) {
    long live = plixTesting::liveBlockCount();
    tRowsTable table({{1, "one"}});
    {
        tResource resource;
        std::vector<long> expected;
        // One table may serve many IDs. Each registration builds its own index, which is why
        // kTableCapacity blocks are live later.
        for (long id = 10; id < 10 + tStringResourceBase::kTableCapacity; ++id) {
            resource._registerStringTable(id, &table);
            expected.push_back(id);
        }
        // One table too many: the list stays as it was, and the block count below shows that no
        // index is left over from the attempt.
        resource._registerStringTable(99, &table);
        EXPECT_EQ(registered(resource), expected);
        EXPECT_EQ(resource.getRegisteredTable(99), nullptr);
        tStatus2 status;
        tWideString text;
        EXPECT_EQ(resource.getString(99, 1, status, text), 0u);
        EXPECT_EQ(plixTesting::liveBlockCount(), live + tStringResourceBase::kTableCapacity);
        // A slot freed is taken again.
        resource._unregisterStringTableFor(10);
        resource._registerStringTable(99, &table);
        EXPECT_EQ(resource.getString(99, 1, status, text), 1u);
        EXPECT_EQ(narrow(text), "one");
    }
    // The resource still had tables registered; its destructor must free their indexes.
    EXPECT_EQ(plixTesting::liveBlockCount(), live);
}

TEST(StringResource, RequestsWithAnErrorStatusChangeNothing) {
    tRowsTable labels({{43, "Property"}});
    // Fragment 2 ends each line, 7 opens the status code line and 20 stands between a label and
    // its value.
    tRowsTable fragments({{2, "\n"}, {7, "Status Code: "}, {20, ": "}});
    tResource resource;
    resource._registerStringTable(4, &labels);
    resource._registerStringTable(5, &fragments);
    // A negative status is an error on entry: each request below must leave both the text and the
    // code alone, and those that report a count must return 0.
    tStatus2 status(-9);
    tWideString text("x");
    EXPECT_EQ(resource.getString(4, 43, status, text), 0u);
    EXPECT_EQ(resource.addStatusCode(-1, status, text), 0u);
    EXPECT_EQ(resource.addLabelledLine(43, tWideString("v"), status, text), 0u);
    resource.addHeader(tWideString("h"), status, text);
    EXPECT_EQ(narrow(text), "x");
    EXPECT_EQ(status.getCode(), -9);

    // The same calls with a clean status show that the tables were in order and only the error
    // held them back. Each call adds one line, straight after the x already there.
    tStatus2 good;
    resource.addHeader(tWideString("Error"), good, text);
    resource.addStatusCode(-200077, good, text);
    resource.addLabelledLine(43, tWideString("CZynVordaAIChannel.VoltageUnits"), good, text);
    EXPECT_EQ(narrow(text), "xError\nStatus Code: -200077\nProperty: CZynVordaAIChannel.VoltageUnits\n");
}

// A report built from a text that is not whole, or that runs out of memory
// on the way, is marked and sets the out-of-memory code; the line that
// could not be built whole is left out.
TEST(StringResource, ReportsTakeTheMarkOfAFailedInputOrAppend) {
    tRowsTable labels({{43, "Property"}});
    tRowsTable fragments({{2, "\n"}, {7, "Status Code: "}, {20, ": "}});
    tResource resource;
    resource._registerStringTable(4, &labels);
    resource._registerStringTable(5, &fragments);
    tWideString marked("Dev1/ai0");
    // The units are all there; only the mark says the text is not to be trusted as whole, and the
    // report has to take it over.
    marked.markAllocationFailure();
    const tWideString whole("Dev1/ai0");
    // Longer than any room the report could have spare.
    const tWideString longHeader(std::string(300, 'h').c_str());
    struct tCase {
        const char* what;
        // Counted from the start of the add call. For a labelled line, 1 fails while the line is
        // being built and 2 fails when the finished line is appended to the report.
        unsigned long failingAllocation;  // 0: none
        // The calls that return a count still return 1 when memory runs out: the failure shows in
        // the report's mark and in the status, not in the result.
        std::function<void(tStatus2&, tWideString&)> add;
    } const cases[] = {
        {"header marked", 0, [&](tStatus2& s, tWideString& r) { resource.addHeader(marked, s, r); }},
        {"header append fails", 1, [&](tStatus2& s, tWideString& r) { resource.addHeader(longHeader, s, r); }},
        {"labelled value marked", 0,
         [&](tStatus2& s, tWideString& r) { EXPECT_EQ(resource.addLabelledLine(43, marked, s, r), 1u); }},
        {"labelled line fails", 1,
         [&](tStatus2& s, tWideString& r) { EXPECT_EQ(resource.addLabelledLine(43, whole, s, r), 1u); }},
        {"labelled line's append fails", 2,
         [&](tStatus2& s, tWideString& r) { EXPECT_EQ(resource.addLabelledLine(43, whole, s, r), 1u); }},
        {"status code line fails", 1,
         [&](tStatus2& s, tWideString& r) { EXPECT_EQ(resource.addStatusCode(-200077, s, r), 1u); }},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.what);
        tStatus2 status;
        tWideString report("x");
        // Armed only after the status and the report exist, so their own allocations do not use up
        // the count.
        plixTesting::failAllocationAfter(c.failingAllocation);
        c.add(status, report);
        // Disarmed before the checks, which build strings of their own.
        plixTesting::clearAllocationFaults();
        EXPECT_TRUE(report.hasAllocationFailed());
        // No half line may remain: the report is either extended by a whole line or left as it
        // was.
        EXPECT_EQ(narrow(report), "x");
        EXPECT_EQ(status.getCode(), kQuelmStatusOutOfMemory);
        EXPECT_STREQ(status.getComponent(), "zynquelmu");
    }
}

TEST(StringResource, CastsReachEachPartAndNothingElse) {
    tResource resource;
    const tStringResourceBase& base = resource;
    // An ID belonging to no part of the resource, so both casts must answer null.
    static const unsigned long otherClass = 0;
    // The static cast knows the base's own class; the dynamic one is the
    // interface's, which knows the interface and tObject alone.
    EXPECT_EQ(tResource::___CPPKRLCast(&base, &tStringResourceBase::___classID), &base);
    // A base part may lie at another address than the whole object, so the expected pointer is
    // converted by the compiler and not compared with &base itself.
    EXPECT_EQ(tResource::___CPPKRLCast(&base, &iStringResource::___classID),
              static_cast<const iStringResource*>(&base));
    EXPECT_EQ(tResource::___CPPKRLCast(&base, &nZYNKESH100::tObject::___classID),
              static_cast<const nZYNKESH100::tObject*>(&base));
    EXPECT_EQ(tResource::___CPPKRLCast(&base, &otherClass), nullptr);
    // Null has to stay null; shifting it to a base part would give a pointer that looks valid.
    EXPECT_EQ(tResource::___CPPKRLCast(static_cast<const tStringResourceBase*>(nullptr), &iStringResource::___classID),
              nullptr);
    EXPECT_EQ(base.___CPPKRLDynamicCast(&tStringResourceBase::___classID), nullptr);
    EXPECT_EQ(base.___CPPKRLDynamicCast(&iStringResource::___classID), static_cast<const iStringResource*>(&base));
    EXPECT_EQ(base.___CPPKRLDynamicCast(&nZYNKESH100::tObject::___classID),
              static_cast<const nZYNKESH100::tObject*>(&base));
    EXPECT_EQ(base.___CPPKRLDynamicCast(&otherClass), nullptr);
    EXPECT_EQ(resource.isWendro(), 0u);
}

// The capacities include the closing NUL, so capacity - 1 characters is the longest origin kept
// whole. One part too long is enough for the result 0, while the other part is still kept in full.
TEST(StatusObject, AnOriginTooLongIsCutToFitAndSaysSo) {
    struct Case {
        size_t componentLength, fileLength;
        int32_t whole;
    } cases[] = {
        {tStatus2::kComponentCapacity - 1, tStatus2::kFileCapacity - 1, 1},
        {tStatus2::kComponentCapacity, tStatus2::kFileCapacity - 1, 0},
        {tStatus2::kComponentCapacity - 1, tStatus2::kFileCapacity, 0},
        {200, 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.componentLength);
        std::string component(c.componentLength, 'c'), file(c.fileLength, 'f');
        tStatus2 status;
        EXPECT_EQ(status._allocateImplementationObject(-1, component.c_str(), file.c_str(), 7, nullptr), c.whole);
        // substr leaves a shorter text as it is, so the same expectation serves the rows that fit
        // and those that are cut.
        EXPECT_EQ(std::string(status.getComponent()), component.substr(0, tStatus2::kComponentCapacity - 1));
        EXPECT_EQ(std::string(status.getFile()), file.substr(0, tStatus2::kFileCapacity - 1));
    }
}

TEST(StatusObject, MergeRuleAndOrigin) {
    struct Case {
        int32_t start, code, expected;
        bool originTaken;
    } cases[] = {
        {0, -50352, -50352, true}, {0, 3, 3, true},         {5, -50352, -50352, true},
        {5, 3, 5, false},          {-1, -50352, -1, false}, {-1, 3, -1, false},
    };
    for (const Case& c : cases) {
        tStatus2 status(c.start);
        status.setCode(c.code, "zynvexau", "./source/tCppEnglishStringPack", 103);
        EXPECT_EQ(status.getCode(), c.expected) << c.start << " + " << c.code;
        EXPECT_STREQ(status.getComponent(), c.originTaken ? "zynvexau" : "");
        EXPECT_STREQ(status.getFile(), c.originTaken ? "./source/tCppEnglishStringPack" : "");
        EXPECT_EQ(status.getLine(), c.originTaken ? 103 : 0);
    }
}

}  // namespace
