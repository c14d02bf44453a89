#include "testing/plixTesting.h"
#include <zynkeshu/tNarrowString.h>
#include <zynquelmu/tWideString.h>

#include "support/wideText.h"

#include <gtest/gtest.h>

#include <string>

using nZYNKESH100::tNarrowString;
using nZYNQUELM100::tCodeUnit;
using nZYNQUELM100::tWideString;

namespace {

struct AllocatorFixture : ::testing::Test {
    long liveAtStart = plixTesting::liveBlockCount();
    unsigned long invalidAtStart = plixTesting::invalidDeletionCount();
    void TearDown() override {
        plixTesting::clearAllocationFaults();
        EXPECT_EQ(plixTesting::liveBlockCount(), liveAtStart);
        EXPECT_EQ(plixTesting::invalidDeletionCount(), invalidAtStart);
    }
};

using WideString = AllocatorFixture;
using NarrowString = AllocatorFixture;

TEST_F(WideString, AppendsAfterWhatItHolds) {
    tWideString text("Status: ");
    const tCodeUnit units[] = {'A', 'B', 0x263A};
    text.append(units, units + 3);
    ASSERT_EQ(text.length(), 11u);
    EXPECT_EQ(text[8], 'A');
    EXPECT_EQ(text[10], 0x263A);
    tWideString copy(text);
    copy.appendAscii("\t\n");
    EXPECT_EQ(narrow(copy).substr(8, 2), "AB");
    EXPECT_EQ(copy[11], '\t');
    EXPECT_EQ(copy[12], '\n');
    EXPECT_FALSE(copy.hasAllocationFailed());
}

// A range of the string's own units, appended when the buffer must grow:
// read from the grown buffer, not the one given back.
TEST_F(WideString, AppendsARangeOfItsOwnUnits) {
    tWideString text("abcdefghijklmnop");  // full: the next append grows it
    for (int round = 0; round < 4; ++round) text.append(text.data() + 1, text.data() + 4);
    EXPECT_EQ(narrow(text), "abcdefghijklmnopbcdbcdbcdbcd");
    EXPECT_FALSE(text.hasAllocationFailed());
}

TEST_F(WideString, GrowsAcrossManyAppends) {
    tWideString text;
    std::string expected;
    for (int i = 0; i < 500; ++i) {
        text.appendAscii("xyz");
        expected += "xyz";
    }
    EXPECT_EQ(narrow(text), expected);
}

// Every length across the block sizes the widening uses, after nothing and
// after a few units, with bytes above 0x7F that must widen without sign.
TEST_F(WideString, WidensEveryByteOfEveryLength) {
    std::string bytes;
    for (int i = 0; i < 50; ++i) bytes += static_cast<char>(i % 3 == 0 ? 0x80 + i * 2 : 'a' + i % 26);
    for (size_t prefix : {0u, 3u}) {
        for (size_t length = 0; length <= bytes.size(); ++length) {
            SCOPED_TRACE(testing::Message() << "prefix " << prefix << ", length " << length);
            std::string text = bytes.substr(0, length);
            tWideString wide(std::string(prefix, '#').c_str());
            wide.appendAscii(text.c_str(), length);
            tWideString built(text.c_str());
            ASSERT_EQ(wide.length(), prefix + length);
            ASSERT_EQ(built.length(), length);
            for (size_t i = 0; i < length; ++i) {
                tCodeUnit expected = static_cast<unsigned char>(text[i]);
                ASSERT_EQ(wide[prefix + i], expected) << "at " << i;
                ASSERT_EQ(built[i], expected) << "at " << i;
            }
            for (size_t i = 0; i < prefix; ++i) ASSERT_EQ(wide[i], '#');
            if (length + prefix > 0) {
                EXPECT_EQ(wide.data()[prefix + length], 0);
            }
        }
    }
}

TEST_F(WideString, FailedAppendLeavesTextAndSetsMark) {
    tWideString text("kept");
    plixTesting::failAllocationAfter(1);
    // Longer than the first buffer, so the append needs a new one.
    text.appendAscii("a text long enough to need a bigger buffer");
    EXPECT_TRUE(text.hasAllocationFailed());
    EXPECT_TRUE(text == "kept");
    // The mark stays through later successful appends and copies.
    text.appendAscii("!");
    EXPECT_TRUE(text.hasAllocationFailed());
    EXPECT_TRUE(text == "kept!");
    tWideString copy(text);
    EXPECT_TRUE(copy.hasAllocationFailed());
}

TEST_F(WideString, ConstructionWithoutMemoryIsEmptyAndMarked) {
    plixTesting::failAllAllocations(true);
    tWideString text("Volts");
    plixTesting::failAllAllocations(false);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(text.hasAllocationFailed());
}

#if !defined(_WIN32)  // a halting child process would need a debugger under wine
TEST(WideStringDeath, LengthPastTheMaximumHalts) {
    // The halt comes before any memory is asked for: the length check is
    // arithmetic on the current length alone.
    EXPECT_DEATH(
        {
            tWideString text("ab");
            // A length, not a range: a range that long would lie past any
            // array the test could give.
            text.appendAscii("x", tWideString::kMaximumLength);
        },
        "");
}
#endif

TEST_F(NarrowString, CopiesItsText) {
    const char source[] = "nZYNVEXA100::tCppEnglishStringPack";
    tNarrowString name(source);
    EXPECT_STREQ(name.c_str(), source);
    EXPECT_NE(static_cast<const void*>(name.c_str()), static_cast<const void*>(source));
    EXPECT_FALSE(name.hasAllocationFailed());
    tNarrowString copy(name);
    EXPECT_STREQ(copy.c_str(), source);
    EXPECT_EQ(copy.length(), sizeof source - 1);
}

TEST_F(NarrowString, NoMemoryLeavesItEmptyAndMarked) {
    plixTesting::failAllocationAfter(1);
    tNarrowString name("nZYNVEXA100::tCppEnglishStringPack");
    EXPECT_TRUE(name.isEmpty());
    EXPECT_STREQ(name.c_str(), "");
    EXPECT_TRUE(name.hasAllocationFailed());
    tNarrowString copy(name);
    EXPECT_TRUE(copy.hasAllocationFailed());
    // Assignment carries the mark too, over a text that had none.
    tNarrowString assigned("text");
    assigned = name;
    EXPECT_TRUE(assigned.isEmpty());
    EXPECT_TRUE(assigned.hasAllocationFailed());
}

TEST_F(NarrowString, EmptyAndNullTextsNeedNoMemory) {
    unsigned long before = plixTesting::allocationAttemptCount();
    tNarrowString empty("");
    tNarrowString none(nullptr);
    EXPECT_EQ(plixTesting::allocationAttemptCount(), before);
    EXPECT_FALSE(empty.hasAllocationFailed());
    EXPECT_STREQ(none.c_str(), "");
}

}  // namespace
