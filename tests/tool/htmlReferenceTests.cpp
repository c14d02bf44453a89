// The reference page's pieces that no text of today's tables exercises: a
// text with markup in it, names that are no identifiers, the script's data.
#include "htmlReference.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using nVexaTool::classPart;
using nVexaTool::hexNumber;
using nVexaTool::htmlEscaped;
using nVexaTool::pageId;
using nVexaTool::scriptJson;
using nVexaTool::shownText;

// One row of a table: the argument and the exact text the tested function must return. The loops
// print the argument on a mismatch, which tells the failing row.
struct tCase {
    const char* given;
    const char* expected;
};

TEST(HtmlReference, TextsAsMarkup) {
    const tCase escaped[] = {
        {"CZynVordaAIChannel.VoltageUnits", "CZynVordaAIChannel.VoltageUnits"},
        {"a<b>&\"c'", "a&lt;b&gt;&amp;&quot;c'"},
        {"&amp;", "&amp;amp;"},
        {"", ""},
    };
    // An ampersand is escaped even where it already begins an entity, and a single quote stays as
    // it is.
    for (const tCase& c : escaped) EXPECT_EQ(htmlEscaped(c.given), c.expected) << c.given;

    const tCase shown[] = {
        {"", "<em class=\"empty\">(empty)</em>"},
        {"File Name: ", "File Name: "},
        {"\t", "<span class=\"ws\" title=\"tab\">\\t</span>"},
        {"a\nb", "a<span class=\"ws\" title=\"line feed\">\\n</span>b"},
        {"\r", "<span class=\"ws\" title=\"carriage return\">\\r</span>"},
        {"\\", "<span class=\"ws\" title=\"backslash\">\\\\</span>"},
        {"<b>", "&lt;b&gt;"},
    };
    // A backslash is shown doubled, so that a text holding a backslash and a 't' cannot be
    // mistaken for one holding a tab. The trailing blank of "File Name: " must survive.
    for (const tCase& c : shown) EXPECT_EQ(shownText(c.given), c.expected) << c.given;
}

TEST(HtmlReference, ScriptDataCannotEndTheScript) {
    const tCase json[] = {
        {"AIVoltageUnitsVolts", "\"AIVoltageUnitsVolts\""},
        {"</script><script>", "\"\\u003c/script>\\u003cscript>\""},
        {"<!--", "\"\\u003c!--\""},
        {"\t\"\\", "\"\\t\\\"\\\\\""},
    };
    // Replacing '<' alone is enough: without it neither a closing tag nor the start of a markup
    // comment can form inside the script, so '>' and '/' stay.
    for (const tCase& c : json) EXPECT_EQ(scriptJson(c.given), c.expected) << c.given;
}

TEST(HtmlReference, IdsAndNumbers) {
    // Distinct names, distinct ids, none with a blank: '_' itself is escaped.
    const tCase ids[] = {
        {"VordaAIVoltageUnits", "VordaAIVoltageUnits"},
        {"CZynVordaN/A", "CZynVordaN_2FA"},
        {"CZynVordaInput Buffer Size (in", "CZynVordaInput_20Buffer_20Size_20_28in"},
        {"a_20", "a_5F20"},
        {"a 0", "a_200"},
        {"x-y.z", "x-y.z"},
        {"\xE9", "_E9"},
    };
    // An escaped byte becomes '_' and two uppercase hex digits. "a 0" gives "a_200" and "a_20"
    // gives "a_5F20", so the two cannot meet.
    for (const tCase& c : ids) EXPECT_EQ(pageId(c.given), c.expected) << c.given;

    const tCase classes[] = {
        {"CZynVordaAIChannel.VoltageUnits", "CZynVordaAIChannel"},
        {"CZynVorda", "CZynVorda"},
        {"CZynVordaN/A", "CZynVordaN/A"},
        {"A.B.C", "A"},
        {".B", ""},
    };
    // The cut is at the first dot, so "A.B.C" gives "A", and a leading dot leaves nothing.
    for (const tCase& c : classes) EXPECT_EQ(classPart(c.given), c.expected) << c.given;

    const struct {
        int32_t number;
        const char* expected;
    } numbers[] = {{4244, "0x1094"}, {0, "0x0"}, {INT32_MAX, "0x7FFFFFFF"}, {-1, "-0x1"}, {INT32_MIN, "-0x80000000"}};
    // Negative numbers are a sign and a magnitude, not two's complement. The magnitude of
    // INT32_MIN does not fit an int32_t, which is why that row is here.
    for (const auto& c : numbers) EXPECT_EQ(hexNumber(c.number), c.expected) << c.number;
}

}  // namespace
