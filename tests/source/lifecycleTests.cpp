#include "source/internal/classRegistration.h"
#include "source/internal/exitCallbacks.h"
#include "source/internal/hostVersions.h"
#include "source/internal/libraryEntry.h"
#include "source/internal/libraryTesting.h"
#include <zynvexau/tCppEnglishStringPack.h>
#include "testing/hostVersionTesting.h"
#include "testing/plixTesting.h"
#include <zynquelmu/tStringResourceBase.h>
#include <zynvexau/zynvexauVersion.h>

#include "support/loadStateFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace nZYNVEXA100;
using nZYNKESH100::tClass;
using nZYNKESH100::tObject;

namespace {

const char* const kClassName = kRegisteredClassName;

// Ends the running capture and returns its text, so each call must follow its own
// startOutputCapture. The text is read as a C string from a fixed buffer of 4096 bytes.
std::string captured() {
    char buffer[4096];
    plixTesting::stopOutputCapture(buffer, sizeof buffer);
    return buffer;
}

// The host checks run with one host's version overridden: their status and
// what they printed. The hosts' versions are restored afterwards.
struct tHostCheck {
    // Zero when every host was accepted, negative when one was refused.
    long status;
    std::string output;
};
tHostCheck checkHostsWith(void (*override)(unsigned long), unsigned long version) {
    override(version);
    long status = 0;
    // The capture opens after the override and closes before the reset, so the output holds only
    // what the checks themselves printed.
    plixTesting::startOutputCapture();
    checkHostVersions(status);
    tHostCheck result{status, captured()};
    resetHostVersions();
    return result;
}

using Lifecycle = LoadStateTest;

// --- exit callbacks ---

std::vector<char> callOrder;
// Exit callbacks are plain functions without arguments, so these two can only report through the
// shared callOrder. Tests that use them clear it first, or calls from an earlier test would be
// counted.
void callbackA() { callOrder.push_back('A'); }
void callbackB() { callOrder.push_back('B'); }

// Each registration costs one block, its list node, hence two more live blocks. Running the list
// calls B before A and releases both nodes, which brings the count back to the baseline.
TEST_F(Lifecycle, ExitCallbacksRunNewestFirstAndFreeTheirNodes) {
    callOrder.clear();
    EXPECT_EQ(registerExitCallback(callbackA), 0);
    EXPECT_EQ(registerExitCallback(callbackB), 0);
    EXPECT_EQ(plixTesting::liveBlockCount(), liveAtStart + 2);
    EXPECT_EQ(newestExitCallback(), &callbackB);
    runExitCallbacks();
    EXPECT_EQ(callOrder, (std::vector<char>{'B', 'A'}));
    EXPECT_EQ(newestExitCallback(), nullptr);
    EXPECT_EQ(plixTesting::liveBlockCount(), liveAtStart);

    unsigned long deletions = plixTesting::deletionCount();
    runExitCallbacks();  // an empty list calls and frees nothing
    EXPECT_EQ(callOrder.size(), 2u);
    EXPECT_EQ(plixTesting::deletionCount(), deletions);
}

TEST_F(Lifecycle, AnExitCallbackWithoutANodeIsLost) {
    callOrder.clear();
    // An argument of 1 makes the very next allocation fail, here the one for the list node.
    // Registration then returns 1 and queues nothing, so the callback is never run.
    plixTesting::failAllocationAfter(1);
    EXPECT_EQ(registerExitCallback(callbackA), 1);
    EXPECT_EQ(pendingExitCallbackCount(), 0);
    runExitCallbacks();
    EXPECT_TRUE(callOrder.empty());
}

// --- class registration ---

TEST_F(Lifecycle, StaticGetClassIgnoresTheStatus) {
    long status = -1;
    // The static form fills in the class even though the status is already negative, and names no
    // library. The member getClass in the next test behaves differently: a negative status gives
    // an empty class.
    tClass named = tCppEnglishStringPack::staticGetClass(status);
    EXPECT_EQ(named.getImplementation(), &tCppEnglishStringPack::___myClassImplementation);
    EXPECT_EQ(named.getLibrary(), nullptr);
    EXPECT_EQ(status, -1);
}

TEST_F(Lifecycle, GetClassDescribesAnUndescribedPackOnceTheStatusAllows) {
    tCppEnglishStringPack pack;
    long status = -1;
    EXPECT_EQ(pack.getClass(status).getImplementation(), nullptr);
    EXPECT_EQ(pack.getTObjectClass(status).getImplementation(), nullptr);
    status = 0;
    // The first pass finds the record empty and has it filled; the second finds it already filled
    // and must give the same answer.
    for (int i = 0; i < 2; ++i) {
        tClass named = pack.getClass(status);
        EXPECT_EQ(named.getImplementation(), &tCppEnglishStringPack::___myClassImplementation);
        EXPECT_EQ(named.getLibrary(), nullptr);
        EXPECT_EQ(status, 0);
        // Into the object's own record, not only into the copy returned.
        EXPECT_EQ(pack.getTObjectClass(status).getImplementation(), &tCppEnglishStringPack::___myClassImplementation);
    }
}

TEST_F(Lifecycle, GetClassCopiesTakeAReferenceOnTheLibrary) {
    nZYNKESH100::tLibrary library("zynvexau");
    tCppEnglishStringPack pack;
    long status = 0;
    pack.getTObjectClass(status) = tClass(nullptr, &library);
    // Read after the record has been given the library, so whatever the record itself holds is
    // already included. The difference of one below is then due to the returned copy alone, and it
    // goes away when that copy leaves its scope.
    long before = library.getReferenceCount();
    {
        tClass named = pack.getClass(status);
        EXPECT_EQ(named.getLibrary(), &library);
        EXPECT_EQ(library.getReferenceCount(), before + 1);
    }
    EXPECT_EQ(library.getReferenceCount(), before);
    pack.getTObjectClass(status) = tClass();
}

// Follows one pack from refusal to destruction. A negative status on entry stops creation before
// any allocation is tried, and it stops destruction as well, leaving the block live. A failed
// allocation returns null, leaves no block behind and turns the status into the out-of-memory
// code.
TEST_F(Lifecycle, CreateStringPackHonoursTheStatusAndTheAllocator) {
    long status = -1;
    unsigned long attempts = plixTesting::allocationAttemptCount();
    EXPECT_EQ(createStringPack(status), nullptr);
    EXPECT_EQ(plixTesting::allocationAttemptCount(), attempts);

    status = 0;
    plixTesting::failAllocationAfter(1);
    EXPECT_EQ(createStringPack(status), nullptr);
    EXPECT_EQ(status, kPlixStatusOutOfMemory);  // put there by the allocator
    EXPECT_EQ(plixTesting::liveBlockCount(), liveAtStart);

    status = 0;
    tObject* object = createStringPack(status);
    ASSERT_NE(object, nullptr);
    // Creation returns the base type tObject, so the cast by class ID is what yields the pack's
    // own address for the table lookup and the live block checks.
    auto* pack = static_cast<tCppEnglishStringPack*>(object->___CPPKRLDynamicCast(&tCppEnglishStringPack::___classID));
    ASSERT_NE(pack, nullptr);
    EXPECT_NE(pack->getRegisteredTable(2), nullptr);
    EXPECT_TRUE(plixTesting::isLiveBlock(pack));

    unsigned long deletions = plixTesting::deletionCount();
    status = -1;
    destroyStringPack(object, status);
    EXPECT_TRUE(plixTesting::isLiveBlock(pack));
    status = 0;
    // Destroying null must free nothing. The deletion count was taken before this call, so a block
    // freed here would push the total past the four expected.
    destroyStringPack(nullptr, status);
    destroyStringPack(object, status);
    EXPECT_FALSE(plixTesting::isLiveBlock(pack));
    EXPECT_EQ(plixTesting::deletionCount(), deletions + 4);  // the pack and its three indexes
    EXPECT_EQ(plixTesting::liveBlockCount(), liveAtStart);
}

TEST_F(Lifecycle, RemovingTheRegistrationTwiceDestroysTheRecordOnce) {
    EXPECT_EQ(initializeClassRegistration(), 0);
    EXPECT_EQ(nZYNKESH100::findClass(kClassName), &tCppEnglishStringPack::___myClassImplementation);
    EXPECT_STREQ(tCppEnglishStringPack::___myClassImplementation.getName(), kClassName);
    EXPECT_EQ(tCppEnglishStringPack::___myClassImplementation.getClassID(), &tCppEnglishStringPack::___classID);
    EXPECT_EQ(plixTesting::liveBlockCount(), liveAtStart + 2);  // the record's name, the callback node
    removeClassRegistration();
    // Taken after the first removal, which has already released the record's name. The second
    // removal must add nothing, and running the queue adds exactly one, the callback's node.
    unsigned long deletions = plixTesting::deletionCount();
    removeClassRegistration();
    EXPECT_EQ(plixTesting::deletionCount(), deletions);
    EXPECT_EQ(nZYNKESH100::findClass(kClassName), nullptr);
    // The callback's node is still queued; running it finds the flag set.
    runExitCallbacks();
    EXPECT_EQ(plixTesting::deletionCount(), deletions + 1);
    EXPECT_EQ(plixTesting::liveBlockCount(), liveAtStart);
}

// --- versions ---

TEST_F(Lifecycle, VersionFunctionsIgnoreTheStatus) {
    long status = -1;
    // Current and oldest compatible version are the same value, 1.0.0f0, so the installed range is
    // a single point. That is why the messages tested below print it as 1.0.0f0 - 1.0.0f0.
    EXPECT_EQ(getCurrentVersion(status).getPacked(), 0x0100C000u);
    EXPECT_EQ(getOldestCompatibleVersion(status).getPacked(), 0x0100C000u);
    EXPECT_EQ(status, -1);
}

// Each row gives the desired upper and lower bound, the status on entry and the status expected.
// Installed is 0x0100C000: an upper bound of 0x0100BFFF falls short and gives -50253, a lower
// bound of 0x0100C001 lies beyond it and gives -50252. The row 0x80000000 over 0x7FFFFFFF needs
// unsigned comparison; as signed numbers the upper would be negative and the range would count as
// empty, -50000. An entry status of 3 survives a pass but is replaced by a failure, while -7 is
// kept untouched.
TEST_F(Lifecycle, CompareVersionTestsInOrderAndUnsigned) {
    struct Case {
        uint32_t upper, lower;
        long start, expected;
    } cases[] = {
        {0x0100C000u, 0x0100C000u, 0, 0},      {0x01000000u, 0x01008000u, 0, -50000},  // empty, and below: empty wins
        {0x0100BFFFu, 0x0100BFFFu, 0, -50253}, {0x0100BFFFu, 0x01000000u, 0, -50253},
        {0x0101C000u, 0x0100C001u, 0, -50252}, {0x80000000u, 0x7FFFFFFFu, 0, -50252},
        {0x0101C000u, 0x01000000u, 3, 3},      {0x0100BFFFu, 0x01000000u, 3, -50253},
        {0x0100BFFFu, 0x01000000u, -7, -7},    {0x01000000u, 0x01008000u, -7, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upper);
        long status = c.start;
        plixTesting::startOutputCapture();
        compareVersion(tSSVersion(c.upper), tSSVersion(c.lower), status, "caller");
        std::string output = captured();
        EXPECT_EQ(status, c.expected);
        // Silence is expected in two cases: the range was accepted, or the status was already
        // negative on entry, so that no comparison was reported.
        EXPECT_EQ(output.empty(), c.expected >= 0 || c.start < 0);
    }
}

// The bounds are passed upper first but printed lower first. 0x0100C001 reads as 1.0.0f1 and
// 0x0101C000 as 1.0.1f0. A null caller name switches the text to "The calling component".
TEST_F(Lifecycle, CompareVersionMessagesNameTheRanges) {
    long status = 0;
    plixTesting::startOutputCapture();
    compareVersion(tSSVersion(0x0101C000u), tSSVersion(0x0100C001u), status, "zynfoo");
    EXPECT_EQ(captured(),
              "[zynvexau] version check failed.  Component zynfoo desires the range 1.0.0f1 - 1.0.1f0 however the "
              "installed range is 1.0.0f0 - 1.0.0f0\n");
    // The first comparison left -50252 here. Without the reset the second would start from a
    // negative status and print nothing.
    status = 0;
    plixTesting::startOutputCapture();
    compareVersion(tSSVersion(0x0101C000u), tSSVersion(0x0100C001u), status, nullptr);
    EXPECT_EQ(captured(),
              "[zynvexau] version check failed.  The calling component desires the range 1.0.0f1 - 1.0.1f0 however "
              "the installed range is 1.0.0f0 - 1.0.0f0\n");
}

// Every row moves one host just outside its range while the others keep their normal versions. For
// the platform, 0x01628011 is one above the upper bound 0x01628010, and its last byte, 0x11, is
// printed as b17.
TEST_F(Lifecycle, HostChecksStopAtTheFirstFailure) {
    struct Case {
        const char* host;
        void (*override)(unsigned long);
        unsigned long version;
        const char* message;
    } cases[] = {
        {"zynvornu", vornTesting::overrideVersion, 0x01004D00u,
         "[zynvexau] version check with zynvorn failed with status = -50252\n"},
        {"zynquelmu", quelmTesting::overrideVersion, 0x0100C001u,
         "[zynvexau] version check with zynquelm failed with status = -50253\n"},
        {"zynkeshu", keshTesting::overrideVersion, 0x0100C000u,
         "[zynvexau] version check with zynkesh failed with status = -50252\n"},
        {"ZYNPLIXU", plixTesting::overrideVersion, 0x01628011u,
         "[zynvexau] version check with ZYN-PLIX failed.  This component desires the range 1.6.2b7 - 1.6.2b16 "
         "however the installed ZYN-PLIX supported the range 1.6.2b17 - 1.6.2b17\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        tHostCheck check = checkHostsWith(c.override, c.version);
        EXPECT_LT(check.status, 0);
        // The host's own message may come first; ours ends the output, and
        // no later host was asked (it would have printed nothing anyway, so
        // the exact tail is what tells).
        ASSERT_GE(check.output.size(), std::string(c.message).size());
        EXPECT_EQ(check.output.substr(check.output.size() - std::string(c.message).size()), c.message);
    }
    // With the versions restored by checkHostsWith, the same checks pass silently, so the failures
    // above came from the overrides alone.
    long status = 0;
    plixTesting::startOutputCapture();
    checkHostVersions(status);
    EXPECT_EQ(captured(), "");
    EXPECT_EQ(status, 0);
}

TEST_F(Lifecycle, ThePlatformMessagePrintsTheUpperBoundFromItsPackedValue) {
    // Under another platform's layout the five numbers pack to another
    // value, with another text; the message still names 0x01628010.
    plixTesting::useOtherFiveNumberLayout(true);
    // If both layouts packed these numbers alike, the test could not tell which value the message
    // was made from, so it stops here.
    ASSERT_NE(tSSVersion(1, 6, 2, 2, 16).getPacked(), 0x01628010u);
    tHostCheck check = checkHostsWith(plixTesting::overrideVersion, 0x01628006u);
    EXPECT_EQ(check.output,
              "[zynvexau] version check with ZYN-PLIX failed.  This component desires the range 1.6.2b7 - 1.6.2b16 "
              "however the installed ZYN-PLIX supported the range 1.6.2b6 - 1.6.2b6\n");
    EXPECT_LT(check.status, 0);
}

// Four rows per host: both bounds, which are inclusive, and the nearest packed value outside each.
// For zynvornu the lower bound 0x01004E00 passes and 0x01004DFF is too old, while 0x0101C000
// passes and 0x0101C001 is too new.
TEST_F(Lifecycle, EachHostIsAcceptedAtExactlyItsBoundsAndRefusedOneStepPast) {
    enum : long { kAccepted = 0, kTooOld = -50252, kTooNew = -50253 };
    struct Case {
        const char* host;
        void (*override)(unsigned long);
        unsigned long version;
        long expected;
    } cases[] = {
        {"zynvornu lower", vornTesting::overrideVersion, 0x01004E00u, kAccepted},
        {"zynvornu below", vornTesting::overrideVersion, 0x01004DFFu, kTooOld},
        {"zynvornu upper", vornTesting::overrideVersion, 0x0101C000u, kAccepted},
        {"zynvornu above", vornTesting::overrideVersion, 0x0101C001u, kTooNew},
        {"zynquelmu lower", quelmTesting::overrideVersion, 0x01004607u, kAccepted},
        {"zynquelmu below", quelmTesting::overrideVersion, 0x01004606u, kTooOld},
        {"zynquelmu upper", quelmTesting::overrideVersion, 0x0100C000u, kAccepted},
        {"zynquelmu above", quelmTesting::overrideVersion, 0x0100C001u, kTooNew},
        {"zynkeshu lower", keshTesting::overrideVersion, 0x0100C001u, kAccepted},
        {"zynkeshu below", keshTesting::overrideVersion, 0x0100C000u, kTooOld},
        {"zynkeshu upper", keshTesting::overrideVersion, 0x0101C000u, kAccepted},
        {"zynkeshu above", keshTesting::overrideVersion, 0x0101C001u, kTooNew},
        {"ZYNPLIXU lower", plixTesting::overrideVersion, 0x01628007u, kAccepted},
        {"ZYNPLIXU below", plixTesting::overrideVersion, 0x01628006u, kTooOld},
        {"ZYNPLIXU upper", plixTesting::overrideVersion, 0x01628010u, kAccepted},
        {"ZYNPLIXU above", plixTesting::overrideVersion, 0x01628011u, kTooNew},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        tHostCheck check = checkHostsWith(c.override, c.version);
        EXPECT_EQ(check.status, c.expected);
        EXPECT_EQ(check.output.empty(), c.expected == kAccepted);
    }
}

TEST_F(Lifecycle, AFrameworkFailureLeavesLaterHostsUnasked) {
    // Both the framework and the broker out of range: only the framework's
    // failure is reported.
    quelmTesting::overrideVersion(0x01000000u);
    // checkHostsWith overrides a single host, so this test sets up both itself. 0x01000000 lies
    // below either lower bound, 0x01004607 and 0x0100C001, so each would fail if asked.
    keshTesting::overrideVersion(0x01000000u);
    long status = 0;
    plixTesting::startOutputCapture();
    checkHostVersions(status);
    std::string output = captured();
    EXPECT_NE(output.find("version check with zynquelm failed"), std::string::npos);
    EXPECT_EQ(output.find("zynkesh"), std::string::npos);
    EXPECT_EQ(output.find("[zynkeshu]"), std::string::npos);
}

// --- load and unload ---

TEST_F(Lifecycle, AttachRegistersTheClassAndDetachUndoesEverything) {
    ASSERT_EQ(libraryEntryPoint(kProcessAttach), 1);
    EXPECT_EQ(phase0Succeeded, 1);
    EXPECT_EQ(phase2Succeeded, 1);
    EXPECT_EQ(staticInitCount, 1);
    EXPECT_EQ(staticsInitialized, 1);
    // One callback removes the class registration and the other belongs to the static count. The
    // latter is newest and so runs first.
    EXPECT_EQ(pendingExitCallbackCount(), 2);
    EXPECT_NE(newestExitCallback(), &removeClassRegistration);  // the count's callback is the head

    long status = 0;
    tObject* object = nZYNKESH100::createObject(kClassName, status);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(object->getClass(status).getImplementation(), &tCppEnglishStringPack::___myClassImplementation);
    nZYNKESH100::destroyObject(object, status);
    EXPECT_EQ(status, 0);

    // Thread notices and the code 4 report success but must leave the static count alone, or the
    // single process detach below would not bring it to zero.
    EXPECT_EQ(libraryEntryPoint(kThreadAttach), 1);
    EXPECT_EQ(libraryEntryPoint(kThreadDetach), 1);
    EXPECT_EQ(libraryEntryPoint(4), 1);
    EXPECT_EQ(staticInitCount, 1);

    EXPECT_EQ(libraryEntryPoint(kProcessDetach), 1);
    EXPECT_EQ(staticInitCount, 0);
    EXPECT_EQ(pendingExitCallbackCount(), 0);
    EXPECT_TRUE(classRegistrationRemoved());
    EXPECT_EQ(nZYNKESH100::createObject(kClassName, status), nullptr);
    EXPECT_EQ(plixTesting::liveBlockCount(), liveAtStart);
    phase0Succeeded = 0;  // detached: nothing for TearDown to do
}

TEST_F(Lifecycle, EveryAllocationAsksWithNoFlagsAndOnlyThePackWithTheStatus) {
    plixTesting::tAllocationRecord records[256];
    // Recording spans the whole life of the library, from before the attach until after the
    // detach, so the nodes made while loading are checked too.
    plixTesting::startAllocationRecord(records, 256);
    ASSERT_EQ(libraryEntryPoint(kProcessAttach), 1);
    long status = 0;
    tObject* object = nZYNKESH100::createObject(kClassName, status);
    ASSERT_NE(object, nullptr);
    auto* pack = static_cast<const nZYNQUELM100::tStringResourceBase*>(
        object->___CPPKRLDynamicCast(&nZYNQUELM100::tStringResourceBase::___classID));
    ASSERT_NE(pack, nullptr);
    // A table object and a name per value request, a buffer per text.
    nZYNVORN100::tStatus2 textStatus;
    nZYNQUELM100::tWideString text;
    EXPECT_EQ(pack->getString(4244, 10348, nZYNQUELM100::kEnumValueName, textStatus, text), 1u);
    EXPECT_EQ(pack->getString(4244, 10348, nZYNQUELM100::kPropertyAndEnumValue, textStatus, text), 1u);
    EXPECT_EQ(pack->getString(nZYNQUELM100::kPropertyNameTableID, 4244, textStatus, text), 1u);
    EXPECT_EQ(pack->doesAttributeHaveEnumeratedValues(4244), 1u);
    nZYNKESH100::destroyObject(object, status);
    EXPECT_EQ(libraryEntryPoint(kProcessDetach), 1);
    phase0Succeeded = 0;  // detached: nothing for TearDown to do
    size_t count = plixTesting::stopAllocationRecord();
    // The loop below indexes records up to count, so a count beyond the array must stop the test.
    // The lower limit keeps it from passing on a nearly empty record.
    ASSERT_LE(count, 256u);
    ASSERT_GE(count, 8u);  // nodes, the pack, its indexes, tables, names, buffers

    int withStatus = 0;
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[i].flags, 0u);
        if (records[i].status == nullptr) continue;
        // The pack alone, with the status the broker was given.
        ++withStatus;
        // Compares addresses, not values: the allocation must have been handed this very variable,
        // passed on from createObject.
        EXPECT_EQ(records[i].status, &status);
        EXPECT_EQ(records[i].size, sizeof(tCppEnglishStringPack));
    }
    EXPECT_EQ(withStatus, 1);
}

TEST_F(Lifecycle, ARefusedHostUndoesTheInitialisation) {
    // Flags left set by an earlier load: the attach starts by clearing them,
    // so the detach after a refusal tears nothing down twice.
    phase0Succeeded = 1;
    phase2Succeeded = 1;
    // Above the zynkeshu upper bound of 0x0101C000, hence the -50253 in the message.
    keshTesting::overrideVersion(0x01020000u);
    plixTesting::startOutputCapture();
    EXPECT_EQ(libraryEntryPoint(kProcessAttach), 0);
    std::string output = captured();
    EXPECT_NE(output.find("[zynvexau] version check with zynkesh failed with status = -50253\n"), std::string::npos);
    EXPECT_EQ(phase0Succeeded, 0);
    EXPECT_EQ(phase2Succeeded, 0);
    EXPECT_EQ(staticInitCount, 0);
    EXPECT_EQ(pendingExitCallbackCount(), 0);
    EXPECT_TRUE(classRegistrationRemoved());
    EXPECT_EQ(plixTesting::liveBlockCount(), liveAtStart);
    // A detach after the refused attach runs nothing.
    unsigned long attempts = plixTesting::allocationAttemptCount();
    // Both counters are compared because a block allocated and freed again would leave the live
    // count unchanged and go unnoticed.
    unsigned long deletions = plixTesting::deletionCount();
    EXPECT_EQ(libraryEntryPoint(kProcessDetach), 1);
    EXPECT_EQ(plixTesting::allocationAttemptCount(), attempts);
    EXPECT_EQ(plixTesting::deletionCount(), deletions);
}

TEST_F(Lifecycle, APlatformWarningPassesOutAndTheLoadGoesOn) {
    plixTesting::setCompareWarning(6);
    long status = 0;
    plixTesting::startOutputCapture();
    checkHostVersions(status);
    EXPECT_EQ(captured(), "");
    EXPECT_EQ(status, 6);
    // Only a negative status refuses a load. The warning 6 is returned as it is, and the statics
    // are set up all the same.
    EXPECT_EQ(dispatchLibraryPhase(0), 6);
    EXPECT_EQ(staticInitCount, 1);
    plixTesting::setCompareWarning(0);
    EXPECT_EQ(dispatchLibraryPhase(1), 0);
    EXPECT_EQ(staticInitCount, 0);
}

// Only the first initialisation queues the two callbacks, and only the termination that brings the
// count from 1 to 0 runs them. In between, the class stays registered.
TEST_F(Lifecycle, NestedInitialisationOnlyCounts) {
    initializeStatics();
    EXPECT_EQ(staticInitCount, 1);
    EXPECT_EQ(pendingExitCallbackCount(), 2);
    initializeStatics();
    EXPECT_EQ(staticInitCount, 2);
    EXPECT_EQ(pendingExitCallbackCount(), 2);
    terminateStatics();
    EXPECT_EQ(staticInitCount, 1);
    EXPECT_EQ(pendingExitCallbackCount(), 2);
    EXPECT_NE(nZYNKESH100::findClass(kClassName), nullptr);
    terminateStatics();
    EXPECT_EQ(staticInitCount, 0);
    EXPECT_EQ(pendingExitCallbackCount(), 0);
    EXPECT_EQ(nZYNKESH100::findClass(kClassName), nullptr);
}

TEST_F(Lifecycle, TerminationRunsTheExitCallbacksOnlyAfterAnInitialisation) {
    callOrder.clear();
    ASSERT_EQ(registerExitCallback(callbackA), 0);
    // A count of one that no initialisation of ours set up.
    staticInitCount = 1;
    // Reaching zero is not enough: with this flag clear, terminateStatics lowers the count but
    // leaves the queue alone. Running the queue by hand afterwards shows that the callback was
    // kept, and frees its node.
    staticsInitialized = 0;
    terminateStatics();
    EXPECT_EQ(staticInitCount, 0);
    EXPECT_TRUE(callOrder.empty());
    EXPECT_EQ(pendingExitCallbackCount(), 1);
    runExitCallbacks();
    EXPECT_EQ(callOrder, (std::vector<char>{'A'}));
}

TEST_F(Lifecycle, PhasesOtherThanZeroAndOneDoNothing) {
    unsigned long attempts = plixTesting::allocationAttemptCount();
    // Phases 0 and 1 set up and tear down; any of these values returns 0 without allocating or
    // touching the count.
    for (int32_t phase : {2, 3, 4, 5, 6, -1}) EXPECT_EQ(dispatchLibraryPhase(phase), 0);
    EXPECT_EQ(plixTesting::allocationAttemptCount(), attempts);
    EXPECT_EQ(staticInitCount, 0);
}

}  // namespace
