/*
 * Exercises the English string pack as a host would use it: looking up table texts, appending
 * value names, composing a report, casting between its parts and being destroyed. Most cases run
 * on a fixture that owns one pack and brackets the test with allocation counts, so a leaked block
 * or a bad free fails the test that caused it. Allocation faults and withdrawal records are
 * switched on through the hosts' test hooks and lie outside the pack, so they have to be switched
 * off again before the next test.
 */
#include <zynvexau/enumLookup.h>
#include "tables/internal/publishedFigures.h"
#include <zynvexau/errorReportTables.h>
#include <zynvexau/tCppEnglishStringPack.h>
#include "testing/plixTesting.h"
#include "testing/quelmTesting.h"

#include "listing/listingWalk.h"
#include "support/wideText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace nZYNVEXA100;
using nZYNQUELM100::kEnumValueName;
using nZYNQUELM100::kPropertyNameTableID;
using nZYNQUELM100::kReportFragmentTableID;
using nZYNQUELM100::tStringResourceBase;
using nZYNQUELM100::tStringResourceBaseTestAccess;

namespace {

// Reaches the protected operation the framework calls.
struct tProbe : tCppEnglishStringPack {
    unsigned long enumValue(long attribute, long value, tStatus2& status, tWideString& text) const {
        return _getEnumAttributeValue(attribute, value, status, text);
    }
    static const void* cast(const tCppEnglishStringPack* pack, const unsigned long* id) {
        return ___CPPKRLCast(pack, id);
    }
    static void* cast(tCppEnglishStringPack* pack, const unsigned long* id) { return ___CPPKRLCast(pack, id); }
    static const void* baseCast(const tStringResourceBase* base, const unsigned long* id) {
        return tStringResourceBase::___CPPKRLCast(base, id);
    }
};

struct StringPack : ::testing::Test {
    // Members are initialised in declaration order, so both counts are taken before the pack below
    // allocates. Moving them after it would hide the pack's indexes from the sum in TearDown.
    long liveAtStart = plixTesting::liveBlockCount();
    unsigned long invalidAtStart = plixTesting::invalidDeletionCount();
    tProbe pack;
    // Runs while the pack is still alive, since gtest destroys the fixture only afterwards; that
    // is why the pack's index blocks are still counted as live here.
    void TearDown() override {
        // Cleared first, so that a test that left early through a fatal assertion passes no
        // pending fault on to the next.
        plixTesting::clearAllocationFaults();
        EXPECT_EQ(plixTesting::liveBlockCount(), liveAtStart + 3);  // the pack's three indexes
        EXPECT_EQ(plixTesting::invalidDeletionCount(), invalidAtStart);
    }
};

// Reads at most eight IDs, in the order the resource reports them. The vector is built from the
// returned count, which must therefore stay within the array.
std::vector<long> tableIDs(const tStringResourceBase& resource) {
    long ids[8];
    int n = tStringResourceBaseTestAccess::registeredTableIDs(resource, ids, 8);
    return std::vector<long>(ids, ids + n);
}

TEST_F(StringPack, HoldsExactlyItsThreeTablesInRegistrationOrder) {
    EXPECT_EQ(tableIDs(pack), (std::vector<long>{4, 5, 2}));
    uint32_t count = 0;
    pack.getRegisteredTable(4)->getTable(&count);
    EXPECT_EQ(count, 223u);
    pack.getRegisteredTable(5)->getTable(&count);
    EXPECT_EQ(count, 24u);
    pack.getRegisteredTable(2)->getTable(&count);
    EXPECT_EQ(count, 960u);
}

TEST(StringPackLife, DestructionWithdrawsEveryTableAndFreesOnlyTheIndexes) {
    long live = plixTesting::liveBlockCount();
    unsigned long deletions = plixTesting::deletionCount();
    // Raw aligned storage keeps the pack object itself off the heap, so the counts move only for
    // what it allocates. It also allows the explicit destructor call, with no second destruction
    // at the end of the scope.
    alignas(tCppEnglishStringPack) unsigned char storage[sizeof(tCppEnglishStringPack)];
    tCppEnglishStringPack* pack = new (storage) tCppEnglishStringPack();
    tStringResourceBase& base = *pack;
    EXPECT_EQ(tableIDs(base).size(), 3u);
    quelmTesting::tWithdrawal withdrawals[8];
    quelmTesting::startWithdrawalRecord(withdrawals, 8);
    pack->~tCppEnglishStringPack();
    size_t count = quelmTesting::stopWithdrawalRecord();
    // The pack withdraws its own tables, by ID, in registration order, while
    // its members still stand (each reports its whole row count); the base's
    // own clean-up would free the indexes too, but withdraws nothing.
    struct Expected {
        long tableID, rows;
    } expected[] = {{4, 223}, {5, 24}, {2, 960}};
    ASSERT_EQ(count, 3u);
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(withdrawals[i].resource, &base);
        EXPECT_EQ(withdrawals[i].tableID, expected[i].tableID);
        EXPECT_EQ(withdrawals[i].rowCount, expected[i].rows);
    }
    // The member tables were never handed to the allocator: only the three
    // indexes the framework built went back.
    EXPECT_EQ(plixTesting::deletionCount(), deletions + 3);
    EXPECT_EQ(plixTesting::liveBlockCount(), live);

    // A record of one entry holds the first withdrawal, counts all three and
    // writes nothing past its end.
    pack = new (storage) tCppEnglishStringPack();
    quelmTesting::tWithdrawal unwritten{nullptr, -1, -1};
    quelmTesting::tWithdrawal oneEntry[2] = {unwritten, unwritten};
    // The capacity given is 1 although the array has two entries: the second is there to catch a
    // write past the end.
    quelmTesting::startWithdrawalRecord(oneEntry, 1);
    pack->~tCppEnglishStringPack();
    EXPECT_EQ(quelmTesting::stopWithdrawalRecord(), 3u);
    EXPECT_EQ(oneEntry[0].tableID, 4);
    EXPECT_EQ(oneEntry[1].tableID, -1);
    EXPECT_EQ(oneEntry[1].resource, nullptr);
}

TEST_F(StringPack, AnswersEveryRowOfItsTablesThroughTheFramework) {
    struct Table {
        long id;
        uint32_t rows;
    } tables[] = {{5, 24}, {4, 223}, {2, 960}};
    for (const Table& t : tables) {
        uint32_t count = 0;
        const tStringTableEntry* rows = pack.getRegisteredTable(t.id)->getTable(&count);
        ASSERT_EQ(count, t.rows);
        for (uint32_t i = 0; i < count; ++i) {
            // Fresh for each row: getString appends, so a reused text would still hold the
            // previous row.
            tStatus2 status;
            tWideString text;
            ASSERT_EQ(pack.getString(t.id, rows[i].key, status, text), 1u) << t.id << "/" << rows[i].key;
            EXPECT_EQ(narrow(text), rows[i].text);
            EXPECT_EQ(status.getCode(), 0);
        }
    }
}

TEST_F(StringPack, AppendsAValueNameAfterTheText) {
    tStatus2 status;
    tWideString text("Units: ");
    EXPECT_EQ(pack.enumValue(4244, 10348, status, text), 1u);
    EXPECT_EQ(narrow(text), "Units: AIVoltageUnitsVolts");
    EXPECT_EQ(status.getCode(), 0);
}

// Three kinds of request end the same way. 4244 has a table but no row for 0 or 10066; 1333, 6323
// and 6339 have the rows asked for, but with empty names; 0, 17 and -1 have no table at all. The
// answer is 0 each time, with no error set and the text untouched.
TEST_F(StringPack, RequestsThatFindNoNameChangeNothing) {
    struct Case {
        long attribute, value;
    } cases[] = {
        {4244, 0}, {4244, 10066}, {1333, 0},  {1333, 1}, {6323, 1}, {6323, 200},
        {6339, 1}, {6339, 200},   {0, 10348}, {17, 0},   {6240, 0}, {-1, 10348},
    };
    for (const Case& c : cases) {
        tStatus2 status;
        tWideString text("kept");
        EXPECT_EQ(pack.enumValue(c.attribute, c.value, status, text), 0u) << c.attribute << "/" << c.value;
        EXPECT_EQ(narrow(text), "kept");
        EXPECT_EQ(status.getCode(), 0);
    }
}

TEST_F(StringPack, AttributesWithTablesIncludeThoseWithEmptyNames) {
    for (long attribute : {4244L, 1333L, 6323L, 6339L, 80L, 8590L})
        EXPECT_EQ(pack.doesAttributeHaveEnumeratedValues(attribute), 1u);
    // 80 + 65536 equals 80 in its low 16 bits, so it would be answered 1 if the ID were cut to 16
    // bits on the way. 79, 81 and 8591 sit right beside the first and last attributes.
    for (long attribute : {0L, 17L, 79L, 81L, 8591L, -1L, 80L + 65536L})
        EXPECT_EQ(pack.doesAttributeHaveEnumeratedValues(attribute), 0u);
    int32_t answered = 0;
    listingWalk::forEachEnumAttribute([&](int32_t attribute) {
        answered += static_cast<int32_t>(pack.doesAttributeHaveEnumeratedValues(attribute));
    });
    EXPECT_EQ(answered, static_cast<int32_t>(nZYNVEXA100::figures::kEnumAttributes));
}

TEST_F(StringPack, AnErrorOnEntryStopsBeforeTheFactory) {
    // A negative code is an error and blocks the request, whereas the positive code in the next
    // test is a warning and does not.
    tStatus2 status(-1);
    tWideString text("kept");
    unsigned long attempts = plixTesting::allocationAttemptCount();
    EXPECT_EQ(pack.enumValue(4244, 10348, status, text), 0u);
    EXPECT_EQ(narrow(text), "kept");
    EXPECT_EQ(status.getCode(), -1);
    // No allocation was even tried, which shows that the request ended before a table object was
    // made.
    EXPECT_EQ(plixTesting::allocationAttemptCount(), attempts);
}

TEST_F(StringPack, AWarningSurvivesASuccessfulAppend) {
    tStatus2 status(5);
    tWideString text;
    EXPECT_EQ(pack.enumValue(4244, 10348, status, text), 1u);
    EXPECT_EQ(narrow(text), "AIVoltageUnitsVolts");
    EXPECT_EQ(status.getCode(), 5);
}

// The origin is checked along with the code. The line is a fixed 103, so moving the place where
// the pack reports the error means changing it here.
void expectOutOfMemoryOrigin(const tStatus2& status) {
    EXPECT_EQ(status.getCode(), -50352);
    EXPECT_STREQ(status.getComponent(), "zynvexau");
    EXPECT_STREQ(status.getFile(), "./source/tCppEnglishStringPack");
    EXPECT_EQ(status.getLine(), 103);
}

TEST_F(StringPack, EachAllocationOfARequestFailingInTurn) {
    // A request makes three allocations: the table object, the name, and the
    // text's growth. Failing each tells the cases apart.
    tStatus2 probeStatus;
    tWideString probe;
    unsigned long before = plixTesting::allocationAttemptCount();
    pack.enumValue(4244, 10348, probeStatus, probe);
    // The request is first run without faults to count its allocations. If the count were not 3,
    // the values of k below would no longer stand for the steps named above, so the check is
    // fatal.
    ASSERT_EQ(plixTesting::allocationAttemptCount() - before, 3u);

    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        for (int32_t start : {0, 5}) {
            tStatus2 status(start);
            tWideString text;
            // k counts from 1: 1 fails the table object, 2 the name, 3 the growth of the text.
            plixTesting::failAllocationAfter(static_cast<unsigned long>(k));
            unsigned long result = pack.enumValue(4244, 10348, status, text);
            plixTesting::clearAllocationFaults();
            if (k < 3) {
                // No table object, or no name built: counted as no name.
                EXPECT_EQ(result, 0u);
                EXPECT_EQ(status.getCode(), start);
                EXPECT_FALSE(text.hasAllocationFailed());
            } else {
                // The name was found, so the result is 1 even though nothing could be appended.
                // The loss shows in the text's mark and in the status, where the error replaces
                // even the starting warning.
                EXPECT_EQ(result, 1u);
                EXPECT_TRUE(text.isEmpty());
                EXPECT_TRUE(text.hasAllocationFailed());
                expectOutOfMemoryOrigin(status);
            }
        }
    }
}

TEST_F(StringPack, ATextAlreadyMarkedGetsTheNameAndTheError) {
    tStatus2 status;
    tWideString text("so far ");
    // The mark is set by hand while memory is available, so the append succeeds. The error still
    // appears, because the mark on the text brings it about and not the outcome of this one
    // append.
    text.markAllocationFailure();
    EXPECT_EQ(pack.enumValue(4244, 10348, status, text), 1u);
    EXPECT_EQ(narrow(text), "so far AIVoltageUnitsVolts");
    expectOutOfMemoryOrigin(status);
}

TEST_F(StringPack, FrameworkAsksThePackForValueNames) {
    tStatus2 status;
    tWideString text;
    // Called through the interface, so the request takes the framework's path to the pack.
    // kEnumValueName gives the bare name, while kPropertyAndEnumValue puts the property name and a
    // colon before it.
    const nZYNQUELM100::iStringResource& resource = pack;
    EXPECT_EQ(resource.getString(6391, 10348, kEnumValueName, status, text), 1u);
    EXPECT_EQ(narrow(text), "ScalePreScaledUnitsVolts");
    tWideString entry;
    EXPECT_EQ(resource.getString(4244, 10348, nZYNQUELM100::kPropertyAndEnumValue, status, entry), 1u);
    EXPECT_EQ(narrow(entry), "CZynVordaAIChannel.VoltageUnits: AIVoltageUnitsVolts");
}

TEST_F(StringPack, PiecesMakeAReport) {
    tStatus2 status;
    // Gathers the whole report, since each call adds to its end. The property and the value are
    // built in texts of their own because addLabelledLine takes them as finished arguments.
    tWideString report;
    pack.addHeader(tWideString("Measurements: Requested value is not supported."), status, report);
    tWideString property;
    pack.getString(kPropertyNameTableID, 4244, status, property);
    pack.addLabelledLine(43, property, status, report);  // "Property"
    tWideString value;
    pack.getString(4244, 10348, nZYNQUELM100::kEnumValueName, status, value);
    pack.addLabelledLine(36, value, status, report);             // "Requested Value"
    pack.getString(kReportFragmentTableID, 23, status, report);  // "Component Name: "
    report.appendAscii("zynvexau");
    pack.getString(kReportFragmentTableID, 2, status, report);
    pack.addStatusCode(-200077, status, report);
    EXPECT_EQ(status.getCode(), 0);
    EXPECT_EQ(narrow(report),
              "Measurements: Requested value is not supported.\n"
              "Property: CZynVordaAIChannel.VoltageUnits\n"
              "Requested Value: AIVoltageUnitsVolts\n"
              "Component Name: zynvexau\n"
              "Status Code: -200077\n");
}

TEST_F(StringPack, CastsAnswerEachPartOrDeferToTheBase) {
    static const unsigned long unknownClass = 0;
    const tCppEnglishStringPack& constPack = pack;
    EXPECT_EQ(pack.___CPPKRLDynamicCast(&tCppEnglishStringPack::___classID), &pack);
    EXPECT_EQ(constPack.___CPPKRLDynamicCast(&tCppEnglishStringPack::___classID), &constPack);
    EXPECT_EQ(pack.___CPPKRLDynamicCast(&tStringResourceBase::___classID), static_cast<tStringResourceBase*>(&pack));
    EXPECT_EQ(pack.___CPPKRLDynamicCast(&nZYNQUELM100::iStringResource::___classID),
              static_cast<nZYNQUELM100::iStringResource*>(&pack));
    EXPECT_EQ(pack.___CPPKRLDynamicCast(&nZYNKESH100::tObject::___classID), static_cast<nZYNKESH100::tObject*>(&pack));
    EXPECT_EQ(pack.___CPPKRLDynamicCast(&unknownClass), nullptr);
    EXPECT_EQ(&pack.___KESHGetTObject(), static_cast<nZYNKESH100::tObject*>(&pack));

    // Both static forms, through one body; null stays null.
    EXPECT_EQ(tProbe::cast(&pack, &tCppEnglishStringPack::___classID), &pack);
    EXPECT_EQ(tProbe::cast(&constPack, &tStringResourceBase::___classID),
              static_cast<const tStringResourceBase*>(&constPack));
    EXPECT_EQ(tProbe::cast(static_cast<tCppEnglishStringPack*>(nullptr), &tCppEnglishStringPack::___classID), nullptr);
    // Compared with the base's own answer for null and not with a fixed value, so the check is
    // that the pack defers to it.
    EXPECT_EQ(tProbe::cast(static_cast<const tCppEnglishStringPack*>(nullptr), &tStringResourceBase::___classID),
              tProbe::baseCast(nullptr, &tStringResourceBase::___classID));
}

}  // namespace
