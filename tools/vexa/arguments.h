// Command line of the vexa tool: a pure function from argv to a command or a
// one-line error. Nothing here touches the library, the console or the
// process, so it can be driven by any argument vector (tests, fuzzers).
#ifndef VEXA_ARGUMENTS_H
#define VEXA_ARGUMENTS_H

#include "commandTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nVexaTool {

// The kinds of text, each spelt singular or plural wherever a kind is taken.
struct tTextKind {
    const char* singular;
    const char* plural;
};
// The kinds `search --kind` takes, in the order search reports them.
extern const tTextKind kSearchKinds[6];  // fragment label property type value status
// The kinds `list` takes.
extern const tTextKind kListKinds[7];  // types labels fragments properties attributes values statuses

// One entry of a report, in the order the user gave it.
struct tReportItem {
    enum class tKind { kProperty, kLabel, kTask };
    tKind kind = tKind::kProperty;
    int32_t key = 0;        // kProperty: attribute ID; kLabel: label key
    bool hasValue = false;  // kProperty: an enumerated value was named
    int32_t value = 0;
    std::string text;  // kLabel: the value shown; kTask: the task name
};

struct tCommand {
    tCommandKind kind = tCommandKind::kHelp;
    std::string topic;  // kHelp: empty for the tool, else a command name
    // kEnum, kDescribe: the attribute. kDescribe: hasValue and value.
    int32_t number = 0;
    bool hasValue = false;
    int32_t value = 0;
    std::string name;  // kSearch: the word, escapes read; kHtml: the file, or empty
    // The keys of a command of keys: numbers, or names for kNames; kEnum
    // with no keys lists the attribute's values.
    std::vector<int32_t> keys;
    std::vector<std::string> names;
    // The keys as the user wrote them, for --with-keys.
    std::vector<std::string> keyTexts;
    // The only key was "-": the keys are the lines of standard input, read
    // with readKeys before the command runs.
    bool keysFromInput = false;
    bool json = false;
    bool withKeys = false;
    std::string textKind;  // kSearch: from --kind (singular), or empty; kList: the kind (singular)
    bool toolVersion = false;
    int32_t status = 0;
    bool hasHeader = false;
    std::string header;
    std::vector<tReportItem> items;
};

struct tParseResult {
    bool ok = false;
    tCommand command;
    // When !ok: one line without a line feed, such as
    // "vexa enum: ATTRIBUTE '0y10' is not a number; see 'vexa enum --help'".
    std::string error;
};

// argv[0] is the program name and is not read; argv[1..argc-1] must be
// NUL-terminated. Never throws for any bytes in the arguments.
tParseResult parse(int argc, const char* const* argv);

enum class tNumberError { kNone, kEmpty, kNotANumber, kOutOfRange };

// A signed 32-bit number: an optional '-', then one or more decimal digits
// or "0x" (or "0X") and one or more hexadecimal digits, and nothing else (no
// blanks, no '+'). Hexadecimal has the range of decimal: 0x7FFFFFFF is the
// largest, -0x80000000 the smallest.
tNumberError parseInt32(const char* text, int32_t& value);

// The keys of `command` from `input`, one a line (a last line feed is
// optional, a CR before each line feed is dropped), checked as on the
// command line. False with a one-line `error` for a bad line.
bool readKeys(tCommand& command, const std::string& input, std::string& error);

// `text` made fit for a one-line message: quoted, tab, line feed, carriage
// return and backslash written \t, \n, \r, \\ as in answers, other bytes
// outside printable ASCII \xHH, cut after a fixed number of bytes with "...".
std::string quoteArgument(const std::string& text);

// `text` with the escapes of answers (\t, \n, \r, \\) read back; false for
// a backslash before anything else or at the end.
bool unescapeField(const std::string& text, std::string& result);

}  // namespace nVexaTool

#endif
