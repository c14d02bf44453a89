/*
 * Turns argv, and later the lines of standard input, into one checked command or a one-line error.
 * parse splits bundled short options, takes the options before the command word, finds the
 * command's row and passes the words after it to parseCommand. There the shape of the row decides
 * how many positionals are allowed and how they are checked, while report has a loop of its own in
 * parseReport. Results are returned by value and no state is kept between calls. A command that
 * comes back with keysFromInput set has no keys yet: readKeys must add them before it runs, with
 * the same addKey that checks keys on the command line.
 */
#include "arguments.h"
#include "nearestNames.h"

#include <cstdint>
#include <cstring>

namespace nVexaTool {

namespace {

bool isHelpOption(const std::string& argument) { return argument == "--help" || argument == "-h"; }
bool isWithKeysOption(const std::string& argument) { return argument == "--with-keys" || argument == "-k"; }

// A negative number is an argument, not an option.
bool looksLikeOption(const std::string& argument) {
    // A lone "-" fails the size test and stays a positional, which the key commands read as
    // standard input. "-5" and "-0x10" are numbers by their second character; "-x5" and "--5" are
    // options.
    return argument.size() > 1 && argument[0] == '-' && !(argument[1] >= '0' && argument[1] <= '9');
}

// The command of a failed result keeps its defaults, whose kind is kHelp, so ok has to be read
// before command.
tParseResult failure(const std::string& message) {
    tParseResult result;
    result.error = message;
    return result;
}

tParseResult success(const tCommand& command) {
    tParseResult result;
    result.ok = true;
    result.command = command;
    return result;
}

// "vexa enum: ATTRIBUTE '0y10' is not a number", or "" when fine.
std::string numberProblem(const std::string& prefix, const char* what, const std::string& text, int32_t& value) {
    // parseInt32 stops at the first NUL, and a line from readKeys can hold one: the digits 12, a
    // NUL and a 3 would parse as 12. The length test below turns that into an error, though value
    // has been written by then.
    switch (parseInt32(text.c_str(), value)) {
    case tNumberError::kNone:
        // A NUL inside the argument cannot come from argv, but the text
        // checked must be the whole argument all the same.
        if (std::strlen(text.c_str()) == text.size()) return "";
        return prefix + what + " " + quoteArgument(text) + " is not a number";
    case tNumberError::kEmpty:
        return prefix + what + " is empty; expected a number";
    case tNumberError::kNotANumber:
        return prefix + what + " " + quoteArgument(text) + " is not a number";
    case tNumberError::kOutOfRange:
        return prefix + what + " " + quoteArgument(text) + " is outside the signed 32-bit range";
    }
    // The four cases above all return; this line gives the function a result for a value outside
    // them.
    return prefix + what + " is not a number";
}

// "" when `name` may be looked up: not empty unless `emptyAllowed`. Any
// bytes are a name: one outside printable ASCII matches no stored text, a
// miss as in the Python package, not a usage error.
std::string nameProblem(const std::string& prefix, const char* what, const std::string& name, bool emptyAllowed) {
    if (name.empty() && !emptyAllowed) return prefix + what + " is empty";
    return "";
}

// The singular of `word` in `kinds` (either spelling), or null.
template <size_t N>
const char* kindIn(const tTextKind (&kinds)[N], const std::string& word) {
    // The match is exact, so "Label" is a miss. The pointer returned is one of the table's own
    // strings and does not depend on the life of `word`.
    for (const tTextKind& kind : kinds)
        if (word == kind.singular || word == kind.plural) return kind.singular;
    return nullptr;
}

// Writes the kinds as a phrase for an error message: the singulars of kSearchKinds become
// "fragment, label, property, type, value or status". The first entry is tested before the last,
// so a table of one kind would get no " or ".
template <size_t N>
std::string joined(const tTextKind (&kinds)[N], bool plural) {
    std::string text;
    for (size_t i = 0; i < N; ++i)
        text += std::string(i == 0 ? "" : i + 1 == N ? " or " : ", ") + (plural ? kinds[i].plural : kinds[i].singular);
    return text;
}

// The usage of a message: the command and its arguments.
std::string shortUsage(const tCommandRow& row) {
    // A row without arguments ends right after the name, with no trailing blank. The options are
    // left out here; usageOf is the form that shows them.
    return std::string("vexa ") + row.name + (*row.arguments != '\0' ? " " : "") + row.arguments;
}

// The options a command may take besides --help.
struct tOptions {
    // parse sets json and withKeys for options before the command word, and collectPositionals
    // adds those after it to the same values.
    bool json = false;
    bool withKeys = false;
    // Kept apart from the text because "--kind=" gives an empty kind, which must be refused as
    // unknown and not taken for an absent option.
    bool hasKind = false;
    std::string kind;
};

// Splits the arguments of a command: --help anywhere asks for help, "--"
// ends the options, `--json` and `--with-keys` are taken where the row
// allows them, `--kind KIND` for a word; anything else that begins with '-'
// and is not a negative number or "-" is an unknown option.
bool collectPositionals(const std::string& prefix, const tCommandRow& row, const std::vector<std::string>& arguments,
                        std::vector<std::string>& positionals, tOptions& options, bool& help, std::string& error) {
    bool optionsEnded = false;
    help = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded && argument == "--") {
            // The first "--" is dropped. A second one finds optionsEnded set and becomes a
            // positional like any other word.
            optionsEnded = true;
        } else if (!optionsEnded && isHelpOption(argument)) {
            // The words after the help option are not looked at, but an error before it has
            // already been returned: "--bad --help" reports --bad.
            help = true;
            return true;
        } else if (!optionsEnded && row.json && argument == "--json") {
            // Where the row has no --json, the word goes on to the unknown option branch below.
            options.json = true;
        } else if (!optionsEnded && row.json && takesKeys(row) && isWithKeysOption(argument)) {
            options.withKeys = true;
        } else if (!optionsEnded && row.shape == tShape::kWord &&
                   (argument == "--kind" || argument.rfind("--kind=", 0) == 0)) {
            if (options.hasKind) {
                error = prefix + "--kind given twice";
                return false;
            }
            if (argument == "--kind") {
                if (i + 1 == arguments.size()) {
                    error = prefix + "--kind needs a value";
                    return false;
                }
                // The next word is the value whatever it looks like, and the increment keeps the
                // loop from reading it again as an option or positional.
                options.kind = arguments[++i];
            } else {
                // Seven is the length of "--kind=".
                options.kind = argument.substr(7);
            }
            options.hasKind = true;
        } else if (!optionsEnded && looksLikeOption(argument)) {
            error = prefix + "unknown option " + quoteArgument(argument);
            return false;
        } else {
            // Negative numbers and "-" arrive here even before "--", since looksLikeOption turns
            // them down.
            positionals.push_back(argument);
        }
    }
    return true;
}

// Both bounds are inclusive, and SIZE_MAX as `most` means no upper bound. The word quoted is the
// first one too many: with `most` 1 and three words it is the second.
bool checkCount(const std::string& prefix, const std::vector<std::string>& positionals, size_t least, size_t most,
                const tCommandRow& row, std::string& error) {
    if (positionals.size() < least) {
        error = prefix + "missing argument; usage: " + shortUsage(row);
        return false;
    }
    if (positionals.size() > most) {
        error = prefix + "unexpected argument " + quoteArgument(positionals[most]) + "; usage: " + shortUsage(row);
        return false;
    }
    return true;
}

tParseResult helpFor(const std::string& topic) {
    tCommand command;
    command.kind = tCommandKind::kHelp;
    command.topic = topic;
    return success(command);
}

// " did you mean 'property'?" for a word that names no command, or "".
std::string commandSuggestion(const std::string& word) {
    std::vector<std::string> names;
    for (const tCommandRow& row : kCommandRows) names.push_back(row.name);
    const std::vector<std::string> nearest = nearestNames(word, names, 2);
    std::string text;
    // Each name is closed by its own quote, so two names read 'a' or 'b'. With no near name the
    // result is empty, and callers can append it without a test.
    for (size_t i = 0; i < nearest.size(); ++i) text += (i == 0 ? "'" : " or '") + nearest[i] + "'";
    return text.empty() ? "" : "; did you mean " + text + "?";
}

// Adds one key (a number or a name) to the command; "" or a one-line error.
std::string addKey(const std::string& prefix, const tCommandRow& row, tCommand& command, const std::string& text) {
    if (row.shape == tShape::kNames) {
        // The value command is the one that may look up an empty name; for the other commands of
        // names an empty key is an error.
        std::string error = nameProblem(prefix, row.key, text, row.kind == tCommandKind::kValue);
        if (!error.empty()) return error;
        command.names.push_back(text);
    } else {
        int32_t key = 0;
        std::string error = numberProblem(prefix, row.key, text, key);
        if (!error.empty()) return error;
        command.keys.push_back(key);
    }
    // Added after the check has passed, so that entry i here belongs to entry i of keys or names.
    // withKeys must therefore be set before the first key is added.
    if (command.withKeys) command.keyTexts.push_back(text);
    return "";
}

// Declared ahead because parseCommand hands the report command over to it.
tParseResult parseReport(const std::vector<std::string>& arguments);

tParseResult parseCommand(const tCommandRow& row, const std::vector<std::string>& arguments, tOptions options) {
    const std::string prefix = std::string("vexa ") + row.name + ": ";
    // Report leaves before the common splitting, because its options take values that
    // collectPositionals does not know and would report as unknown options.
    if (row.shape == tShape::kReportOptions) {
        tParseResult report = parseReport(arguments);
        // --json may stand before the command word, where parse took it, or among the report's own
        // options; either one is enough.
        report.command.json = report.command.json || options.json;
        return report;
    }
    std::vector<std::string> positionals;
    bool help = false;
    std::string error;
    if (!collectPositionals(prefix, row, arguments, positionals, options, help, error)) return failure(error);
    // Tested before the positionals are counted, so that a command asked for help does not
    // complain of a missing argument.
    if (help) return helpFor(row.name);

    tCommand command;
    command.kind = row.kind;
    command.json = options.json;
    command.withKeys = options.withKeys;
    // Shapes with a fixed form return from their case. The shapes that take keys break out to the
    // shared loop below; kReportOptions has already returned above.
    switch (row.shape) {
    case tShape::kNothing:
        if (!checkCount(prefix, positionals, 0, 0, row, error)) return failure(error);
        return success(command);
    case tShape::kTopic:
        if (!checkCount(prefix, positionals, 0, 1, row, error)) return failure(error);
        if (positionals.empty()) return helpFor("");
        // A topic is looked up before it is accepted, so a misspelt one is a usage error with a
        // suggestion.
        if (findCommand(positionals[0]) == nullptr)
            return failure(prefix + "unknown command " + quoteArgument(positionals[0]) +
                           commandSuggestion(positionals[0]));
        return helpFor(positionals[0]);
    case tShape::kFile:
        if (!checkCount(prefix, positionals, 0, 1, row, error)) return failure(error);
        // An empty command.name stands for no file given, so an empty argument has to be refused
        // or the two would look the same.
        if (!positionals.empty() && positionals[0].empty()) return failure(prefix + row.key + " is empty");
        if (!positionals.empty()) command.name = positionals[0];
        return success(command);
    case tShape::kWord: {
        if (!checkCount(prefix, positionals, 1, 1, row, error)) return failure(error);
        error = nameProblem(prefix, row.key, positionals[0], false);
        if (!error.empty()) return failure(error);
        // Escapes let the word hold characters that are hard to type: a\tb becomes a, a tab and b.
        // The message quotes the word as it was typed, before unescaping.
        if (!unescapeField(positionals[0], command.name))
            return failure(prefix + row.key + " " + quoteArgument(positionals[0]) +
                           " has a backslash that is not \\t, \\n, \\r or \\\\");
        if (options.hasKind) {
            const char* kind = kindIn(kSearchKinds, options.kind);
            if (kind == nullptr)
                return failure(prefix + "unknown kind " + quoteArgument(options.kind) + "; kinds are " +
                               joined(kSearchKinds, false));
            // The singular is stored whichever spelling was given, so "labels" and "label" lead to
            // the same command.
            command.textKind = kind;
        }
        return success(command);
    }
    case tShape::kKind: {
        if (!checkCount(prefix, positionals, 1, 1, row, error)) return failure(error);
        // This table also has "attribute", which search refuses as a kind.
        const char* kind = kindIn(kListKinds, positionals[0]);
        if (kind == nullptr)
            return failure(prefix + "unknown kind " + quoteArgument(positionals[0]) + "; kinds are " +
                           joined(kListKinds, true));
        command.textKind = kind;
        return success(command);
    }
    case tShape::kAttributeAndValue:
        if (!checkCount(prefix, positionals, 1, 2, row, error)) return failure(error);
        error = numberProblem(prefix, "ATTRIBUTE", positionals[0], command.number);
        if (!error.empty()) return failure(error);
        if (positionals.size() == 2) {
            error = numberProblem(prefix, "VALUE", positionals[1], command.value);
            if (!error.empty()) return failure(error);
            // Zero is a valid VALUE, so a flag and not the number tells whether one was given.
            command.hasValue = true;
        }
        return success(command);
    case tShape::kAttributeThenKeys:
    case tShape::kKeys:
    case tShape::kNames:
    case tShape::kReportOptions:
        break;
    }

    // Commands of one or more keys, or "-" alone for the lines of standard
    // input; enum takes its attribute first.
    size_t first = 0;
    if (row.shape == tShape::kAttributeThenKeys) {
        if (!checkCount(prefix, positionals, 1, SIZE_MAX, row, error)) return failure(error);
        error = numberProblem(prefix, "ATTRIBUTE", positionals[0], command.number);
        if (!error.empty()) return failure(error);
        if (positionals.size() == 1) return success(command);
        // Set before any key is read, so it also holds when the keys come from standard input.
        command.hasValue = true;
        first = 1;
    }
    // After an attribute there are at least two positionals by now, so this can fail only for the
    // shapes without one.
    if (!checkCount(prefix, positionals, first + 1, SIZE_MAX, row, error)) return failure(error);
    for (size_t i = first; i < positionals.size(); ++i) {
        if (positionals[i] == "-") {
            // "-" must be the single key: with an attribute first, "5 -" has two positionals and
            // passes, while "5 1 -" has three and fails. A "-" after "--" is read the same way,
            // since the positionals do not record where the options ended.
            if (positionals.size() != first + 1)
                return failure(prefix + "'-' reads the keys from standard input and must be the only key");
            command.keysFromInput = true;
            return success(command);
        }
        error = addKey(prefix, row, command, positionals[i]);
        if (!error.empty()) return failure(error);
    }
    return success(command);
}

tParseResult parseReport(const std::vector<std::string>& arguments) {
    const std::string prefix = "vexa report: ";
    tCommand command;
    command.kind = tCommandKind::kReport;
    // Any 32-bit number, 0 included, can be the status, so its presence needs a flag of its own.
    bool hasStatus = false;

    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Help is looked for where an option name is expected. As the value of an option, in
        // "--task --help", it is the task's name.
        if (isHelpOption(argument)) return helpFor("report");
        if (argument == "--json") {
            command.json = true;
            continue;
        }
        // Catches whatever cannot be a long option. "-x" is an unknown option; plain words,
        // negative numbers and "--" are unexpected arguments, as a report has no positionals for
        // "--" to introduce.
        if (argument.size() < 3 || argument.compare(0, 2, "--") != 0) {
            if (looksLikeOption(argument) && argument != "--")
                return failure(prefix + "unknown option " + quoteArgument(argument));
            return failure(prefix + "unexpected argument " + quoteArgument(argument) +
                           "; usage: vexa report --status CODE [OPTIONS]");
        }

        // --name VALUE or --name=VALUE
        std::string option = argument;
        std::string value;
        bool inlineValue = false;
        // The first '=' ends the option name, so "--property=5=1" leaves "5=1" as the value, the
        // same as "--property 5=1". That value is split again further down.
        const size_t equals = argument.find('=');
        if (equals != std::string::npos) {
            option = argument.substr(0, equals);
            value = argument.substr(equals + 1);
            inlineValue = true;
        }
        // The name is checked before a value is fetched, so an unknown option at the end of the
        // line is reported as unknown and not as lacking a value.
        if (option != "--status" && option != "--header" && option != "--property" && option != "--label" &&
            option != "--task")
            return failure(prefix + "unknown option " + quoteArgument(option));
        if (!inlineValue) {
            if (i + 1 == arguments.size()) return failure(prefix + option + " needs a value");
            // Taken whatever it begins with, which lets "--status -5" work.
            value = arguments[++i];
        }

        if (option == "--status") {
            if (hasStatus) return failure(prefix + "--status given twice");
            std::string error = numberProblem(prefix, "--status CODE", value, command.status);
            if (!error.empty()) return failure(error);
            hasStatus = true;
        } else if (option == "--header") {
            if (command.hasHeader) return failure(prefix + "--header given twice");
            // The flag keeps an empty header apart from none at all.
            command.hasHeader = true;
            command.header = value;
        } else if (option == "--task") {
            tReportItem item;
            item.kind = tReportItem::tKind::kTask;
            item.text = value;
            // Tasks, properties and labels go into one list, which preserves their order across
            // the three kinds. All three may be repeated.
            command.items.push_back(item);
        } else if (option == "--property") {
            tReportItem item;
            item.kind = tReportItem::tKind::kProperty;
            const size_t split = value.find('=');
            // Without an '=' split is npos and substr gives the whole value, so "5" is a key alone
            // and "5=1" a key with a value. "5=" is an error, because the empty part after '=' is
            // not a number.
            std::string error = numberProblem(prefix, "--property ATTRIBUTE", value.substr(0, split), item.key);
            if (!error.empty()) return failure(error);
            if (split != std::string::npos) {
                error = numberProblem(prefix, "--property VALUE", value.substr(split + 1), item.value);
                if (!error.empty()) return failure(error);
                item.hasValue = true;
            }
            command.items.push_back(item);
        } else {
            tReportItem item;
            item.kind = tReportItem::tKind::kLabel;
            const size_t split = value.find('=');
            // A label must have its '=', but the text after it may be empty or hold more of them:
            // "7=a=b" gives key 7 and the text "a=b".
            if (split == std::string::npos)
                return failure(prefix + "--label " + quoteArgument(value) + " is not KEY=TEXT");
            std::string error = numberProblem(prefix, "--label KEY", value.substr(0, split), item.key);
            if (!error.empty()) return failure(error);
            item.text = value.substr(split + 1);
            command.items.push_back(item);
        }
    }
    // Can be decided only after the loop, as --status may stand anywhere among the options.
    if (!hasStatus) return failure(prefix + "--status CODE is required");
    return success(command);
}

}  // namespace

// The error for an unknown kind lists the kinds in this order too. The extern declaration in the
// header gives these const arrays external linkage.
const tTextKind kSearchKinds[6] = {{"fragment", "fragments"}, {"label", "labels"}, {"property", "properties"},
                                   {"type", "types"},         {"value", "values"}, {"status", "statuses"}};
const tTextKind kListKinds[7] = {{"type", "types"},          {"label", "labels"},         {"fragment", "fragments"},
                                 {"property", "properties"}, {"attribute", "attributes"}, {"value", "values"},
                                 {"status", "statuses"}};

// The match is exact, and the pointer leads into kCommandRows itself. Null means no such command,
// which callers must test for.
const tCommandRow* findCommand(const std::string& name) {
    for (const tCommandRow& row : kCommandRows)
        if (name == row.name) return &row;
    return nullptr;
}

std::string usageOf(const tCommandRow& row) {
    std::string usage = std::string("vexa ") + row.name;
    if (row.json) usage += " [--json]";
    // The same condition decides whether parse and collectPositionals accept --with-keys, so the
    // three have to change together.
    if (row.json && takesKeys(row)) usage += " [--with-keys]";
    if (*row.arguments != '\0') usage += std::string(" ") + row.arguments;
    return usage;
}

// value is written only when the result is kNone; on an error it keeps what the caller had in it.
tNumberError parseInt32(const char* text, int32_t& value) {
    if (text == nullptr || *text == '\0') return tNumberError::kEmpty;
    const char* at = text;
    const bool negative = *at == '-';
    if (negative) ++at;
    // A leading zero alone does not change the base: "010" is ten.
    unsigned base = 10;
    if (at[0] == '0' && (at[1] == 'x' || at[1] == 'X')) {
        base = 16;
        at += 2;
    }
    // Reached with nothing left for "-", "0x" and "-0x", which have a sign or prefix but no digit.
    if (*at == '\0') return tNumberError::kNotANumber;
    // Accumulated as a magnitude that stops growing once past the range, so
    // that no length of digits can overflow.
    const uint64_t limit = negative ? 2147483648u : 2147483647u;
    uint64_t magnitude = 0;
    bool tooLarge = false;
    for (; *at != '\0'; ++at) {
        unsigned digit = 0;
        if (*at >= '0' && *at <= '9')
            digit = static_cast<unsigned>(*at - '0');
        else if (base == 16 && *at >= 'a' && *at <= 'f')
            digit = static_cast<unsigned>(*at - 'a' + 10);
        else if (base == 16 && *at >= 'A' && *at <= 'F')
            digit = static_cast<unsigned>(*at - 'A' + 10);
        else
            return tNumberError::kNotANumber;
        // Digits past the range are still checked one by one, so "99999999999z" is not a number
        // rather than out of range. The magnitude is at most the limit before each step, and 16
        // times that plus 15 is far below the 64-bit maximum.
        if (!tooLarge) {
            magnitude = magnitude * base + digit;
            if (magnitude > limit) tooLarge = true;
        }
    }
    if (tooLarge) return tNumberError::kOutOfRange;
    // Negated in 64 bits because the magnitude 2147483648 does not fit a positive int32_t. "-0"
    // gives 0.
    value = negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
    return tNumberError::kNone;
}

// Adds to the keys already in `command`, using its kind and withKeys, so it must be a command that
// parse returned. On failure the keys of the lines before the bad one remain in it.
bool readKeys(tCommand& command, const std::string& input, std::string& error) {
    const tCommandRow& row = commandRow(command.kind);
    const std::string prefix = std::string("vexa ") + row.name + ": ";
    // parse adds this hint to its own errors; errors found here do not pass through parse, so they
    // get it here.
    const std::string help = std::string("; see 'vexa ") + row.name + " --help'";
    size_t at = 0;
    size_t line = 0;
    while (at < input.size()) {
        size_t end = input.find('\n', at);
        // A last line without a line feed ends with the input. `at` then moves one past the size,
        // which ends the loop.
        if (end == std::string::npos) end = input.size();
        std::string key = input.substr(at, end - at);
        if (!key.empty() && key.back() == '\r') key.pop_back();
        ++line;
        // After a final line feed this equals the size, so "1\n2\n" gives two keys and no empty
        // third. An empty line in the middle is a key and goes through addKey like the rest.
        at = end + 1;
        const std::string problem = addKey(prefix, row, command, key);
        if (!problem.empty()) {
            error = problem + " (line " + std::to_string(line) + " of standard input)" + help;
            return false;
        }
    }
    // Only an empty input gets here with 0; a single line feed already counts as one line with an
    // empty key.
    if (line == 0) {
        error = prefix + "standard input holds no key" + help;
        return false;
    }
    return true;
}

std::string quoteArgument(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    // Counts bytes of the text and not of the result, where one byte can take four characters as
    // \xHH.
    const size_t kShown = 40;
    std::string quoted = "'";
    for (size_t i = 0; i < text.size() && i < kShown; ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and the shift below would
        // index outside kHex.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
        case '\t':
            quoted += "\\t";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        default:
            if (c >= 0x20 && c <= 0x7E) {
                quoted += static_cast<char>(c);
            } else {
                quoted += "\\x";
                // High half first: the byte 0xE9 gives 'E' from 14 and '9' from 9.
                quoted += kHex[c >> 4];
                quoted += kHex[c & 0xF];
            }
        }
    }
    quoted += "'";
    // The count is that of the whole text: one of 41 bytes loses its last byte and ends in "...
    // (41 bytes)".
    if (text.size() > kShown) quoted += "... (" + std::to_string(text.size()) + " bytes)";
    return quoted;
}

// `result` must not be the same string as `text`, as it is cleared before anything is read. After
// false it holds the part read so far.
bool unescapeField(const std::string& text, std::string& result) {
    result.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            result += text[i];
            continue;
        }
        // Steps to the character after the backslash; a backslash at the very end has none and is
        // refused.
        if (++i == text.size()) return false;
        switch (text[i]) {
        case 't':
            result += '\t';
            break;
        case 'n':
            result += '\n';
            break;
        case 'r':
            result += '\r';
            break;
        case '\\':
            result += '\\';
            break;
        default:
            return false;
        }
    }
    return true;
}

tParseResult parse(int argc, const char* const* argv) {
    if (argc < 2 || argv == nullptr) return failure("vexa: missing command; try 'vexa --help'");
    std::vector<std::string> words;
    bool bundlesEnded = false;
    for (int i = 1; i < argc; ++i) {
        // A null entry becomes an empty word, which keeps the place of the words after it.
        const std::string word = argv[i] != nullptr ? argv[i] : "";
        // Short options bundled as one word ("-kV") are each of them, up to
        // the first "--".
        bundlesEnded = bundlesEnded || word == "--";
        // Splits a word only if all its letters are among these options: "-kV" becomes "-k" and
        // "-V", while "-k5" stays whole. The size test leaves "-k" itself as it is.
        if (!bundlesEnded && word.size() > 2 && word[0] == '-' &&
            word.find_first_not_of("hkV", 1) == std::string::npos) {
            for (size_t at = 1; at < word.size(); ++at) words.push_back(std::string("-") + word[at]);
            continue;
        }
        words.push_back(word);
    }

    // Options before the command: --json, --with-keys and "--", which ends
    // them, so that the next word is the command whatever it looks like.
    tOptions options;
    size_t at = 0;
    bool ended = false;
    // For "-- list" the first pass sets `ended` and the increment still runs, so `at` is 1, the
    // word after "--". The break skips the increment and leaves `at` on the first word that is not
    // one of these options.
    for (; at < words.size() && !ended; ++at) {
        if (words[at] == "--json")
            options.json = true;
        else if (isWithKeysOption(words[at]))
            options.withKeys = true;
        else if (words[at] == "--")
            ended = true;
        else
            break;
    }
    // Also reached when there were options but no command, as in "vexa --json".
    if (at == words.size()) return failure("vexa: missing command; try 'vexa --help'");
    const std::string first = words[at];
    const std::vector<std::string> rest(words.begin() + static_cast<std::ptrdiff_t>(at) + 1, words.end());

    // Help and the version win over the options before them (--json gives
    // the versions as JSON).
    if (!ended && isHelpOption(first)) return parseCommand(commandRow(tCommandKind::kHelp), rest, {});
    if (!ended && (first == "--version" || first == "-V")) {
        // Nothing may follow the version option, so --json has to come before it.
        if (!rest.empty())
            return failure("vexa: unexpected argument " + quoteArgument(rest[0]) + " after " + first +
                           "; try 'vexa --help'");
        tCommand command;
        command.kind = tCommandKind::kVersion;
        command.toolVersion = true;
        command.json = options.json;
        return success(command);
    }
    // Skipped after "--", where the word is looked up as a command whatever it begins with. A
    // negative number passes too and ends as an unknown command.
    if (!ended && looksLikeOption(first))
        return failure("vexa: unknown option " + quoteArgument(first) + "; try 'vexa --help'");
    const tCommandRow* row = findCommand(first);
    if (row == nullptr)
        return failure("vexa: unknown command " + quoteArgument(first) + commandSuggestion(first) +
                       " (try 'vexa --help')");
    tParseResult result;
    // The options before the command were taken before its row was known, so whether it allows
    // them is settled here. Those after it are checked against the row in collectPositionals.
    if (options.json && !row->json)
        result = failure(std::string("vexa ") + row->name + ": --json is not an option of this command");
    else if (options.withKeys && !(row->json && takesKeys(*row)))
        result = failure(std::string("vexa ") + row->name + ": --with-keys is not an option of this command");
    else
        result = parseCommand(*row, rest, options);
    // Every usage error of a command says where its help is.
    if (!result.ok) result.error += std::string("; see 'vexa ") + row->name + " --help'";
    return result;
}

}  // namespace nVexaTool
