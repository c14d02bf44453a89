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
    kEnumValue,  // number = attribute ID, value
    kEnumList,   // number = attribute ID
    kAttribute,  // name = enum type name
    kProperty,   // number = attribute ID
    kLabel,      // number = label key
    kFragment,   // number = fragment key
    kDescribe,   // number = attribute ID, optional value
    kReport,     // status, optional header, items in command-line order
    kDump,
    kVersion
};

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
    int32_t status = 0;
    bool hasHeader = false;
    std::string header;
    std::vector<tReportItem> items;
};

struct tParseResult {
    bool ok = false;
    tCommand command;
    // When !ok: one line without a line feed, such as
    // "vexa enum: ATTRIBUTE '0x10' is not a decimal number".
    std::string error;
};

// argv[0] is the program name and is not read; argv[1..argc-1] must be
// NUL-terminated. Never throws for any bytes in the arguments.
tParseResult parse(int argc, const char* const* argv);

enum class tNumberError { kNone, kEmpty, kNotANumber, kOutOfRange };

// A signed 32-bit decimal: an optional '-', then one or more digits, and
// nothing else (no blanks, no '+', no hex).
tNumberError parseInt32(const char* text, int32_t& value);

// `text` made fit for a one-line message: quoted, bytes outside printable
// ASCII written as \xHH, cut after a fixed number of bytes with "...".
std::string quoteArgument(const std::string& text);

// The help text of the tool (empty topic) or of one command; null for a
// topic that names no command. Ends in a line feed.
const char* helpText(const std::string& topic);

}  // namespace nVexaTool

#endif
