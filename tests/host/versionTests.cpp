/*
 * Tests the packed version numbers, the range checks built on them, the debug output and the rule
 * for merging statuses. A version is one 32-bit number, so ordering and ranges come down to
 * unsigned comparison. A range is given as upper bound first, then lower, and a finding is zero
 * when the version lies inside and negative when it does not. Output is checked by capturing it
 * between a start and a stop call.
 */
#include <ZYNPLIXU/debugOutput.h>
#include <ZYNPLIXU/plixVersion.h>
#include <ZYNPLIXU/tSSVersion.h>
#include <zynkeshu/zynkeshuVersion.h>
#include <zynquelmu/zynquelmuVersion.h>
#include <zynvornu/zynvornuVersion.h>
#include "testing/plixTesting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The buffer is filled with x first, so a missing closing NUL would show up as extra characters in
// the result.
std::string text(uint32_t packed) {
    char buffer[tSSVersion::kTextSize];
    std::memset(buffer, 'x', sizeof buffer);
    tSSVersion(packed).toStringInterface(buffer);
    return buffer;
}

// From the top the fields take 8, 4, 4, 2 and 14 bits. For 1, 6, 2, 2, 16 that is 0x01000000 +
// 0x00600000 + 0x00020000 + 0x8000 + 0x10 = 0x01628010.
TEST(Version, FiveNumbersPackAsTheFamilyExpects) {
    EXPECT_EQ(tSSVersion(1, 6, 2, 2, 16).getPacked(), 0x01628010u);
    EXPECT_EQ(tSSVersion(1, 0, 0, 3, 0).getPacked(), 0x0100C000u);
    EXPECT_EQ(tSSVersion(1, 0, 1, 3, 0).getPacked(), 0x0101C000u);
    EXPECT_EQ(tSSVersion(1, 0, 0, 3, 1).getPacked(), 0x0100C001u);
}

// The two-bit field becomes a letter: 1 gives a, 2 gives b, 3 gives f. In 0x01004E00 the low half
// is 0x4000 + 0xE00, hence a3584.
TEST(Version, TextNamesEachPartAndFitsTheBuffer) {
    EXPECT_EQ(text(0x01628010u), "1.6.2b16");
    EXPECT_EQ(text(0x0100C000u), "1.0.0f0");
    EXPECT_EQ(text(0x01004E00u), "1.0.0a3584");
    EXPECT_EQ(text(0x01628007u), "1.6.2b7");
    // The widest version there is still leaves room for the NUL.
    EXPECT_EQ(text(0xFFFFFFFFu), "255.15.15f16383");
    EXPECT_LE(text(0xFFFFFFFFu).size(), 19u);
}

TEST(Version, PackedValuesCompareAsUnsignedNumbers) {
    // As signed numbers 0x80000000 would be negative and the order would turn round.
    EXPECT_TRUE(tSSVersion(0x7FFFFFFFu) < tSSVersion(0x80000000u));
    EXPECT_TRUE(tSSVersion(0x01004607u) < tSSVersion(0x0100C000u));
    EXPECT_TRUE(tSSVersion(0x0100C000u) < tSSVersion(0x0100C001u));
    EXPECT_FALSE(tSSVersion(0x0100C000u) < tSSVersion(0x0100C000u));
}

// The version tested is 0x0100C000. In the second row it also lies above the upper bound, but the
// range is empty and that finding comes first. The third and fourth rows miss it by one on either
// side; the last is a proper range only when compared unsigned.
TEST(Version, RangeFindingTestsTheEmptyRangeFirst) {
    struct Case {
        uint32_t upper, lower;
        long expected;
    } cases[] = {
        {0x0100C000u, 0x0100C000u, 0},
        {0x01000000u, 0x01008000u, kPlixStatusEmptyRange},
        {0x0100BFFFu, 0x01000000u, kPlixStatusNewerThanAccepted},
        {0x0101C000u, 0x0100C001u, kPlixStatusOlderThanAccepted},
        {0x80000000u, 0x7FFFFFFFu, kPlixStatusOlderThanAccepted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upper);
        EXPECT_EQ(plixRangeFinding(tSSVersion(c.upper), tSSVersion(c.lower), tSSVersion(0x0100C000u),
                                   tSSVersion(0x0100C000u)),
                  c.expected);
    }
}

// The first range, b7 to b16, must be accepted; the second ends at b7 and must be refused.
TEST(Version, PlatformAcceptsTheRangeAroundItsOwnVersion) {
    EXPECT_EQ(plixCompareVersion(tSSVersion(1, 6, 2, 2, 16), tSSVersion(0x01628007u)), 0);
    EXPECT_LT(plixCompareVersion(tSSVersion(0x01628007u), tSSVersion(0x01628000u)), 0);
}

TEST(HostVersion, EachHostLeavesAnErrorOnEntryAloneAndSilent) {
    typedef void (*tCompare)(const tSSVersion&, const tSSVersion&, long&, const char*);
    struct Case {
        const char* host;
        tCompare compare;
    } cases[] = {
        {"zynvornu", nZYNVORN100::compareVersion},
        {"zynquelmu", nZYNQUELM100::compareVersion},
        {"zynkeshu", nZYNKESH100::compareVersion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        // A range no host lies in, which would fail and print otherwise.
        const tSSVersion upper(0x01000001u), lower(0x01000000u);
        long status = -7;
        plixTesting::startOutputCapture();
        c.compare(upper, lower, status, "caller");
        char output[512];
        EXPECT_EQ(plixTesting::stopOutputCapture(output, sizeof output), 0u);
        EXPECT_EQ(status, -7);
        // The same range with a clean status does fail and print, so the silence above came from
        // the error on entry alone.
        status = 0;
        plixTesting::startOutputCapture();
        c.compare(upper, lower, status, "caller");
        EXPECT_GT(plixTesting::stopOutputCapture(output, sizeof output), 0u);
        EXPECT_EQ(status, -50253);
    }
}

TEST(DebugOutput, ALongMessageIsKeptWhole) {
    std::string long_(1500, 'x');
    long_ += "end";
    plixTesting::startOutputCapture();
    ssprintf("[%s]\n", long_.c_str());
    ssprintf("%d", 42);
    // Larger than the 1508 characters expected: 1503 of text, 3 for the brackets and the newline,
    // 2 for 42.
    std::string captured(2048, '\0');
    size_t length = plixTesting::stopOutputCapture(&captured[0], captured.size());
    // Drops the unused tail; if the output had outgrown the buffer, its last byte would be left
    // out as the place of the NUL.
    captured.resize(length < captured.size() ? length : captured.size() - 1);
    EXPECT_EQ(length, long_.size() + 3 + 2);
    EXPECT_EQ(captured, "[" + long_ + "]\n42");
}

// Once negative, a status stays: -2 with -9 gives -2. A positive 4 keeps its place against 7 but
// yields to -3, and zero takes whatever comes.
TEST(StatusMerge, FirstErrorIsNeverOverwritten) {
    struct Case {
        long status, finding, expected;
    } cases[] = {
        {0, 0, 0}, {0, 5, 5}, {0, -3, -3}, {4, 0, 4}, {4, 7, 4}, {4, -3, -3}, {-2, 0, -2}, {-2, 5, -2}, {-2, -9, -2},
    };
    for (const Case& c : cases) {
        long status = c.status;
        plixMergeStatus(status, c.finding);
        EXPECT_EQ(status, c.expected) << c.status << " + " << c.finding;
    }
}

}  // namespace
