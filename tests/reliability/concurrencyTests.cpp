// Many threads at once on the library: the plain exports, the version
// functions, one shared string pack (value names and whether an attribute
// has any, each thread with its own text and status), the framework's
// lookups in the pack's tables, and string packs of their own made and
// destroyed through the broker. Every answer is checked against the answer
// to the same question asked on one thread beforehand. Built with
// ThreadSanitizer, this also shows the host allocator and broker race-free.
#include <zynvexau/enumLookup.h>
#include "source/internal/libraryEntry.h"
#include "source/internal/libraryTesting.h"
#include "reliabilityFigures.h"
#include <zynvexau/tCppEnglishStringPack.h>
#include "testing/plixTesting.h"
#include <zynkeshu/tObject.h>
#include <zynvexau/zynvexauVersion.h>

#include "listing/listingWalk.h"
#include "support/wideText.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <string>
#include <thread>
#include <vector>

using namespace nZYNVEXA100;
using nZYNKESH100::tObject;
using nZYNQUELM100::iStringResource;
using nZYNQUELM100::iStringTable;
using nZYNQUELM100::kEnumValueName;
using nZYNQUELM100::tStringTableEntry;
using nZYNQUELM100::tWideString;
using nZYNVORN100::tStatus2;

namespace {

const char kClassName[] = "nZYNVEXA100::tCppEnglishStringPack";
// Thread count and passes over the list: each question is asked 8 * 3 = 24 times in the threaded
// part of the test.
constexpr unsigned kThreads = 8;
constexpr unsigned kRounds = 3;
// After this many steps of two questions comes a pack made and destroyed through the broker.
constexpr size_t kBrokerEvery = 16;

// The enumerators index kKindNames and the byKind counters in the test, so a new kind needs a name
// at the same position there, a larger byKind and a higher bound on its reporting loop.
enum class tKind {
    kValueName,        // GetVexaEnumValueName(a, b)
    kAttributeOfType,  // GetVexaAttributeIDFromEnumType(name)
    kValueListing,     // GetVexaEnumValueCount(a), GetVexaEnumValueAt(a, b), GetVexaEnumTypeName(a)
    kVersion,          // compareVersion(upper a, lower b) and getCurrentVersion
    kHasValues,        // pack.doesAttributeHaveEnumeratedValues(a)
    kValueText,        // pack.getString(a, b, kEnumValueName)
    kTableText,        // pack.getString(table a, key b)
    kBrokerRoundTrip,  // createObject, a lookup in table a key b, destroyObject
};
const char* const kKindNames[] = {"plain GetVexaEnumValueName",
                                  "plain GetVexaAttributeIDFromEnumType",
                                  "plain listing exports",
                                  "version functions",
                                  "doesAttributeHaveEnumeratedValues",
                                  "getString kEnumValueName (shared pack)",
                                  "getString tables 2, 4, 5 (shared pack)",
                                  "broker create, lookup, destroy"};

// The kind decides what a and b mean, as noted beside each enumerator; name is read only for
// kAttributeOfType and stays empty otherwise.
struct tQuestion {
    tKind kind;
    int32_t a;
    int32_t b;
    std::string name;
};

// One shape for the answers of all kinds; fields a kind does not use keep their defaults and so
// compare equal. The pointer is compared by address, so a plain export must return the very same
// string each time, not just equal text.
struct tAnswer {
    const void* pointer = nullptr;
    long number = 0;
    long code = 0;
    std::string text;
    bool operator==(const tAnswer& other) const {
        return pointer == other.pointer && number == other.number && code == other.code && text == other.text;
    }
};

// Both the single-threaded pass and the threads go through here, which makes their answers
// comparable. Text and status are locals of each call; only the pack is shared.
tAnswer ask(const iStringResource& pack, const tQuestion& question) {
    tAnswer answer;
    switch (question.kind) {
    case tKind::kValueName:
        answer.pointer = GetVexaEnumValueName(question.a, question.b);
        break;
    case tKind::kAttributeOfType:
        answer.number = GetVexaAttributeIDFromEnumType(question.name.c_str());
        break;
    case tKind::kValueListing: {
        // Set beforehand, so that the recorded code is defined even if the row asked for does not
        // exist.
        int32_t value = 0;
        answer.number = GetVexaEnumValueCount(question.a);
        answer.pointer = GetVexaEnumValueAt(question.a, question.b, &value);
        answer.code = value;
        const char* type = GetVexaEnumTypeName(question.a);
        // A std::string cannot be built from null, and the marker keeps a missing type name
        // distinct from an empty one.
        answer.text = type != nullptr ? type : "(none)";
        break;
    }
    case tKind::kVersion: {
        long status = 0;
        compareVersion(tSSVersion(static_cast<uint32_t>(question.a)), tSSVersion(static_cast<uint32_t>(question.b)),
                       status, "reliability");
        // Taken before getCurrentVersion is handed the same status, so the code recorded is the
        // comparison's own.
        answer.code = status;
        answer.number = static_cast<long>(getCurrentVersion(status).getPacked());
        break;
    }
    case tKind::kHasValues:
        answer.number = static_cast<long>(pack.doesAttributeHaveEnumeratedValues(question.a));
        break;
    case tKind::kValueText:
    case tKind::kTableText: {
        tStatus2 status;
        // The text starts non-empty, so the answer shows whether the pack appended to it, left it
        // alone or overwrote it.
        tWideString text("> ");
        answer.number = static_cast<long>(question.kind == tKind::kValueText
                                              ? pack.getString(question.a, question.b, kEnumValueName, status, text)
                                              : pack.getString(question.a, question.b, status, text));
        answer.code = status.getCode();
        answer.text = narrow(text);
        break;
    }
    case tKind::kBrokerRoundTrip: {
        long status = 0;
        tObject* object = nZYNKESH100::createObject(kClassName, status);
        const iStringResource* own =
            object != nullptr
                ? static_cast<const iStringResource*>(object->___CPPKRLDynamicCast(&iStringResource::___classID))
                : nullptr;
        if (own != nullptr) {
            tStatus2 lookupStatus;
            tWideString text;
            answer.number = static_cast<long>(own->getString(question.a, question.b, lookupStatus, text));
            answer.text = narrow(text);
        }
        // A fixed marker instead of the object's address, which may differ at every creation and
        // would make equal answers compare unequal.
        answer.pointer = own != nullptr ? "made" : nullptr;
        // The lookup text has already been copied into the answer, and own must not be used from
        // here on, as it points into the object destroyed.
        nZYNKESH100::destroyObject(object, status);
        answer.code = status;
        break;
    }
    }
    return answer;
}

// Builds the list of questions from the library's own listings and the pack's tables. Plain
// questions need no pack, packed ones go to the shared pack; the two lists are merged at the end.
// The pack must be the concrete class, since its registered tables are read directly.
std::vector<tQuestion> questions(const tCppEnglishStringPack& pack) {
    std::vector<tQuestion> plain, packed;
    listingWalk::forEachEnumAttribute([&](int32_t attribute) {
        const int32_t count = GetVexaEnumValueCount(attribute);
        listingWalk::forEachEnumValue(attribute, [&](int32_t row, int32_t value, const char*) {
            plain.push_back({tKind::kValueName, attribute, value, {}});
            plain.push_back({tKind::kValueListing, attribute, row, {}});
            packed.push_back({tKind::kValueText, attribute, value, {}});
        });
        plain.push_back({tKind::kValueName, attribute, INT32_MIN, {}});
        // The count used as a row index tests the end of the listing, beside the rows the walk
        // itself reported.
        plain.push_back({tKind::kValueListing, attribute, count, {}});
        packed.push_back({tKind::kValueText, attribute, INT32_MAX, {}});
        packed.push_back({tKind::kHasValues, attribute, 0, {}});
        if (const char* type = GetVexaEnumTypeName(attribute)) {
            plain.push_back({tKind::kAttributeOfType, 0, 0, type});
            // Near misses of a type name: one with a trailing space, one without its last
            // character. For an empty name size() - 1 wraps to the largest size_t, which substr
            // cuts down to the length, giving an empty string again.
            plain.push_back({tKind::kAttributeOfType, 0, 0, std::string(type) + " "});
            plain.push_back({tKind::kAttributeOfType, 0, 0, std::string(type).substr(0, std::string(type).size() - 1)});
        }
    });
    for (int32_t attribute : {0, 17, 81, -1, INT32_MIN, INT32_MAX}) {
        plain.push_back({tKind::kValueName, attribute, 0, {}});
        packed.push_back({tKind::kHasValues, attribute, 0, {}});
        packed.push_back({tKind::kValueText, attribute, 0, {}});
    }
    plain.push_back({tKind::kAttributeOfType, 0, 0, ""});
    // Nine pairs around 0x0100C000, among them versions one below and one above it. All have the
    // top bit clear, so they pass through the int32_t fields unchanged and ask can cast them back.
    for (uint32_t upper : {0x0100C000u, 0x0101C000u, 0x0100BFFFu})
        for (uint32_t lower : {0x0100C000u, 0x01000000u, 0x0100C001u})
            plain.push_back({tKind::kVersion, static_cast<int32_t>(upper), static_cast<int32_t>(lower), {}});
    for (long tableID : {2L, 4L, 5L}) {
        uint32_t count = 0;
        const tStringTableEntry* rows = pack.getRegisteredTable(tableID)->getTable(&count);
        for (uint32_t i = 0; i < count; ++i)
            packed.push_back({tKind::kTableText, static_cast<int32_t>(tableID), rows[i].key, {}});
        packed.push_back({tKind::kTableText, static_cast<int32_t>(tableID), -12345, {}});
    }

    // Interleaved, so that at any moment the threads ask different kinds of question.
    std::vector<tQuestion> all;
    size_t p = 0, q = 0;
    // One question from each list per step; when the shorter list runs out, the rest of the longer
    // one follows alone.
    for (size_t step = 1; p < plain.size() || q < packed.size(); ++step) {
        if (p < plain.size()) all.push_back(plain[p++]);
        if (q < packed.size()) all.push_back(packed[q++]);
        if (step % kBrokerEvery == 0) {
            const int32_t tableID = step % (3 * kBrokerEvery) == 0 ? 2 : step % 2 == 0 ? 4 : 5;
            uint32_t count = 0;
            const tStringTableEntry* rows = pack.getRegisteredTable(tableID)->getTable(&count);
            // The row follows the list's length, so successive broker questions move through the
            // table. While both lists last, step 16 finds 32 questions and picks row 32 % count,
            // step 32 finds 65 and picks 65 % count. The table must have at least one row, or the
            // remainder divides by zero.
            all.push_back({tKind::kBrokerRoundTrip, tableID, rows[all.size() % count].key, {}});
        }
    }
    return all;
}

// Loads the library and has the broker make the one pack that the threads share. Tear-down goes in
// reverse, and the live block count must return to its value before the load.
struct Concurrency : ::testing::Test {
    tObject* object = nullptr;
    const tCppEnglishStringPack* pack = nullptr;
    long liveAtStart = 0;
    void SetUp() override {
        vexaTesting::resetLoadState();
        liveAtStart = plixTesting::liveBlockCount();
        // The attach must precede createObject, since loading is what registers the class with the
        // broker.
        ASSERT_EQ(libraryEntryPoint(kProcessAttach), 1);
        long status = 0;
        object = nZYNKESH100::createObject(kClassName, status);
        ASSERT_NE(object, nullptr);
        // The cast yields an untyped pointer to the part asked for, so the class ID passed and the
        // type cast to must name the same class.
        pack = static_cast<const tCppEnglishStringPack*>(
            static_cast<const tObject*>(object)->___CPPKRLDynamicCast(&tCppEnglishStringPack::___classID));
        ASSERT_NE(pack, nullptr);
    }
    // The block count is compared only after both the object is destroyed and the library
    // detached, as each may hold blocks. googletest runs this even when an assertion in SetUp
    // failed.
    void TearDown() override {
        long status = 0;
        nZYNKESH100::destroyObject(object, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(libraryEntryPoint(kProcessDetach), 1);
        EXPECT_EQ(plixTesting::liveBlockCount(), liveAtStart);
        vexaTesting::resetLoadState();
    }
};

TEST_F(Concurrency, EveryAnswerOnManyThreadsEqualsTheAnswerOnOne) {
    const iStringResource& resource = *pack;
    const std::vector<tQuestion> all = questions(*pack);
    // Guards against a listing walk that finds next to nothing, with which the comparisons below
    // would pass without testing much.
    ASSERT_GT(all.size(), 1000u);

    plixTesting::startOutputCapture();  // the version mismatches print a message each
    std::vector<tAnswer> expected;
    expected.reserve(all.size());
    // expected[i] answers all[i]. Both vectors are complete before the first thread starts and are
    // only read afterwards, so the threads need no lock for them.
    for (const tQuestion& question : all) expected.push_back(ask(resource, question));

    // The single-threaded answers are themselves sound: the pack names what
    // the plain export names, and the broker's packs answer.
    for (size_t i = 0; i < all.size(); ++i) {
        const tQuestion& question = all[i];
        if (question.kind == tKind::kValueText) {
            const char* name = GetVexaEnumValueName(question.a, question.b);
            // An empty name counts as no name: the pack must then return 0 and leave just the
            // starting "> ".
            const bool named = name != nullptr && name[0] != '\0';
            EXPECT_EQ(expected[i].number, named ? 1 : 0) << question.a << "/" << question.b;
            EXPECT_EQ(expected[i].text, std::string("> ") + (named ? name : ""));
        } else if (question.kind == tKind::kBrokerRoundTrip) {
            EXPECT_NE(expected[i].pointer, nullptr);
            EXPECT_EQ(expected[i].code, 0);
        }
    }

    // What one thread found. The threads only record mismatches here; the expectations are checked
    // on the main thread after the join.
    struct tThreadResult {
        unsigned long long asked = 0;
        unsigned long long mismatches = 0;
        std::string first;
    };
    // Sized before any thread starts, so the elements never move while the threads hold references
    // to them. Each thread writes its own element only.
    std::vector<tThreadResult> results(kThreads);
    // Counts the threads yet to arrive. Each takes one off and then yields until it reads 0, so
    // none begins before all 8 are running.
    std::atomic<unsigned> waiting{kThreads};
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while threads run; the rest is
        // captured by reference and outlives them through the join below.
        threads.emplace_back([&, t] {
            tThreadResult& mine = results[t];
            // Start together, each at its own place in the list.
            waiting.fetch_sub(1);
            while (waiting.load() != 0) std::this_thread::yield();
            // Multiplying before dividing spreads the starts evenly: with 1200 questions thread 3
            // starts at 1200 * 3 / 8 = 450, and its step n = 800 wraps to question 50.
            const size_t start = all.size() * t / kThreads;
            for (unsigned round = 0; round < kRounds; ++round) {
                for (size_t n = 0; n < all.size(); ++n) {
                    const size_t i = (start + n) % all.size();
                    tAnswer answer = ask(resource, all[i]);
                    ++mine.asked;
                    // The increment is reached only when the answers differ, and its old value is
                    // 0 only the first time, so later mismatches are counted without building a
                    // message.
                    if (!(answer == expected[i]) && mine.mismatches++ == 0)
                        mine.first = std::string(kKindNames[static_cast<int>(all[i].kind)]) + " " +
                                     std::to_string(all[i].a) + "/" + std::to_string(all[i].b) + ": got '" +
                                     answer.text + "' code " + std::to_string(answer.code);
                }
            }
        });
    }
    // Results may be read, and the output capture ended, only once every thread has finished.
    for (std::thread& thread : threads) thread.join();
    // The captured messages are of no interest; the call is made to end the capture.
    char ignored[1];
    plixTesting::stopOutputCapture(ignored, sizeof ignored);

    unsigned long long asked = 0;
    for (unsigned t = 0; t < kThreads; ++t) {
        EXPECT_EQ(results[t].mismatches, 0u) << "thread " << t << ", first: " << results[t].first;
        // Shows that the thread went through the whole list in each round, so zero mismatches
        // cannot come from questions never asked.
        EXPECT_EQ(results[t].asked, static_cast<unsigned long long>(all.size()) * kRounds);
        asked += results[t].asked;
    }

    unsigned long long byKind[8] = {};
    for (const tQuestion& question : all) ++byKind[static_cast<int>(question.kind)];
    reliability::addFigure("threads at once", kThreads);
    reliability::addFigure("distinct questions", all.size());
    reliability::addFigure("operations on all threads", asked);
    // Each thread asks every question kRounds times, so 100 questions of a kind make 100 * 8 * 3 =
    // 2400 operations.
    for (int kind = 0; kind < 8; ++kind)
        reliability::addFigure(std::string("operations: ") + kKindNames[kind], byKind[kind] * kThreads * kRounds);
}

}  // namespace
