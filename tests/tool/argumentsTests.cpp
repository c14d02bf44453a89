// The vexa argument parser on its own: what each command line becomes, and
// that every bad one gives a single-line error and no command.
#include "arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace nVexaTool;

namespace {

tParseResult parseWords(std::vector<std::string> words) {
    std::vector<const char*> argv{"vexa"};
    for (const std::string& word : words) argv.push_back(word.c_str());
    return parse(static_cast<int>(argv.size()), argv.data());
}

std::string describe(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += "[" + word + "]";
    return text;
}

}  // namespace

TEST(VexaNumbers, AcceptsSigned32BitDecimalsOnly) {
    struct tCase {
        const char* text;
        tNumberError error;
        int32_t value;
    };
    const tCase cases[] = {
        {"0", tNumberError::kNone, 0},
        {"-0", tNumberError::kNone, 0},
        {"007", tNumberError::kNone, 7},
        {"4244", tNumberError::kNone, 4244},
        {"-200077", tNumberError::kNone, -200077},
        {"2147483647", tNumberError::kNone, 2147483647},
        {"-2147483648", tNumberError::kNone, INT32_MIN},
        {"00000000000000000000002147483647", tNumberError::kNone, 2147483647},
        {"2147483648", tNumberError::kOutOfRange, 0},
        {"-2147483649", tNumberError::kOutOfRange, 0},
        {"4294967296", tNumberError::kOutOfRange, 0},
        {"18446744073709551617", tNumberError::kOutOfRange, 0},
        {"", tNumberError::kEmpty, 0},
        {"-", tNumberError::kNotANumber, 0},
        {"+1", tNumberError::kNotANumber, 0},
        {"--1", tNumberError::kNotANumber, 0},
        {" 1", tNumberError::kNotANumber, 0},
        {"1 ", tNumberError::kNotANumber, 0},
        {"1\n", tNumberError::kNotANumber, 0},
        {"0x10", tNumberError::kNotANumber, 0},
        {"1e3", tNumberError::kNotANumber, 0},
        {"1.0", tNumberError::kNotANumber, 0},
        {"12a", tNumberError::kNotANumber, 0},
        {"\xd9\xa1", tNumberError::kNotANumber, 0},  // an Arabic-Indic digit one
        {"1\xff", tNumberError::kNotANumber, 0},
        // A digit run past the range that is not a number after all: the
        // bad byte wins over the size.
        {"99999999999999999999x", tNumberError::kNotANumber, 0},
    };
    for (const tCase& c : cases) {
        int32_t value = 12345;
        EXPECT_EQ(parseInt32(c.text, value), c.error) << "'" << c.text << "'";
        EXPECT_EQ(value, c.error == tNumberError::kNone ? c.value : 12345) << "'" << c.text << "'";
    }
    std::string huge(100000, '9');
    int32_t value = 0;
    EXPECT_EQ(parseInt32(huge.c_str(), value), tNumberError::kOutOfRange);
    EXPECT_EQ(parseInt32(nullptr, value), tNumberError::kEmpty);
}

TEST(VexaParse, LookupCommands) {
    tParseResult r = parseWords({"enum", "4244", "10348"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.kind, tCommandKind::kEnumValue);
    EXPECT_EQ(r.command.number, 4244);
    EXPECT_TRUE(r.command.hasValue);
    EXPECT_EQ(r.command.value, 10348);

    r = parseWords({"enum", "-1"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.kind, tCommandKind::kEnumList);
    EXPECT_EQ(r.command.number, -1);
    EXPECT_FALSE(r.command.hasValue);

    r = parseWords({"enum", "--", "-5", "-2147483648"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.number, -5);
    EXPECT_EQ(r.command.value, INT32_MIN);

    r = parseWords({"attribute", "VordaChannelType "});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.kind, tCommandKind::kAttribute);
    EXPECT_EQ(r.command.name, "VordaChannelType ");

    r = parseWords({"attribute", "--", "-x"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.name, "-x");

    const struct {
        const char* word;
        tCommandKind kind;
    } single[] = {{"property", tCommandKind::kProperty},
                  {"label", tCommandKind::kLabel},
                  {"fragment", tCommandKind::kFragment}};
    for (const auto& s : single) {
        r = parseWords({s.word, "23"});
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.command.kind, s.kind);
        EXPECT_EQ(r.command.number, 23);
        EXPECT_FALSE(parseWords({s.word, "23", "1"}).ok) << s.word << " takes one argument";
    }

    r = parseWords({"describe", "1333", "0"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.kind, tCommandKind::kDescribe);
    EXPECT_TRUE(r.command.hasValue);
    EXPECT_EQ(r.command.value, 0);

    EXPECT_EQ(parseWords({"dump"}).command.kind, tCommandKind::kDump);
    EXPECT_EQ(parseWords({"version"}).command.kind, tCommandKind::kVersion);
    EXPECT_EQ(parseWords({"--version"}).command.kind, tCommandKind::kVersion);
}

TEST(VexaParse, HelpForTheToolAndEachCommand) {
    const std::vector<std::vector<std::string>> tool = {{"--help"}, {"-h"}, {"help"}};
    for (const auto& words : tool) {
        tParseResult r = parseWords(words);
        ASSERT_TRUE(r.ok) << describe(words);
        EXPECT_EQ(r.command.kind, tCommandKind::kHelp);
        EXPECT_EQ(r.command.topic, "");
    }
    const char* commands[] = {"enum", "attribute", "property", "label", "fragment",
                              "describe", "report", "dump", "version", "help"};
    for (const char* command : commands) {
        for (const auto& words : std::vector<std::vector<std::string>>{
                 {command, "--help"}, {command, "-h"}, {"help", command}, {"--help", command}}) {
            tParseResult r = parseWords(words);
            ASSERT_TRUE(r.ok) << describe(words) << ": " << r.error;
            EXPECT_EQ(r.command.kind, tCommandKind::kHelp) << describe(words);
            EXPECT_EQ(r.command.topic, command) << describe(words);
        }
        const char* text = helpText(command);
        ASSERT_NE(text, nullptr) << command;
        EXPECT_EQ(std::string(text).rfind(std::string("Usage: vexa ") + command, 0), 0u) << command;
        // The tool's help names every command.
        EXPECT_NE(std::string(helpText("")).find(std::string("  ") + command + " "), std::string::npos) << command;
    }
    // --help wins over arguments that would be wrong.
    EXPECT_TRUE(parseWords({"enum", "x", "y", "z", "--help"}).ok);
    EXPECT_TRUE(parseWords({"report", "--status", "1", "--help"}).ok);
    EXPECT_EQ(helpText("nosuch"), nullptr);
}

TEST(VexaParse, ReportOptions) {
    tParseResult r = parseWords({"report", "--status", "-200077", "--property", "4244=10348", "--property=6271",
                                 "--label", "0=Dev1/ai0", "--task=my task", "--header", "--not an option",
                                 "--label=1==x"});
    ASSERT_TRUE(r.ok) << r.error;
    const tCommand& c = r.command;
    EXPECT_EQ(c.kind, tCommandKind::kReport);
    EXPECT_EQ(c.status, -200077);
    EXPECT_TRUE(c.hasHeader);
    EXPECT_EQ(c.header, "--not an option");
    ASSERT_EQ(c.items.size(), 5u);
    EXPECT_EQ(c.items[0].kind, tReportItem::tKind::kProperty);
    EXPECT_EQ(c.items[0].key, 4244);
    EXPECT_TRUE(c.items[0].hasValue);
    EXPECT_EQ(c.items[0].value, 10348);
    EXPECT_EQ(c.items[1].key, 6271);
    EXPECT_FALSE(c.items[1].hasValue);
    EXPECT_EQ(c.items[2].kind, tReportItem::tKind::kLabel);
    EXPECT_EQ(c.items[2].key, 0);
    EXPECT_EQ(c.items[2].text, "Dev1/ai0");
    EXPECT_EQ(c.items[3].kind, tReportItem::tKind::kTask);
    EXPECT_EQ(c.items[3].text, "my task");
    EXPECT_EQ(c.items[4].key, 1);
    EXPECT_EQ(c.items[4].text, "=x");

    r = parseWords({"report", "--status=5", "--label", "7="});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.status, 5);
    EXPECT_FALSE(r.command.hasHeader);
    ASSERT_EQ(r.command.items.size(), 1u);
    EXPECT_EQ(r.command.items[0].text, "");
}

TEST(VexaParse, BadCommandLinesGiveOneLineAndNoCommand) {
    const std::string longDigits(5000, '7');
    const std::string longName(20000, 'V');
    const std::vector<std::vector<std::string>> bad = {
        {},
        {""},
        {"ENUM", "1"},
        {"nosuch"},
        {"--bogus"},
        {"-x"},
        {"--version", "1"},
        {"help", "nosuch"},
        {"help", "enum", "extra"},
        {"enum"},
        {"enum", "1", "2", "3"},
        {"enum", ""},
        {"enum", " "},
        {"enum", " 4244"},
        {"enum", "+4244"},
        {"enum", "0x1094"},
        {"enum", "4244", "10348.0"},
        {"enum", "2147483648"},
        {"enum", "-2147483649"},
        {"enum", longDigits},
        {"enum", "\xd9\xa1"},
        {"enum", "4244\xff"},
        {"enum", "--all"},
        {"enum", "-v"},
        {"attribute"},
        {"attribute", ""},
        {"attribute", "Vorda\xc3\xa9"},
        {"attribute", "Vorda\tChannelType"},
        {"attribute", "A", "B"},
        {"attribute", "--name"},
        {"property", "CZynVorda"},
        {"label"},
        {"fragment", "1", "--x"},
        {"describe", "4244", "x"},
        {"dump", "2"},
        {"dump", "--json"},
        {"version", "--short"},
        {"report"},
        {"report", "--property", "4244"},
        {"report", "--status"},
        {"report", "--status", "x"},
        {"report", "--status="},
        {"report", "--status", "1", "--status", "2"},
        {"report", "--status", "1", "--header", "a", "--header", "b"},
        {"report", "--status", "1", "--label", "5"},
        {"report", "--status", "1", "--label", "=x"},
        {"report", "--status", "1", "--property", "4244="},
        {"report", "--status", "1", "--property", "=1"},
        {"report", "--status", "1", "--property", "4244=1=2"},
        {"report", "--status", "1", "--bogus", "1"},
        {"report", "--status", "1", "-x"},
        {"report", "--status", "1", "stray"},
        {"report", "--status", "1", "--"},
        {"report", "--status", "1", "--task"},
        {"attribute", longName, "extra"},
    };
    for (const auto& words : bad) {
        const tParseResult r = parseWords(words);
        EXPECT_FALSE(r.ok) << describe(words);
        EXPECT_FALSE(r.error.empty()) << describe(words);
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << describe(words) << ": " << r.error;
        EXPECT_EQ(r.error.find('\r'), std::string::npos) << describe(words);
        EXPECT_EQ(r.error.rfind("vexa", 0), 0u) << r.error;
        EXPECT_LT(r.error.size(), 200u) << r.error;
        for (unsigned char c : r.error) EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << r.error;
    }
}

TEST(VexaParse, ErrorsNameTheProblem) {
    EXPECT_EQ(parseWords({"enum", "0x10"}).error, "vexa enum: ATTRIBUTE '0x10' is not a decimal number");
    EXPECT_EQ(parseWords({"enum", "1", "2147483648"}).error,
              "vexa enum: VALUE '2147483648' is outside the signed 32-bit range");
    EXPECT_EQ(parseWords({"label", ""}).error, "vexa label: KEY is empty; expected a decimal number");
    EXPECT_EQ(parseWords({"frob"}).error, "vexa: unknown command 'frob'; try 'vexa --help'");
    EXPECT_EQ(parseWords({"enum", "\x01\xff"}).error, "vexa enum: ATTRIBUTE '\\x01\\xFF' is not a decimal number");
    EXPECT_EQ(parseWords({"report", "--status", "1", "--colour", "red"}).error,
              "vexa report: unknown option '--colour'");
    EXPECT_EQ(parseWords({"report"}).error, "vexa report: --status CODE is required");
}

TEST(VexaQuote, BoundedAndPrintable) {
    EXPECT_EQ(quoteArgument("abc"), "'abc'");
    EXPECT_EQ(quoteArgument(""), "''");
    EXPECT_EQ(quoteArgument("a\\b"), "'a\\x5Cb'");
    EXPECT_EQ(quoteArgument(std::string("a\0b", 3)), "'a\\x00b'");
    const std::string quoted = quoteArgument(std::string(1000, 'x'));
    EXPECT_EQ(quoted, "'" + std::string(40, 'x') + "'... (1000 bytes)");
}
