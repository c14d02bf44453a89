// Allocation-failure sweeps: each scenario is run once to count the
// allocations it attempts, then once for every k from 1 to that count with
// the k-th allocation failing. Every run must end without a crash, with the
// result and status that the failure calls for, and, after tear-down, with
// no block of the host allocator left live.
#include "source/internal/classRegistration.h"
#include <zynvexau/enumLookup.h>
#include "source/internal/exitCallbacks.h"
#include "source/internal/libraryEntry.h"
#include "source/internal/libraryIdentity.h"
#include "source/internal/libraryTesting.h"
#include "reliabilityFigures.h"
#include <zynvexau/tCppEnglishStringPack.h>
#include "testing/hostVersionTesting.h"
#include "testing/plixTesting.h"
#include "testing/quelmTesting.h"
#include <zynkeshu/tObject.h>

#include "listing/listingWalk.h"
#include "support/loadStateFixture.h"

#include "support/wideText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace nZYNVEXA100;
using nZYNKESH100::tClassImplementation;
using nZYNKESH100::tObject;
using nZYNQUELM100::iStringResource;
using nZYNQUELM100::iStringTable;
using nZYNQUELM100::kEnumValueName;
using nZYNQUELM100::kPropertyAndEnumValue;
using nZYNQUELM100::tStringResourceBaseTestAccess;
using nZYNQUELM100::tStringTableEntry;
using nZYNQUELM100::tWideString;
using nZYNVORN100::tStatus2;

namespace {

const char* const kClassName = kRegisteredClassName;

const tClassImplementation* record() { return &tCppEnglishStringPack::___myClassImplementation; }

std::string captured() {
    char buffer[1024];
    plixTesting::stopOutputCapture(buffer, sizeof buffer);
    return buffer;
}

// The allocations that `run` attempts when nothing fails.
unsigned long countAllocations(const std::function<void()>& run) {
    unsigned long before = plixTesting::allocationAttemptCount();
    run();
    return plixTesting::allocationAttemptCount() - before;
}

void recordSweep(const std::string& scenario, unsigned long cases, unsigned long failurePoints) {
    reliability::addFigure("sweep " + scenario + ": cases", cases);
    reliability::addFigure("sweep " + scenario + ": failure points run", failurePoints);
}

void expectOutOfMemoryFromStringPack(const tStatus2& status) {
    EXPECT_EQ(status.getCode(), -50352);
    EXPECT_STREQ(status.getComponent(), "zynvexau");
    EXPECT_STREQ(status.getFile(), "./source/tCppEnglishStringPack");
    EXPECT_EQ(status.getLine(), 103);
}

// One attribute's enumerated values, read through the listing exports.
struct tEnumRow {
    int32_t value;
    const char* name;
};

std::vector<int32_t> catalogueAttributes() {
    std::vector<int32_t> ids;
    listingWalk::forEachEnumAttribute([&ids](int32_t id) { ids.push_back(id); });
    return ids;
}

std::vector<tEnumRow> enumRows(int32_t attribute) {
    std::vector<tEnumRow> rows;
    listingWalk::forEachEnumValue(attribute, [&rows](int32_t, int32_t value, const char* name) {
        rows.push_back({value, name});
    });
    return rows;
}

// A value that the attribute's table lacks.
int32_t absentValue(int32_t attribute) {
    for (int32_t candidate = INT32_MIN;; ++candidate)
        if (GetVexaEnumValueName(attribute, candidate) == nullptr) return candidate;
}

// IDs with no enumerated value table; 17 has a property name.
const int32_t kIDsWithoutTable[] = {0, 17, 79, 81, 8591, -1, INT32_MIN, INT32_MAX, 80 + 0x10000};

using Sweep = LoadStateTest;

// --- load and unload ---

// What a memory failure during the load loses, by the allocation that
// fails. The load makes, in order: the temporary class name, the record's
// own copy of it, the exit callback node that will destroy the record, and
// the node of the count's decrement.
enum class tLoss {
    kNothing,
    // The record is built with the empty name: the broker cannot find the
    // class by name, and nothing is reported. Nothing stays live.
    kClassName,
    // The record's exit callback cannot be registered: the record is
    // withdrawn at once, as nothing would withdraw it before the image goes.
    // The load goes on without the class. Nothing stays live.
    kRecordDestruction,
    // The count's exit callback is lost: after the unload the count stays
    // at 1, as if the statics still stood. Nothing stays live.
    kCountDecrement,
};
const tLoss kLoadLossAt[] = {tLoss::kNothing, tLoss::kClassName, tLoss::kClassName, tLoss::kRecordDestruction,
                             tLoss::kCountDecrement};

const char* lossName(tLoss loss) {
    switch (loss) {
    case tLoss::kClassName:
        return "class name";
    case tLoss::kRecordDestruction:
        return "class, for want of its exit callback";
    case tLoss::kCountDecrement:
        return "count's exit callback";
    default:
        return "nothing";
    }
}

TEST_F(Sweep, LoadAndUnloadSurviveEveryAllocationFailure) {
    struct tHosts {
        const char* label;
        unsigned long frameworkVersion;  // 0: its own
        int attachResult;
        const char* message;
    } const kHosts[] = {
        {"hosts in range", 0, 1, ""},
        {"framework out of range", 0x01004000u, 0,
         "[zynvexau] version check with zynquelm failed with status = -50252\n"},
    };
    unsigned long cases = 0, points = 0;
    for (const tHosts& hosts : kHosts) {
        SCOPED_TRACE(hosts.label);
        quelmTesting::overrideVersion(hosts.frameworkVersion);
        plixTesting::startOutputCapture();
        unsigned long n = countAllocations([] {
            vexaTesting::resetLoadState();
            libraryEntryPoint(kProcessAttach);
            libraryEntryPoint(kProcessDetach);
        });
        captured();
        ASSERT_EQ(n, 4u);
        ASSERT_EQ(plixTesting::liveBlockCount(), liveAtStart);
        ++cases;

        for (unsigned long k = 1; k <= n; ++k, ++points) {
            const tLoss loss = kLoadLossAt[k];
            SCOPED_TRACE("allocation " + std::to_string(k) + " fails, losing the " + lossName(loss));
            vexaTesting::resetLoadState();
            plixTesting::startOutputCapture();
            plixTesting::failAllocationAfter(k);
            const int attached = libraryEntryPoint(kProcessAttach);
            plixTesting::clearAllocationFaults();
            // A memory failure never refuses a load, nor lets a refused one through.
            EXPECT_EQ(attached, hosts.attachResult);
            // The framework's own message may come first; this library's is the last.
            const std::string output = captured();
            EXPECT_EQ(output.substr(output.size() - std::min(output.size(), std::strlen(hosts.message))), hosts.message)
                << output;

            if (attached == 1) {
                EXPECT_EQ(phase0Succeeded, 1);
                EXPECT_EQ(phase2Succeeded, 1);
                EXPECT_EQ(staticInitCount, 1);
                const bool callbackLost = loss == tLoss::kRecordDestruction || loss == tLoss::kCountDecrement;
                EXPECT_EQ(pendingExitCallbackCount(), callbackLost ? 1 : 2);
                EXPECT_EQ(classRegistrationRemoved(), loss == tLoss::kRecordDestruction);
                long status = 0;
                tObject* object = nZYNKESH100::createObject(kClassName, status);
                if (loss == tLoss::kRecordDestruction) {
                    EXPECT_EQ(nZYNKESH100::findClass(kClassName), nullptr);
                    EXPECT_EQ(object, nullptr);
                    EXPECT_EQ(status, nZYNKESH100::kKeshStatusUnknownClass);
                } else if (loss == tLoss::kClassName) {
                    EXPECT_EQ(nZYNKESH100::findClass(kClassName), nullptr);
                    EXPECT_STREQ(record()->getName(), "");
                    EXPECT_EQ(object, nullptr);
                    EXPECT_EQ(status, nZYNKESH100::kKeshStatusUnknownClass);
                } else {
                    EXPECT_EQ(nZYNKESH100::findClass(kClassName), record());
                    ASSERT_NE(object, nullptr);
                    EXPECT_EQ(status, 0);
                    nZYNKESH100::destroyObject(object, status);
                    EXPECT_EQ(status, 0);
                }
            } else {
                EXPECT_EQ(phase0Succeeded, 0);
            }
            EXPECT_EQ(libraryEntryPoint(kProcessDetach), 1);

            EXPECT_EQ(pendingExitCallbackCount(), 0);
            EXPECT_EQ(staticInitCount, loss == tLoss::kCountDecrement ? 1 : 0);
            // Whatever was lost, no record outlives the unload.
            EXPECT_TRUE(classRegistrationRemoved());
            // One left registered would be built over by the next run and
            // linked to itself: put it away, so that the failure shows.
            if (!classRegistrationRemoved()) removeClassRegistration();
            EXPECT_EQ(nZYNKESH100::findClass(kClassName), nullptr);
            EXPECT_EQ(plixTesting::liveBlockCount(), liveAtStart);
        }
    }
    vexaTesting::resetLoadState();
    recordSweep("load and unload", cases, points);
}

// --- a string pack through the broker ---

// Every row of each registered table is answered with its own text, whether
// or not the framework could index the table.
void expectEveryRowAnswered(const iStringResource& resource, const nZYNQUELM100::tStringResourceBase& base) {
    for (long tableID : {4L, 5L, 2L}) {
        const iStringTable* table = base.getRegisteredTable(tableID);
        ASSERT_NE(table, nullptr) << tableID;
        uint32_t count = 0;
        const tStringTableEntry* rows = table->getTable(&count);
        for (uint32_t i = 0; i < count; ++i) {
            bool first = true;
            for (uint32_t j = 0; j < i && first; ++j) first = rows[j].key != rows[i].key;
            if (!first) continue;
            tStatus2 status;
            tWideString text;
            EXPECT_EQ(resource.getString(tableID, rows[i].key, status, text), 1u);
            EXPECT_EQ(narrow(text), rows[i].text) << "table " << tableID << " key " << rows[i].key;
            EXPECT_EQ(status.getCode(), 0);
        }
    }
}

TEST_F(Sweep, CreatingAStringPackThroughTheBroker) {
    ASSERT_EQ(libraryEntryPoint(kProcessAttach), 1);
    const long liveLoaded = plixTesting::liveBlockCount();
    unsigned long n = countAllocations([] {
        long status = 0;
        tObject* object = nZYNKESH100::createObject(kClassName, status);
        nZYNKESH100::destroyObject(object, status);
    });
    // The pack, then the framework's index of each table as it is registered.
    ASSERT_EQ(n, 4u);
    const long kUnindexedAt[] = {0, 0, 4, 5, 2};

    unsigned long points = 0;
    for (unsigned long k = 1; k <= n; ++k, ++points) {
        SCOPED_TRACE("allocation " + std::to_string(k) + " fails");
        long status = 0;
        plixTesting::failAllocationAfter(k);
        tObject* object = nZYNKESH100::createObject(kClassName, status);
        plixTesting::clearAllocationFaults();
        if (k == 1) {
            // No memory for the pack: no object, and the allocator's finding in the status.
            EXPECT_EQ(object, nullptr);
            EXPECT_EQ(status, kPlixStatusOutOfMemory);
            EXPECT_EQ(plixTesting::liveBlockCount(), liveLoaded);
            continue;
        }
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(status, 0);
        auto* pack =
            static_cast<tCppEnglishStringPack*>(object->___CPPKRLDynamicCast(&tCppEnglishStringPack::___classID));
        ASSERT_NE(pack, nullptr);
        for (long tableID : {4L, 5L, 2L})
            EXPECT_EQ(tStringResourceBaseTestAccess::isIndexed(*pack, tableID), tableID != kUnindexedAt[k]) << tableID;
        expectEveryRowAnswered(*pack, *pack);
        nZYNKESH100::destroyObject(object, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(plixTesting::liveBlockCount(), liveLoaded);
    }
    recordSweep("string pack creation", 1, points);
}

// --- enumerated-value requests on a pack made by the broker ---

struct SweepWithPack : Sweep {
    tObject* object = nullptr;
    const iStringResource* resource = nullptr;
    long liveWithPack = 0;
    void SetUp() override {
        Sweep::SetUp();
        ASSERT_EQ(libraryEntryPoint(kProcessAttach), 1);
        long status = 0;
        object = nZYNKESH100::createObject(kClassName, status);
        ASSERT_NE(object, nullptr);
        resource = static_cast<const iStringResource*>(object->___CPPKRLDynamicCast(&iStringResource::___classID));
        ASSERT_NE(resource, nullptr);
        liveWithPack = plixTesting::liveBlockCount();
    }
    void TearDown() override {
        plixTesting::clearAllocationFaults();
        if (object != nullptr) {
            long status = 0;
            nZYNKESH100::destroyObject(object, status);
            EXPECT_EQ(status, 0);
        }
        Sweep::TearDown();
    }
};

// The text a request starts from. A roomy text has the capacity for any
// name already, so appending needs no allocation.
struct tStartText {
    const char* label;
    const char* prefix;
    bool roomy;
};
const tStartText kStartTexts[] = {
    {"empty text", "", false}, {"text with a prefix", "Units: ", false}, {"roomy text", "Units: ", true}};

tWideString makeText(const tStartText& start) {
    tWideString text;
    if (start.roomy) {
        text.appendAscii(std::string(200, 'x').c_str());
        text.clear();
    }
    text.appendAscii(start.prefix);
    return text;
}

TEST_F(SweepWithPack, EveryEnumeratedValueRequest) {
    // Allocations of a request, in order: the table object, the value's name,
    // the growth of the caller's text.
    struct tRequest {
        int32_t attribute;
        int32_t value;
        const char* name;  // null: the table has no such row
    };
    std::vector<tRequest> requests;
    for (int32_t attribute : catalogueAttributes()) {
        for (const tEnumRow& row : enumRows(attribute)) requests.push_back({attribute, row.value, row.name});
        requests.push_back({attribute, absentValue(attribute), nullptr});
    }

    unsigned long cases = 0, points = 0;
    for (const tRequest& request : requests) {
        const bool named = request.name != nullptr && request.name[0] != '\0';
        for (const tStartText& start : kStartTexts) {
            for (int32_t startCode : {0, 5}) {
                SCOPED_TRACE(::testing::Message() << request.attribute << "/" << request.value << ", " << start.label
                                                  << ", status " << startCode);
                // An error on entry: nothing is asked, so there is nothing to fail.
                {
                    tStatus2 failed(-1);
                    tWideString text = makeText(start);
                    unsigned long attempts = countAllocations([&] {
                        EXPECT_EQ(resource->getString(request.attribute, request.value, kEnumValueName, failed, text),
                                  0u);
                    });
                    EXPECT_EQ(attempts, 0u);
                    EXPECT_EQ(narrow(text), start.prefix);
                    EXPECT_EQ(failed.getCode(), -1);
                }

                unsigned long n;
                {
                    tStatus2 status(startCode);
                    tWideString text = makeText(start);
                    unsigned long result = 0;
                    n = countAllocations([&] {
                        result = resource->getString(request.attribute, request.value, kEnumValueName, status, text);
                    });
                    EXPECT_EQ(result, named ? 1u : 0u);
                    EXPECT_EQ(narrow(text), std::string(start.prefix) + (named ? request.name : ""));
                    EXPECT_EQ(status.getCode(), startCode);
                    if (!named)
                        EXPECT_EQ(n, 1u);
                    else if (start.roomy)
                        EXPECT_EQ(n, 2u);
                    else if (start.prefix[0] == '\0')
                        EXPECT_EQ(n, 3u);
                    else
                        EXPECT_TRUE(n == 2u || n == 3u) << n;
                }
                ++cases;

                for (unsigned long k = 1; k <= n; ++k, ++points) {
                    SCOPED_TRACE("allocation " + std::to_string(k) + " fails");
                    tStatus2 status(startCode);
                    tWideString text = makeText(start);
                    plixTesting::failAllocationAfter(k);
                    unsigned long result =
                        resource->getString(request.attribute, request.value, kEnumValueName, status, text);
                    plixTesting::clearAllocationFaults();
                    EXPECT_EQ(narrow(text), start.prefix);
                    if (k < 3) {
                        // No table object, or no name built: as if there were no name.
                        EXPECT_EQ(result, 0u);
                        EXPECT_FALSE(text.hasAllocationFailed());
                        EXPECT_EQ(status.getCode(), startCode);
                        EXPECT_EQ(status.getLine(), 0);
                    } else {
                        // The append failed: done, but the status says so, over a warning too.
                        EXPECT_EQ(result, 1u);
                        EXPECT_TRUE(text.hasAllocationFailed());
                        expectOutOfMemoryFromStringPack(status);
                    }
                }
                EXPECT_EQ(plixTesting::liveBlockCount(), liveWithPack);
            }
        }
    }
    EXPECT_GT(cases, 0u);
    recordSweep("enumerated value name (getString kEnumValueName)", cases, points);
}

TEST_F(SweepWithPack, EveryAttributeAskedWhetherItHasEnumeratedValues) {
    unsigned long cases = 0, points = 0;
    for (int32_t attribute : catalogueAttributes()) {
        SCOPED_TRACE(attribute);
        unsigned long result = 0;
        unsigned long n = countAllocations([&] { result = resource->doesAttributeHaveEnumeratedValues(attribute); });
        EXPECT_EQ(result, 1u);
        ASSERT_EQ(n, 1u);  // the table object
        ++cases;
        plixTesting::failAllocationAfter(1);
        // Without memory for the table object the attribute seems to have none.
        EXPECT_EQ(resource->doesAttributeHaveEnumeratedValues(attribute), 0u);
        plixTesting::clearAllocationFaults();
        ++points;
        EXPECT_EQ(plixTesting::liveBlockCount(), liveWithPack);
    }
    for (int32_t attribute : kIDsWithoutTable) {
        SCOPED_TRACE(attribute);
        unsigned long result = 1;
        EXPECT_EQ(countAllocations([&] { result = resource->doesAttributeHaveEnumeratedValues(attribute); }), 0u);
        EXPECT_EQ(result, 0u);
        ++cases;
    }
    recordSweep("doesAttributeHaveEnumeratedValues", cases, points);
}

// --- exit callbacks ---

std::string callOrder;
void callbackA() { callOrder += 'A'; }
void callbackB() { callOrder += 'B'; }
void callbackC() { callOrder += 'C'; }

TEST_F(Sweep, RegisteringExitCallbacks) {
    const tExitCallback callbacks[] = {callbackA, callbackB, callbackC};
    const std::string names = "ABC";
    callOrder.clear();
    unsigned long n = countAllocations([&] {
        for (tExitCallback callback : callbacks) EXPECT_EQ(registerExitCallback(callback), 0);
        runExitCallbacks();
    });
    ASSERT_EQ(n, 3u);  // one node each
    EXPECT_EQ(callOrder, "CBA");

    unsigned long points = 0;
    for (unsigned long k = 1; k <= n; ++k, ++points) {
        SCOPED_TRACE("allocation " + std::to_string(k) + " fails: that callback is lost and never runs");
        callOrder.clear();
        plixTesting::failAllocationAfter(k);
        for (unsigned long i = 0; i < 3; ++i) EXPECT_EQ(registerExitCallback(callbacks[i]), i + 1 == k ? 1 : 0);
        plixTesting::clearAllocationFaults();
        EXPECT_EQ(pendingExitCallbackCount(), 2);
        runExitCallbacks();
        std::string expected;
        for (int i = 2; i >= 0; --i)
            if (static_cast<unsigned long>(i + 1) != k) expected += names[static_cast<size_t>(i)];
        EXPECT_EQ(callOrder, expected);
        EXPECT_EQ(pendingExitCallbackCount(), 0);
        EXPECT_EQ(plixTesting::liveBlockCount(), liveAtStart);
    }
    recordSweep("exit callback registration", 1, points);
}

// --- host strings built from the library's tables ---

TEST_F(SweepWithPack, FrameworkLookupsInTheRegisteredTables) {
    const nZYNQUELM100::tStringResourceBase& base =
        *static_cast<tCppEnglishStringPack*>(object->___CPPKRLDynamicCast(&tCppEnglishStringPack::___classID));
    unsigned long cases = 0, points = 0;
    for (long tableID : {2L, 4L, 5L}) {
        uint32_t count = 0;
        const tStringTableEntry* rows = base.getRegisteredTable(tableID)->getTable(&count);
        for (uint32_t i = 0; i < count; ++i) {
            SCOPED_TRACE(::testing::Message() << "table " << tableID << " key " << rows[i].key);
            tStatus2 status;
            tWideString text;
            unsigned long n = countAllocations([&] { resource->getString(tableID, rows[i].key, status, text); });
            EXPECT_EQ(n, narrow(text).empty() ? 0u : 1u);  // the text's buffer
            ++cases;
            for (unsigned long k = 1; k <= n; ++k, ++points) {
                tStatus2 failing;
                tWideString failed;
                plixTesting::failAllocationAfter(k);
                EXPECT_EQ(resource->getString(tableID, rows[i].key, failing, failed), 1u);
                plixTesting::clearAllocationFaults();
                EXPECT_TRUE(failed.isEmpty());
                EXPECT_TRUE(failed.hasAllocationFailed());
                EXPECT_EQ(failing.getCode(), nZYNQUELM100::kQuelmStatusOutOfMemory);
                EXPECT_STREQ(failing.getComponent(), "zynquelmu");
            }
        }
    }
    EXPECT_EQ(plixTesting::liveBlockCount(), liveWithPack);
    recordSweep("framework lookups in tables 2, 4, 5", cases, points);
}

TEST_F(SweepWithPack, PropertyAndValueTextsBuiltByTheFramework) {
    // The framework asks the pack for the name (table object, name, growth of
    // its own temporary), then builds "<property>: <name>" and appends it.
    // Whatever fails, the answer never lies: a status without error comes
    // with the whole text or with nothing appended, and an error names where
    // memory ran out.
    const nZYNQUELM100::tStringResourceBase& base =
        *static_cast<tCppEnglishStringPack*>(object->___CPPKRLDynamicCast(&tCppEnglishStringPack::___classID));
    const iStringTable* propertyNames = base.getRegisteredTable(2);
    const iStringTable* fragments = base.getRegisteredTable(5);
    uint32_t count = 0;
    const tStringTableEntry* colonRow = nullptr;
    const tStringTableEntry* fragmentRows = fragments->getTable(&count);
    for (uint32_t i = 0; i < count && colonRow == nullptr; ++i)
        if (fragmentRows[i].key == 20) colonRow = &fragmentRows[i];
    ASSERT_NE(colonRow, nullptr);
    const tStringTableEntry* propertyRows = propertyNames->getTable(&count);
    const uint32_t propertyCount = count;

    unsigned long cases = 0, points = 0;
    for (int32_t attribute : catalogueAttributes()) {
        const char* property = nullptr;
        for (uint32_t i = 0; i < propertyCount && property == nullptr; ++i)
            if (propertyRows[i].key == attribute) property = propertyRows[i].text;
        if (property == nullptr) continue;
        for (const tEnumRow& row : enumRows(attribute)) {
            if (row.name[0] == '\0') continue;
            SCOPED_TRACE(::testing::Message() << attribute << "/" << row.value);
            const std::string whole = std::string(property) + colonRow->text + row.name;
            unsigned long n;
            {
                tStatus2 status;
                tWideString text;
                unsigned long result = 0;
                n = countAllocations(
                    [&] { result = resource->getString(attribute, row.value, kPropertyAndEnumValue, status, text); });
                ASSERT_EQ(result, 1u);
                ASSERT_EQ(narrow(text), whole);
            }
            ++cases;
            for (unsigned long k = 1; k <= n; ++k, ++points) {
                SCOPED_TRACE("allocation " + std::to_string(k) + " fails");
                tStatus2 status;
                tWideString text;
                plixTesting::failAllocationAfter(k);
                unsigned long result = resource->getString(attribute, row.value, kPropertyAndEnumValue, status, text);
                plixTesting::clearAllocationFaults();
                if (k < 3) {
                    // The pack found no table object or built no name.
                    EXPECT_EQ(result, 0u);
                    EXPECT_EQ(status.getCode(), 0);
                    EXPECT_TRUE(text.isEmpty());
                } else if (k == 3) {
                    // The pack could not append the name: its error stops the framework.
                    EXPECT_EQ(result, 0u);
                    expectOutOfMemoryFromStringPack(status);
                    EXPECT_TRUE(text.isEmpty());
                } else if (status.isNotFatal()) {
                    EXPECT_EQ(result, 1u);
                    EXPECT_EQ(narrow(text), whole);
                } else {
                    EXPECT_EQ(status.getCode(), nZYNQUELM100::kQuelmStatusOutOfMemory);
                    EXPECT_STREQ(status.getComponent(), "zynquelmu");
                }
            }
        }
    }
    EXPECT_GT(cases, 0u);
    EXPECT_EQ(plixTesting::liveBlockCount(), liveWithPack);
    recordSweep("property and value texts (getString kPropertyAndEnumValue)", cases, points);
}

}  // namespace
