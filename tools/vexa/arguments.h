// Command line of the vexa tool: a pure function from argv to a command or a
// one-line error. Nothing here touches the library, the console or the
// process, so it can be driven by any argument vector (tests, fuzzers).
#ifndef VEXA_ARGUMENTS_H
#define VEXA_ARGUMENTS_H

#include <cstdint>
#include <string>
#include <vector>

namespace nVexaTool {

enum class tCommandKind {
    kHelp,       // topic: empty for the tool, else a command name
    kEnumValue,  // number = attribute ID; keys = values (value = the first)
    kEnumList,   // number = attribute ID
    kAttribute,  // names = enum type names or property names (name = the first)
    kProperty,   // keys = attribute IDs (number = the first)
    kLabel,      // keys = label keys (number = the first)
    kFragment,   // keys = fragment keys (number = the first)
    kDescribe,   // number = attribute ID, optional value
    kReport,     // status, optional header, items in command-line order
    kDump,
    kValue,      // names = enumerated value names (name = the first)
    kSearch,     // name = the word, textKind = one kind of text or empty for all
    kList,       // textKind = what to list
    kVersion,    // toolVersion: asked as --version or -V
    kHtml        // name = the file to write, or empty for standard output
};

// The kinds of text `search --kind` and `list` take, in the order search
// reports them.
extern const char* const kSearchKinds[5];  // fragment label property type value
extern const char* const kListKinds[5];    // fragments labels properties types attributes

// One entry of a report, in the order the user gave it.
struct tReportItem {
    enum class tKind { kProperty, kLabel, kTask };
    tKind kind = tKind::kProperty;
    int32_t key = 0;        // kProperty: attribute ID; kLabel: label key
    bool hasValue = false;  // kProperty: an enumerated value was named
    int32_t value = 0;
    std::string text;       // kLabel: the value shown; kTask: the task name
};

struct tCommand {
    tCommandKind kind = tCommandKind::kHelp;
    std::string topic;
    int32_t number = 0;
    bool hasValue = false;
    int32_t value = 0;
    std::string name;
    std::vector<int32_t> keys;
    std::vector<std::string> names;
    // The only key was "-": the keys are the lines of standard input, read
    // with readKeys before the command runs.
    bool keysFromInput = false;
    bool json = false;
    std::string textKind;  // kSearch: from --kind, or empty; kList: the KIND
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

// `text` made fit for a one-line message: quoted, bytes outside printable
// ASCII written as \xHH, cut after a fixed number of bytes with "...".
std::string quoteArgument(const std::string& text);

// The help text of the tool (empty topic) or of one command; null for a
// topic that names no command. Ends in a line feed.
const char* helpText(const std::string& topic);

}  // namespace nVexaTool

#endif
