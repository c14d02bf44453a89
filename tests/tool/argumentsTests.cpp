// The vexa argument parser on its own: what each command line becomes, and
// that every bad one gives a single-line error and no command.
#include "arguments.h"
#include "commandLine.h"
#include "helpTexts.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#if defined(_WIN32)
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on
#endif

using namespace nVexaTool;

namespace {

// Calls parse as main would, with the tool's name first. The words are a local copy that is gone
// once this returns, so a result must hold its own strings and not pointers into argv. No null
// entry closes argv here: parse has to go by the count.
tParseResult parseWords(std::vector<std::string> words) {
    std::vector<const char*> argv{"vexa"};
    for (const std::string& word : words) argv.push_back(word.c_str());
    return parse(static_cast<int>(argv.size()), argv.data());
}

// Brackets keep empty words and spaces visible in a message: enum with an empty argument prints as
// [enum][].
std::string describe(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += "[" + word + "]";
    return text;
}

}  // namespace

TEST(VexaNumbers, AcceptsSigned32BitDecimalsAndHexadecimalsOnly) {
    struct tCase {
        const char* text;
        tNumberError error;
        int32_t value;
    };
    // The sizes are chosen to catch wrapping: 4294967296 is 0 in 32 bits, and 18446744073709551617
    // is 1 in 64 bits. Leading zeros must not count towards the range, and the negative side
    // reaches one further than the positive one. In the failing rows the value column is not used.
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
        {"0x10", tNumberError::kNone, 16},
        {"0X1094", tNumberError::kNone, 4244},
        {"0xaBcD", tNumberError::kNone, 0xABCD},
        {"-0x30D8D", tNumberError::kNone, -200077},
        {"0x7FFFFFFF", tNumberError::kNone, 2147483647},
        {"-0x80000000", tNumberError::kNone, INT32_MIN},
        {"0x000000000000000000001", tNumberError::kNone, 1},
        {"0x80000000", tNumberError::kOutOfRange, 0},
        {"-0x80000001", tNumberError::kOutOfRange, 0},
        {"0xFFFFFFFF", tNumberError::kOutOfRange, 0},
        {"0x", tNumberError::kNotANumber, 0},
        {"-0x", tNumberError::kNotANumber, 0},
        {"0x-1", tNumberError::kNotANumber, 0},
        {"0x 1", tNumberError::kNotANumber, 0},
        {"00x1", tNumberError::kNotANumber, 0},
        {"x10", tNumberError::kNotANumber, 0},
        {"0xG", tNumberError::kNotANumber, 0},
        {"0x1g", tNumberError::kNotANumber, 0},
        {"ab", tNumberError::kNotANumber, 0},  // hex digits need the 0x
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
        // A starting value that no case expects, so that a failed parse which still writes its
        // output is noticed.
        int32_t value = 12345;
        EXPECT_EQ(parseInt32(c.text, value), c.error) << "'" << c.text << "'";
        // On any error the caller's variable must keep what it held.
        EXPECT_EQ(value, c.error == tNumberError::kNone ? c.value : 12345) << "'" << c.text << "'";
    }
    // A run of digits long enough to overflow any integer type must still be reported as out of
    // range.
    std::string huge(100000, '9');
    int32_t value = 0;
    EXPECT_EQ(parseInt32(huge.c_str(), value), tNumberError::kOutOfRange);
    // A null text is treated like an empty one.
    EXPECT_EQ(parseInt32(nullptr, value), tNumberError::kEmpty);
}

TEST(VexaParse, LookupCommands) {
    // The first argument of enum is the attribute and goes to number; what follows goes to keys.
    // hasValue tells the two forms of the command apart.
    tParseResult r = parseWords({"enum", "4244", "10348"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.kind, tCommandKind::kEnum);
    EXPECT_EQ(r.command.number, 4244);
    EXPECT_TRUE(r.command.hasValue);
    EXPECT_EQ(r.command.keys, (std::vector<int32_t>{10348}));

    // A dash followed by digits is read as a negative number here, not as an unknown option.
    r = parseWords({"enum", "-1"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.kind, tCommandKind::kEnum);
    EXPECT_EQ(r.command.number, -1);
    EXPECT_TRUE(r.command.keys.empty());
    EXPECT_FALSE(r.command.hasValue);

    // After "--" negative numbers are still numbers, down to the smallest one.
    r = parseWords({"enum", "--", "-5", "-2147483648"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.number, -5);
    EXPECT_EQ(r.command.keys, (std::vector<int32_t>{INT32_MIN}));

    // The trailing space belongs to the name: names are kept byte for byte and not trimmed.
    r = parseWords({"attribute", "VordaChannelType "});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.kind, tCommandKind::kAttribute);
    EXPECT_EQ(r.command.names, (std::vector<std::string>{"VordaChannelType "}));

    // Without the "--" this word would be taken for an option; after it, it is a name.
    r = parseWords({"attribute", "--", "-x"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.names, (std::vector<std::string>{"-x"}));

    // These three commands take only keys, so unlike enum their first argument goes to keys as
    // well.
    const struct {
        const char* word;
        tCommandKind kind;
    } single[] = {
        {"property", tCommandKind::kProperty}, {"label", tCommandKind::kLabel}, {"fragment", tCommandKind::kFragment}};
    for (const auto& s : single) {
        r = parseWords({s.word, "23"});
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.command.kind, s.kind);
        EXPECT_EQ(r.command.keys, (std::vector<int32_t>{23}));
        EXPECT_EQ(parseWords({s.word, "23", "1"}).command.keys, (std::vector<int32_t>{23, 1})) << s.word;
    }

    r = parseWords({"describe", "1333", "0"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.kind, tCommandKind::kDescribe);
    EXPECT_TRUE(r.command.hasValue);
    // Zero is a value like any other, so hasValue and not the number says whether a VALUE was
    // given.
    EXPECT_EQ(r.command.value, 0);

    EXPECT_EQ(parseWords({"dump"}).command.kind, tCommandKind::kDump);
    EXPECT_EQ(parseWords({"version"}).command.kind, tCommandKind::kVersion);
    // The option gives the same kind as the command. Only toolVersion tells them apart, which
    // SeveralKeysNamesAndOptions checks.
    EXPECT_EQ(parseWords({"--version"}).command.kind, tCommandKind::kVersion);
}

TEST(VexaParse, HelpForTheToolAndEachCommand) {
    // Three ways to ask for the tool's own help, all marked by an empty topic.
    const std::vector<std::vector<std::string>> tool = {{"--help"}, {"-h"}, {"help"}};
    for (const auto& words : tool) {
        tParseResult r = parseWords(words);
        ASSERT_TRUE(r.ok) << describe(words);
        EXPECT_EQ(r.command.kind, tCommandKind::kHelp);
        EXPECT_EQ(r.command.topic, "");
    }
    // Runs over the command table itself, so a new command is held to the same help rules without
    // a change here.
    for (const tCommandRow& row : kCommandRows) {
        const std::string command = row.name;
        // Help may be asked for after the command or before it, and the four forms must give the
        // same topic.
        for (const auto& words : std::vector<std::vector<std::string>>{
                 {command, "--help"}, {command, "-h"}, {"help", command}, {"--help", command}}) {
            tParseResult r = parseWords(words);
            ASSERT_TRUE(r.ok) << describe(words) << ": " << r.error;
            EXPECT_EQ(r.command.kind, tCommandKind::kHelp) << describe(words);
            EXPECT_EQ(r.command.topic, command) << describe(words);
        }
        const std::string text = helpText(command);
        // Finding the usage line at position 0 means that the help starts with it; rfind with
        // position 0 looks nowhere else.
        EXPECT_EQ(text.rfind("Usage: " + usageOf(row) + "\n", 0), 0u) << command;
        // The tool's help lists every command with its arguments and summary.
        EXPECT_NE(helpText("").find("\n  " + command + (*row.arguments ? " " : "") + row.arguments + "  "),
                  std::string::npos)
            << command;
        // The newline ties the summary to the end of its line, so a summary with something added
        // after it fails.
        EXPECT_NE(helpText("").find(std::string(row.summary) + "\n"), std::string::npos) << command;
        // Rows are in the order of their kinds, which index them.
        EXPECT_EQ(&commandRow(row.kind), &row) << command;
        // Addresses are compared, because the lookup by name must give the row in the table and
        // not a copy.
        EXPECT_EQ(findCommand(command), &row) << command;
    }
    // Written out in full, because the check above compares the help with usageOf itself and would
    // not notice an error that both share.
    EXPECT_EQ(usageOf(*findCommand("enum")), "vexa enum [--json] [--with-keys] ATTRIBUTE [VALUE...]");
    EXPECT_EQ(usageOf(*findCommand("describe")), "vexa describe [--json] ATTRIBUTE [VALUE]");
    EXPECT_EQ(usageOf(*findCommand("dump")), "vexa dump [--json]");
    // --help wins over arguments that would be wrong.
    EXPECT_TRUE(parseWords({"enum", "x", "y", "z", "--help"}).ok);
    EXPECT_TRUE(parseWords({"report", "--status", "1", "--help"}).ok);
    // An unknown topic gives an empty text, which the caller can tell from real help.
    EXPECT_EQ(helpText("nosuch"), "");
}

TEST(VexaParse, ReportOptions) {
    // Mixes both spellings of an option's value, the next word and the part after "=", in one
    // command line.
    tParseResult r =
        parseWords({"report", "--status", "-200077", "--property", "4244=10348", "--property=6271", "--label",
                    "0=Dev1/ai0", "--task=my task", "--header", "--not an option", "--label=1==x"});
    ASSERT_TRUE(r.ok) << r.error;
    const tCommand& c = r.command;
    EXPECT_EQ(c.kind, tCommandKind::kReport);
    // The word after --status is its value even though it starts with a dash.
    EXPECT_EQ(c.status, -200077);
    EXPECT_TRUE(c.hasHeader);
    // The same holds for a header that looks like an option: the word is consumed as text and not
    // parsed again.
    EXPECT_EQ(c.header, "--not an option");
    // Properties, labels and tasks share one list in the order they were given, so the order on
    // the command line survives across kinds.
    ASSERT_EQ(c.items.size(), 5u);
    EXPECT_EQ(c.items[0].kind, tReportItem::tKind::kProperty);
    EXPECT_EQ(c.items[0].key, 4244);
    EXPECT_TRUE(c.items[0].hasValue);
    EXPECT_EQ(c.items[0].value, 10348);
    EXPECT_EQ(c.items[1].key, 6271);
    // A property without "=" has a key only. The missing value is not the same as 0.
    EXPECT_FALSE(c.items[1].hasValue);
    EXPECT_EQ(c.items[2].kind, tReportItem::tKind::kLabel);
    EXPECT_EQ(c.items[2].key, 0);
    EXPECT_EQ(c.items[2].text, "Dev1/ai0");
    EXPECT_EQ(c.items[3].kind, tReportItem::tKind::kTask);
    EXPECT_EQ(c.items[3].text, "my task");
    EXPECT_EQ(c.items[4].key, 1);
    // The first "=" ends the option's name and the next one ends the key; the rest is text as it
    // stands. So --label=1==x gives key 1 and text "=x".
    EXPECT_EQ(c.items[4].text, "=x");

    r = parseWords({"report", "--status=5", "--label", "7="});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.status, 5);
    EXPECT_FALSE(r.command.hasHeader);
    ASSERT_EQ(r.command.items.size(), 1u);
    // A label may have an empty text after its "=", while a property with nothing after the "=" is
    // an error in the test below.
    EXPECT_EQ(r.command.items[0].text, "");
}

TEST(VexaParse, BadCommandLinesGiveOneLineAndNoCommand) {
    // The long arguments here and on the next line check that an error quotes only part of a word:
    // the whole message has to stay under 200 bytes.
    const std::string longDigits(5000, '7');
    const std::string longName(20000, 'V');
    // Covers wrong commands, missing, extra and empty arguments, bad numbers, unknown, repeated or
    // misplaced options, a "-" that is not the only key, and bad escapes. Bytes that could break a
    // terminal line are among them.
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
        {"enum", "1", "2", "-"},
        {"enum", "-"},
        {"property", "-", "-"},
        {"value"},
        {"search"},
        {"search", ""},
        {"search", "a", "b"},
        {"search", "--kind"},
        {"search", "--kind=", "a"},
        {"search", "--kind", "type", "--kind=value", "a"},
        {"list"},
        {"list", "types", "labels"},
        {"list", "--kind", "types"},
        {"-V", "x"},
        {"help", "--json"},
        {"enum", ""},
        {"enum", " "},
        {"enum", " 4244"},
        {"enum", "+4244"},
        {"enum", "0x"},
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
        {"attribute", "A", ""},
        {"attribute", "--name"},
        {"property", "CZynVorda"},
        {"label"},
        {"fragment", "1", "--x"},
        {"describe", "4244", "x"},
        {"dump", "2"},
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
        {"attribute", longName, ""},
        {"--json"},
        {"--", "--json"},
        {"--json", "html"},
        {"-kx"},
        {"-kV", "x"},
        {"-k", "describe", "4244"},
        {"search", "-k", "volt"},
        {"search", "a\\q"},
        {"search", "a\\"},
        {"status"},
        {"status", "E50351"},
    };
    for (const auto& words : bad) {
        const tParseResult r = parseWords(words);
        EXPECT_FALSE(r.ok) << describe(words);
        EXPECT_FALSE(r.error.empty()) << describe(words);
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << describe(words) << ": " << r.error;
        EXPECT_EQ(r.error.find('\r'), std::string::npos) << describe(words);
        // Errors start with the tool's name, so that the source of a message stays clear in the
        // output of a script.
        EXPECT_EQ(r.error.rfind("vexa", 0), 0u) << r.error;
        // Holds even for the words of 5000 and 20000 bytes, because arguments are quoted in
        // shortened form.
        EXPECT_LT(r.error.size(), 200u) << r.error;
        // Only printable ASCII is allowed, so a tab, a control byte or a byte from 0x80 up in an
        // argument must appear escaped.
        for (unsigned char c : r.error) EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << r.error;
    }
}

TEST(VexaParse, ErrorsNameTheProblemAndWhereHelpIs) {
    // The texts are compared whole. An error within a known command points to that command's help,
    // while an error before any command is known points to the tool's help. A suggestion appears
    // only when a known word is close enough.
    const struct {
        std::vector<std::string> words;
        const char* error;
    } cases[] = {
        {{"enum", "0y10"}, "vexa enum: ATTRIBUTE '0y10' is not a number; see 'vexa enum --help'"},
        {{"enum", "1", "2147483648"},
         "vexa enum: VALUE '2147483648' is outside the signed 32-bit range; see 'vexa enum --help'"},
        {{"label", ""}, "vexa label: KEY is empty; expected a number; see 'vexa label --help'"},
        {{"frob"}, "vexa: unknown command 'frob' (try 'vexa --help')"},
        // 'version' and 'help' are three edits from 'vers', one more than a
        // word of four letters allows.
        {{"vers"}, "vexa: unknown command 'vers' (try 'vexa --help')"},
        {{"propety", "4244"}, "vexa: unknown command 'propety'; did you mean 'property'? (try 'vexa --help')"},
        {{"help", "lsit"}, "vexa help: unknown command 'lsit'; did you mean 'list'?; see 'vexa help --help'"},
        {{"--json", "html"}, "vexa html: --json is not an option of this command; see 'vexa html --help'"},
        {{"search", "a\tb\\"},
         "vexa search: WORD 'a\\tb\\\\' has a backslash that is not \\t, \\n, \\r or \\\\; see 'vexa search --help'"},
        {{"-kx"}, "vexa: unknown option '-kx'; try 'vexa --help'"},
        {{"enum", "\x01\xff"}, "vexa enum: ATTRIBUTE '\\x01\\xFF' is not a number; see 'vexa enum --help'"},
        {{"report", "--status", "1", "--colour", "red"},
         "vexa report: unknown option '--colour'; see 'vexa report --help'"},
        {{"report"}, "vexa report: --status CODE is required; see 'vexa report --help'"},
        {{"property", "4244", "-"},
         "vexa property: '-' reads the keys from standard input and must be the only key; "
         "see 'vexa property --help'"},
        {{"list", "kinds"},
         "vexa list: unknown kind 'kinds'; kinds are types, labels, fragments, properties, attributes, values "
         "or statuses; see 'vexa list --help'"},
        {{"attribute", ""}, "vexa attribute: NAME is empty; see 'vexa attribute --help'"},
    };
    for (const auto& c : cases) EXPECT_EQ(parseWords(c.words).error, c.error) << describe(c.words);
}

TEST(VexaParse, SeveralKeysNamesAndOptions) {
    // Decimal, hexadecimal and negative keys may be mixed and keep their order; 0x187F is 6271.
    tParseResult r = parseWords({"property", "4244", "0x187F", "-1"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.kind, tCommandKind::kProperty);
    EXPECT_EQ(r.command.keys, (std::vector<int32_t>{4244, 6271, -1}));
    EXPECT_FALSE(r.command.json);

    // The option between the command and its arguments must not shift them: 4244 is still the
    // attribute and the other two are its values, 0x2751 being 10065.
    r = parseWords({"enum", "--json", "4244", "10348", "0x2751"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.kind, tCommandKind::kEnum);
    EXPECT_EQ(r.command.number, 4244);
    EXPECT_EQ(r.command.keys, (std::vector<int32_t>{10348, 10065}));
    EXPECT_TRUE(r.command.json);

    r = parseWords({"attribute", "VordaChannelType", "CZynVorda", "--json"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.names, (std::vector<std::string>{"VordaChannelType", "CZynVorda"}));
    EXPECT_TRUE(r.command.json);
    // After "--" even the spelling of a known option is a name, and the option itself stays off.
    r = parseWords({"value", "--", "--json"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.kind, tCommandKind::kValue);
    EXPECT_EQ(r.command.names, (std::vector<std::string>{"--json"}));
    EXPECT_FALSE(r.command.json);

    // A single dash only records that keys are to come from standard input. Parsing reads nothing,
    // so keys stays empty until readKeys fills it.
    r = parseWords({"label", "-"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.command.keysFromInput);
    EXPECT_TRUE(r.command.keys.empty());
    r = parseWords({"enum", "4244", "-"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.kind, tCommandKind::kEnum);
    // For enum the attribute stays on the command line and only the values come from the input, so
    // the command counts as having values before any is read.
    EXPECT_TRUE(r.command.hasValue);
    EXPECT_TRUE(r.command.keysFromInput);

    // The option may stand on either side of the word and be spelled either way, with the same
    // result.
    for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
             {"search", "--kind", "value", "volt"}, {"search", "volt", "--kind=value"}}) {
        r = parseWords(words);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.command.kind, tCommandKind::kSearch);
        EXPECT_EQ(r.command.name, "volt");
        EXPECT_EQ(r.command.textKind, "value");
    }
    r = parseWords({"search", "--json", "-x"});  // a word may begin with '-' after an option's end only
    EXPECT_FALSE(r.ok);
    r = parseWords({"list", "attributes", "--json"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.kind, tCommandKind::kList);
    // The plural typed on the command line is stored as the singular, so later code has one
    // spelling to compare.
    EXPECT_EQ(r.command.textKind, "attribute");

    // Options before the command, "--" before it, and --with-keys with the
    // keys as written.
    r = parseWords({"--json", "property", "4244"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.command.json);
    EXPECT_EQ(r.command.keys, (std::vector<int32_t>{4244}));
    r = parseWords({"--", "property", "4244"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.kind, tCommandKind::kProperty);
    EXPECT_FALSE(r.command.json);
    for (const std::vector<std::string>& words :
         std::vector<std::vector<std::string>>{{"-k", "property", "0x1094", "0"},
                                               {"property", "--with-keys", "0x1094", "0"},
                                               {"property", "0x1094", "-k", "0"}}) {
        r = parseWords(words);
        ASSERT_TRUE(r.ok) << describe(words) << r.error;
        EXPECT_TRUE(r.command.withKeys) << describe(words);
        // keyTexts holds the keys as typed, 0x1094 and not 4244, and the option's place among the
        // keys leaves no gap in the list.
        EXPECT_EQ(r.command.keyTexts, (std::vector<std::string>{"0x1094", "0"})) << describe(words);
    }
    EXPECT_TRUE(parseWords({"property", "--", "-k"}).ok == false);  // "-k" after "--" is a key, not a number
    EXPECT_EQ(parseWords({"value", "--", "-k"}).command.names, (std::vector<std::string>{"-k"}));

    // Every kind in either spelling, read as the singular.
    for (const tTextKind& kind : kSearchKinds)
        for (const char* spelling : {kind.singular, kind.plural}) {
            // The kinds come from the tool's own tables, so a kind added there is tested in both
            // spellings without a change here.
            r = parseWords({"search", "--kind", spelling, "a"});
            ASSERT_TRUE(r.ok) << spelling << ": " << r.error;
            EXPECT_EQ(r.command.textKind, kind.singular);
        }
    for (const tTextKind& kind : kListKinds)
        for (const char* spelling : {kind.singular, kind.plural}) {
            r = parseWords({"list", spelling});
            ASSERT_TRUE(r.ok) << spelling << ": " << r.error;
            EXPECT_EQ(r.command.textKind, kind.singular);
        }

    // The word of search is read with the escapes of answers.
    const struct {
        // What the shell passes: "\\t" in this source is the two characters backslash and t, which
        // must be read as one tab.
        const char* word;
        const char* read;
    } escapes[] = {{"\\t", "\t"}, {"a\\nb", "a\nb"}, {"\\\\", "\\"}, {"\\r", "\r"}, {"plain", "plain"}};
    for (const auto& e : escapes) {
        r = parseWords({"search", e.word});
        ASSERT_TRUE(r.ok) << e.word << ": " << r.error;
        EXPECT_EQ(r.command.name, e.read) << e.word;
    }

    // The empty value name is a name, as in the Python package; an empty
    // type or property name is not.
    r = parseWords({"value", ""});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.names, (std::vector<std::string>{""}));
    // Status codes follow the rules of the other keys: several at once, negative, decimal or
    // hexadecimal.
    r = parseWords({"status", "-50351", "0x10"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.keys, (std::vector<int32_t>{-50351, 16}));

    // Both spellings of the option set toolVersion; the version command, checked just below,
    // leaves it off.
    for (const char* flag : {"--version", "-V"}) {
        r = parseWords({flag});
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.command.kind, tCommandKind::kVersion);
        EXPECT_TRUE(r.command.toolVersion);
    }
    EXPECT_FALSE(parseWords({"version"}).command.toolVersion);

    // Bundled short options are each of them; help and the version win over
    // the options before them; a bundle after "--" is an argument.
    for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{{"-kV"}, {"-k", "-V"}}) {
        r = parseWords(words);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_TRUE(r.command.toolVersion) << describe(words);
    }
    r = parseWords({"--json", "-V"});
    ASSERT_TRUE(r.ok) << r.error;
    // The version wins over what came before it but does not discard it: json is still set for the
    // answer.
    EXPECT_TRUE(r.command.toolVersion && r.command.json);
    // The h in the bundle asks for help, and the command named before it becomes the topic
    // although its required key is missing.
    r = parseWords({"property", "-kh"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.kind, tCommandKind::kHelp);
    EXPECT_EQ(r.command.topic, "property");
    r = parseWords({"-kh"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.kind, tCommandKind::kHelp);
    r = parseWords({"value", "--", "-kh"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.names, (std::vector<std::string>{"-kh"}));
    r = parseWords({"-k", "enum", "4244", "10348"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.command.withKeys);
    // Names of any bytes are names (a miss, not a usage error).
    r = parseWords({"attribute", "Vorda\xc3\xa9", "Vorda\tChannelType"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.names, (std::vector<std::string>{"Vorda\xc3\xa9", "Vorda\tChannelType"}));
    // dump, version and report take --json, before or after.
    for (const std::vector<std::string>& words :
         std::vector<std::vector<std::string>>{{"dump", "--json"},
                                               {"--json", "version"},
                                               {"report", "--json", "--status", "1"},
                                               {"--json", "report", "--status", "1"}}) {
        r = parseWords(words);
        ASSERT_TRUE(r.ok) << describe(words) << ": " << r.error;
        EXPECT_TRUE(r.command.json) << describe(words);
    }
}

TEST(VexaParse, KeysFromStandardInput) {
    // Only a line's end is dropped, "\n" or "\r\n", and the last line may lack it. A final newline
    // adds no empty key. An empty line is an error for numbers and for attribute, but a valid
    // empty name for value.
    const struct {
        std::vector<std::string> words;
        const char* input;
        bool ok;
        std::vector<int32_t> keys;
        std::vector<std::string> names;
    } cases[] = {
        {{"property", "-"}, "4244\n6271\n", true, {4244, 6271}, {}},
        {{"property", "-"}, "4244\r\n0x187F", true, {4244, 6271}, {}},
        {{"enum", "4244", "-"}, "10348\n", true, {10348}, {}},
        {{"attribute", "-"},
         "VordaChannelType\nCZynVordaAIChannel.VoltageUnits\n",
         true,
         {},
         {"VordaChannelType", "CZynVordaAIChannel.VoltageUnits"}},
        {{"property", "-"}, "", false, {}, {}},
        {{"property", "-"}, "\n", false, {}, {}},
        {{"property", "-"}, "4244\n\n6271\n", false, {}, {}},
        {{"property", "-"}, "4244 \n", false, {}, {}},
        {{"label", "-"}, "1\n2\nthree\n", false, {}, {}},
        {{"value", "-"}, "Volts\n\xff\n", true, {}, {"Volts", "\xff"}},
        {{"value", "-"}, "Volts\n\nNone\n", true, {}, {"Volts", "", "None"}},
        {{"attribute", "-"}, "Volts\n\nNone\n", false, {}, {}},
    };
    for (const auto& c : cases) {
        tParseResult r = parseWords(c.words);
        // The command line itself must be accepted, so that a failure below comes from reading the
        // input and not from parse.
        ASSERT_TRUE(r.ok && r.command.keysFromInput) << describe(c.words);
        std::string error;
        // Fills the command that parse returned in place, so number and the other fields set there
        // stay.
        EXPECT_EQ(readKeys(r.command, c.input, error), c.ok) << c.input;
        if (c.ok) {
            EXPECT_EQ(r.command.keys, c.keys) << c.input;
            EXPECT_EQ(r.command.names, c.names) << c.input;
        } else {
            // Errors in the input have the same form as those of the command line: the command's
            // name first, one line, and a pointer to its help.
            EXPECT_EQ(error.rfind("vexa " + c.words[0] + ": ", 0), 0u) << error;
            EXPECT_EQ(error.find('\n'), std::string::npos) << error;
            EXPECT_NE(error.find("--help'"), std::string::npos) << error;
        }
    }
    std::string error;
    tParseResult r = parseWords({"label", "-"});
    EXPECT_FALSE(readKeys(r.command, "0\n1\nx\n", error));
    EXPECT_NE(error.find("line 3 of standard input"), std::string::npos) << error;
}

TEST(VexaHelp, FitsEightyColumns) {
    // The empty topic is the tool's own help; the loop adds each command's.
    std::vector<std::string> topics = {""};
    for (const tCommandRow& row : kCommandRows) topics.push_back(row.name);
    for (const std::string& topic : topics) {
        const std::string help = helpText(topic);
        ASSERT_FALSE(help.empty()) << topic;
        const char* text = help.c_str();
        size_t column = 0;
        for (const char* at = text; *at != '\0'; ++at) {
            // Counts the bytes since the last newline, so a line of exactly 80 passes and the
            // newline itself takes no column.
            column = *at == '\n' ? 0 : column + 1;
            // The message shows the line up to the current byte: at - column + 1 is its first
            // byte, since column already counts the byte at hand.
            EXPECT_LE(column, 80u) << "help of '" << topic << "' near: " << std::string(at - column + 1, column);
            // Stops after the first line that is too long; otherwise each further byte of it would
            // be reported again.
            if (column > 80) break;
        }
    }
}

TEST(VexaQuote, BoundedAndPrintable) {
    EXPECT_EQ(quoteArgument("abc"), "'abc'");
    EXPECT_EQ(quoteArgument(""), "''");
    // The escapes of answers, and \xHH for other bytes.
    EXPECT_EQ(quoteArgument("a\\b\t\n\r"), "'a\\\\b\\t\\n\\r'");
    EXPECT_EQ(quoteArgument("\x7F\x01"), "'\\x7F\\x01'");
    // The length is given, because a NUL would otherwise end the string after the "a". The NUL
    // must show as \x00 and not cut the quote short.
    EXPECT_EQ(quoteArgument(std::string("a\0b", 3)), "'a\\x00b'");
    const std::string quoted = quoteArgument(std::string(1000, 'x'));
    // Only the first 40 bytes are shown. The dots and the full size stand outside the quotes, so
    // they cannot be taken for part of the argument.
    EXPECT_EQ(quoted, "'" + std::string(40, 'x') + "'... (1000 bytes)");
}

// A wide line as bytes for a message (what is not ASCII as '?').
static std::string narrowed(const wchar_t* line) {
    // Test messages are byte strings, so the wide line has to be narrowed before it can be
    // streamed; the '?' only affects the message.
    std::string text;
    for (; *line != L'\0'; ++line) text += *line < 0x80 ? static_cast<char>(*line) : '?';
    return text;
}

// vexa.exe splits its command line itself; on Windows each case is also
// held to the platform's own CommandLineToArgvW.
TEST(VexaCommandLine, SplitByThePlatformsRules) {
    // Backslashes are special only in front of a quote: a pair there gives one backslash, and an
    // odd one left over makes the quote literal. So three backslashes and a quote become one
    // backslash and a quote, while the backslashes of a path stay as they are.
    const struct {
        const wchar_t* line;
        std::vector<std::wstring> arguments;
    } cases[] = {
        {L"vexa.exe", {L"vexa.exe"}},
        {L"vexa.exe enum 4244  10348", {L"vexa.exe", L"enum", L"4244", L"10348"}},
        {L"vexa.exe\tenum\t 4244 \t", {L"vexa.exe", L"enum", L"4244"}},
        {L"\"C:\\Program Files\\zynvexau\\bin\\vexa.exe\" -V", {L"C:\\Program Files\\zynvexau\\bin\\vexa.exe", L"-V"}},
        // The program's own quotes take no escape: a backslash before the
        // closing quote is a backslash.
        {L"\"C:\\a b\\\" x", {L"C:\\a b\\", L"x"}},
        {L"vexa \"CZynVordaInput Buffer Size (in samples per channel)\"",
         {L"vexa", L"CZynVordaInput Buffer Size (in samples per channel)"}},
        {L"vexa a\"b c\"d e", {L"vexa", L"ab cd", L"e"}},
        {L"vexa \"\"", {L"vexa", L""}},
        {L"vexa \"\" \"\"", {L"vexa", L"", L""}},
        {L"vexa a\\b c\\\\d", {L"vexa", L"a\\b", L"c\\\\d"}},
        {L"vexa a\\\"b", {L"vexa", L"a\"b"}},
        {L"vexa a\\\\\"b c\"", {L"vexa", L"a\\b c"}},
        {L"vexa a\\\\\\\"b", {L"vexa", L"a\\\"b"}},
        {L"vexa \"a\\\\\" b", {L"vexa", L"a\\", L"b"}},
        {L"vexa \"C:\\dir\\\\\"", {L"vexa", L"C:\\dir\\"}},
        // Inside quotes two quotes are a literal one and close the part: the
        // next quote opens one again.
        {L"vexa \"a\"\"b\" c", {L"vexa", L"a\"b c"}},
        {L"vexa \"a\"\"\"b c\"", {L"vexa", L"a\"b c"}},
        {L"vexa a\"\"\"b", {L"vexa", L"a\"b"}},
        {L"vexa \"unclosed quote", {L"vexa", L"unclosed quote"}},
        {L"vexa \\\\server\\share", {L"vexa", L"\\\\server\\share"}},
        {L"vexa \xDC\x6E\xEF \x4E2D", {L"vexa", L"\xDC\x6E\xEF", L"\x4E2D"}},
    };
    for (const auto& c : cases) {
        // Holds on each platform, so the splitting can be tested where CommandLineToArgvW does not
        // exist.
        EXPECT_EQ(splitCommandLine(c.line), c.arguments) << narrowed(c.line);
#if defined(_WIN32)
        int count = 0;
        // For an empty line this function returns the path of the running program instead of
        // splitting, so an empty case could not be compared this way; none of the lines above is
        // empty.
        LPWSTR* platform = CommandLineToArgvW(c.line, &count);
        // It returns null on failure, and the range built from the pointer below would then be
        // invalid.
        ASSERT_NE(platform, nullptr);
        // A check that does not rest on the expected lists above. The range copies each argument
        // into its own wstring, so nothing refers to the platform's memory when it is released.
        EXPECT_EQ(splitCommandLine(c.line), std::vector<std::wstring>(platform, platform + count)) << narrowed(c.line);
        // The pointers and their texts are one block, so a single LocalFree releases them all.
        LocalFree(platform);
#endif
    }
}
