#include "arguments.h"

#include <cstdint>
#include <cstring>

namespace nVexaTool {

namespace {

const char kToolHelp[] =
    "Usage: vexa COMMAND [ARGUMENTS]\n"
    "\n"
    "Looks up the texts of the zynvexau English string pack.\n"
    "\n"
    "Commands:\n"
    "  enum ATTRIBUTE [VALUE...]    names of enumerated values, or all of them\n"
    "  value NAME...                the attributes and values with that value name\n"
    "  attribute NAME...            attribute IDs of an enum type or property name\n"
    "  property ATTRIBUTE...        property names of attributes (table 2)\n"
    "  label KEY...                 error property labels (table 4)\n"
    "  fragment KEY...              report fragments (table 5)\n"
    "  describe ATTRIBUTE [VALUE]   property name, enum type and values\n"
    "  search WORD [--kind KIND]    every text that holds WORD, any case\n"
    "  list KIND                    every key and text of one kind\n"
    "  report --status CODE ...     an error report put together by the framework\n"
    "  dump                         every table as one JSON document\n"
    "  html [FILE]                  every text as one searchable HTML page\n"
    "  version                      versions of this library and its hosts\n"
    "  help [COMMAND]               this text, or the help of one command\n"
    "\n"
    "Options: -h, --help; -V, --version; --json after a lookup command.\n"
    "Numbers are signed 32-bit: decimal, or 0x and hex digits; '-' alone as the\n"
    "only key reads the keys from standard input, one a line.\n"
    "'vexa COMMAND --help' describes one command; 'man vexa' describes them all.\n"
    "\n"
    "Exit status: 0 answered, 1 nothing matches (or some key had no answer),\n"
    "2 usage error, 3 the library could not serve the request.\n";

const char kEnumHelp[] =
    "Usage: vexa enum [--json] ATTRIBUTE [VALUE...]\n"
    "\n"
    "With VALUEs: the name of each enumerated value of the attribute, one a line\n"
    "(an empty line for a value whose name is empty).\n"
    "Without VALUE: every value of the attribute in stored order, one per line,\n"
    "the value and its name separated by a tab.\n"
    "\n"
    "Examples:\n"
    "  vexa enum 4244 10348      prints AIVoltageUnitsVolts\n"
    "  vexa enum 0x1094 10348    the same, the attribute in hexadecimal\n"
    "  vexa enum 4244            prints 10348<TAB>AIVoltageUnitsVolts\n"
    "                            and 10065<TAB>AIVoltageUnitsFromCustomScale\n"
    "\n"
    "Exit status 1 when the attribute has no enumerated values or a value has\n"
    "no name, after printing the others.\n";

const char kValueHelp[] =
    "Usage: vexa value [--json] NAME...\n"
    "\n"
    "Every attribute and value whose enumerated value name is exactly NAME,\n"
    "one a line: ATTRIBUTE<TAB>VALUE<TAB>NAME.\n"
    "\n"
    "Example:\n"
    "  vexa value AIVoltageUnitsVolts   prints 4244<TAB>10348<TAB>AIVoltageUnitsVolts\n"
    "\n"
    "Exit status 1 when a name matches nothing (the nearest names are offered).\n";

const char kAttributeHelp[] =
    "Usage: vexa attribute [--json] NAME...\n"
    "\n"
    "The attribute ID of an enum type name, or the attribute IDs whose property\n"
    "name (table 2) is NAME, one a line. Names are compared exactly: case,\n"
    "blanks and the 'Vorda' at the front all count.\n"
    "\n"
    "Examples:\n"
    "  vexa attribute VordaAIVoltageUnits              prints 4244\n"
    "  vexa attribute CZynVordaAIChannel.VoltageUnits  prints 4244\n"
    "\n"
    "Exit status 1 when a name matches nothing (the nearest names are offered);\n"
    "2 for an empty name or one with bytes outside printable ASCII.\n";

const char kPropertyHelp[] =
    "Usage: vexa property [--json] ATTRIBUTE...\n"
    "\n"
    "The property name of each attribute, from table 2 of the string pack.\n"
    "\n"
    "Example:\n"
    "  vexa property 4244    prints CZynVordaAIChannel.VoltageUnits\n"
    "\n"
    "Exit status 1 when the table has no row for an attribute.\n";

const char kLabelHelp[] =
    "Usage: vexa label [--json] KEY...\n"
    "\n"
    "Error property labels, from table 4 of the string pack (keys 0 to 222).\n"
    "\n"
    "Example:\n"
    "  vexa label 0    prints Channel Name\n"
    "\n"
    "Exit status 1 when the table has no row with a key.\n";

const char kFragmentHelp[] =
    "Usage: vexa fragment [--json] KEY...\n"
    "\n"
    "Report fragments, from table 5 of the string pack (keys 0 to 23), each\n"
    "written exactly as stored (blanks, tab and line feed included) and then a\n"
    "line feed.\n"
    "\n"
    "Example:\n"
    "  vexa fragment 7    prints 'Status Code: ' (with the blank)\n"
    "\n"
    "Exit status 1 when the table has no row with a key.\n";

const char kDescribeHelp[] =
    "Usage: vexa describe [--json] ATTRIBUTE [VALUE]\n"
    "\n"
    "What the string pack knows of an attribute, one fact per line, tab-separated:\n"
    "  attribute<TAB>ID\n"
    "  property<TAB>NAME             when table 2 has the attribute\n"
    "  type<TAB>ENUM_TYPE_NAME       when the attribute has an enum type name\n"
    "  value<TAB>VALUE<TAB>NAME      each value in stored order, or only VALUE\n"
    "\n"
    "Example:\n"
    "  vexa describe 4244 10348\n"
    "\n"
    "Exit status 1 when the attribute is unknown, or has no such value.\n";

const char kSearchHelp[] =
    "Usage: vexa search [--json] [--kind KIND] WORD\n"
    "\n"
    "Every text of every table that holds WORD, compared ignoring case, one a\n"
    "line: KIND<TAB>KEY...<TAB>TEXT, where the keys are what vexa takes back:\n"
    "  fragment<TAB>KEY<TAB>TEXT         label<TAB>KEY<TAB>TEXT\n"
    "  property<TAB>ATTRIBUTE<TAB>TEXT   type<TAB>ATTRIBUTE<TAB>TEXT\n"
    "  value<TAB>ATTRIBUTE<TAB>VALUE<TAB>TEXT\n"
    "A tab, line feed or backslash in a text is written \\t, \\n or \\\\.\n"
    "--kind KIND keeps one kind: fragment, label, property, type or value.\n"
    "\n"
    "Example:\n"
    "  vexa search --kind value voltageunitsv\n"
    "\n"
    "Exit status 1 when nothing matches.\n";

const char kListHelp[] =
    "Usage: vexa list [--json] KIND\n"
    "\n"
    "Every key of one kind with its text, in stored order, tab-separated:\n"
    "  types        ATTRIBUTE<TAB>ENUM_TYPE_NAME, by ascending attribute\n"
    "  labels       KEY<TAB>LABEL\n"
    "  fragments    KEY<TAB>FRAGMENT (tab, line feed, backslash as \\t, \\n, \\\\)\n"
    "  properties   ATTRIBUTE<TAB>PROPERTY_NAME\n"
    "  attributes   ATTRIBUTE<TAB>PROPERTY_NAME of the attributes with\n"
    "               enumerated values (empty when table 2 has none)\n";

const char kReportHelp[] =
    "Usage: vexa report --status CODE [OPTIONS]\n"
    "\n"
    "An error report as the string resource framework puts it together from\n"
    "the string pack's tables: the header, then the entries in the order given,\n"
    "then the status code.\n"
    "\n"
    "Options:\n"
    "  --status CODE                 the status code of the report (required)\n"
    "  --header TEXT                 a first line\n"
    "  --property ATTRIBUTE[=VALUE]  a 'Property:' line naming the property,\n"
    "                                and with VALUE a 'Requested Value:' line\n"
    "  --label KEY=TEXT              a line with error property label KEY and TEXT\n"
    "  --task NAME                   a 'Task Name:' line\n"
    "Every option may also be written --option=VALUE. --property, --label and\n"
    "--task may be repeated.\n"
    "\n"
    "Example:\n"
    "  vexa report --status -200077 --property 4244=10348 --property 6271\n"
    "prints\n"
    "  Property: CZynVordaAIChannel.VoltageUnits\n"
    "  Requested Value: AIVoltageUnitsVolts\n"
    "  Property: CZynVordaChannel.Type\n"
    "  Status Code: -200077\n"
    "\n"
    "Exit status 1 when a property, value or label is unknown.\n";

const char kDumpHelp[] =
    "Usage: vexa dump\n"
    "\n"
    "Every table as one JSON document:\n"
    "  {\"component\": \"zynvexau\", \"version\": TEXT,\n"
    "   \"tables\": {\"2\": [[KEY, TEXT], ...], \"4\": [...], \"5\": [...]},\n"
    "   \"enums\": [{\"attribute\": ID, \"type\": NAME or null,\n"
    "              \"rows\": [[VALUE, NAME], ...]}, ...]}\n"
    "Table rows in stored order, enumerated value tables by ascending attribute.\n";

const char kHtmlHelp[] =
    "Usage: vexa html [FILE]\n"
    "\n"
    "Every text as one HTML page, to FILE or to standard output: the attributes\n"
    "with a property name, grouped by its class part, with their IDs, enum type\n"
    "and values; the error property labels, the report fragments and the enum\n"
    "type names. The page needs nothing else (no network, no other file): its\n"
    "search answers as 'vexa search' does, and #search=WORD in its address\n"
    "opens it with that search. Each entry has an address of its own:\n"
    "  #attribute-4244   #value-4244-10348   #label-113   #fragment-5\n"
    "  #type-VordaAIVoltageUnits\n"
    "\n"
    "Exit status 3 when the page cannot be written.\n";

const char kVersionHelp[] =
    "Usage: vexa version\n"
    "\n"
    "The version of this library and of the four host libraries it runs beside,\n"
    "one per line: the library's name, a blank, its version. 'vexa --version'\n"
    "(or -V) prints 'vexa (zynvexau) VERSION' first, then the host libraries.\n";

const char kHelpHelp[] =
    "Usage: vexa help [COMMAND]\n"
    "\n"
    "The help of the tool, or of one command.\n";

struct tCommandInfo {
    const char* name;
    const char* help;
};

const tCommandInfo kCommands[] = {
    {"enum", kEnumHelp},         {"value", kValueHelp},       {"attribute", kAttributeHelp},
    {"property", kPropertyHelp}, {"label", kLabelHelp},       {"fragment", kFragmentHelp},
    {"describe", kDescribeHelp}, {"search", kSearchHelp},     {"list", kListHelp},
    {"report", kReportHelp},     {"dump", kDumpHelp},         {"version", kVersionHelp},
    {"help", kHelpHelp},         {"html", kHtmlHelp},
};

const tCommandInfo* findCommand(const std::string& name) {
    for (const tCommandInfo& info : kCommands)
        if (name == info.name) return &info;
    return nullptr;
}

bool isHelpOption(const std::string& argument) { return argument == "--help" || argument == "-h"; }

// A negative number is an argument, not an option.
bool looksLikeOption(const std::string& argument) {
    return argument.size() > 1 && argument[0] == '-' && !(argument[1] >= '0' && argument[1] <= '9');
}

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
    return prefix + what + " is not a number";
}

bool isPrintableAscii(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

// "" when `name` may be looked up: not empty, printable ASCII.
std::string nameProblem(const std::string& prefix, const char* what, const std::string& name) {
    if (name.empty()) return prefix + what + " is empty";
    if (!isPrintableAscii(name)) return prefix + what + " " + quoteArgument(name) + " holds bytes outside printable ASCII";
    return "";
}

// The options a lookup command may take besides --help.
struct tOptions {
    bool json = false;
    bool hasKind = false;
    std::string kind;
};

// Splits the arguments of a command: --help anywhere asks for help, "--"
// ends the options, `--json` (and `--kind KIND` where `kindAllowed`) are
// taken where `jsonAllowed`, anything else that begins with '-' and is not
// a negative number or "-" is an unknown option.
bool collectPositionals(const std::string& prefix, const std::vector<std::string>& arguments, bool jsonAllowed,
                        bool kindAllowed, std::vector<std::string>& positionals, tOptions& options, bool& help,
                        std::string& error) {
    bool optionsEnded = false;
    help = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && isHelpOption(argument)) {
            help = true;
            return true;
        } else if (!optionsEnded && jsonAllowed && argument == "--json") {
            options.json = true;
        } else if (!optionsEnded && kindAllowed && (argument == "--kind" || argument.rfind("--kind=", 0) == 0)) {
            if (options.hasKind) {
                error = prefix + "--kind given twice";
                return false;
            }
            if (argument == "--kind") {
                if (i + 1 == arguments.size()) {
                    error = prefix + "--kind needs a value";
                    return false;
                }
                options.kind = arguments[++i];
            } else {
                options.kind = argument.substr(7);
            }
            options.hasKind = true;
        } else if (!optionsEnded && looksLikeOption(argument)) {
            error = prefix + "unknown option " + quoteArgument(argument);
            return false;
        } else {
            positionals.push_back(argument);
        }
    }
    return true;
}

bool checkCount(const std::string& prefix, const std::vector<std::string>& positionals, size_t least,
                size_t most, const char* usage, std::string& error) {
    if (positionals.size() < least) {
        error = prefix + "missing argument; usage: " + usage;
        return false;
    }
    if (positionals.size() > most) {
        error = prefix + "unexpected argument " + quoteArgument(positionals[most]) + "; usage: " + usage;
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

tParseResult parseHelp(const std::vector<std::string>& arguments) {
    const std::string prefix = "vexa help: ";
    std::vector<std::string> positionals;
    tOptions options;
    bool help = false;
    std::string error;
    if (!collectPositionals(prefix, arguments, false, false, positionals, options, help, error)) return failure(error);
    if (help) return helpFor("help");
    if (!checkCount(prefix, positionals, 0, 1, "vexa help [COMMAND]", error)) return failure(error);
    if (positionals.empty()) return helpFor("");
    if (findCommand(positionals[0]) == nullptr)
        return failure(prefix + "unknown command " + quoteArgument(positionals[0]));
    return helpFor(positionals[0]);
}

// Index of `word` in `list`, or -1.
int indexIn(const char* const (&list)[5], const std::string& word) {
    for (int i = 0; i < 5; ++i)
        if (word == list[i]) return i;
    return -1;
}

std::string joined(const char* const (&list)[5]) {
    std::string text;
    for (int i = 0; i < 5; ++i) text += std::string(i == 0 ? "" : i == 4 ? " or " : ", ") + list[i];
    return text;
}

const char* whatKeyOf(const tCommand& command) {
    switch (command.kind) {
    case tCommandKind::kEnumValue: return "VALUE";
    case tCommandKind::kProperty: return "ATTRIBUTE";
    case tCommandKind::kAttribute:
    case tCommandKind::kValue: return "NAME";
    default: return "KEY";
    }
}

bool takesNames(const tCommand& command) {
    return command.kind == tCommandKind::kAttribute || command.kind == tCommandKind::kValue;
}

// Adds one key (a number or a name) to the command; "" or a one-line error.
std::string addKey(const std::string& prefix, tCommand& command, const std::string& text) {
    if (takesNames(command)) {
        std::string error = nameProblem(prefix, whatKeyOf(command), text);
        if (!error.empty()) return error;
        if (command.names.empty()) command.name = text;
        command.names.push_back(text);
        return "";
    }
    int32_t key = 0;
    std::string error = numberProblem(prefix, whatKeyOf(command), text, key);
    if (!error.empty()) return error;
    if (command.keys.empty()) {
        if (command.kind == tCommandKind::kEnumValue) {
            command.value = key;
            command.hasValue = true;
        } else {
            command.number = key;
        }
    }
    command.keys.push_back(key);
    return "";
}

// Commands whose arguments are all positional (and the options --json and
// --kind).
tParseResult parsePositional(const std::string& name, const std::vector<std::string>& arguments) {
    const std::string prefix = "vexa " + name + ": ";
    const bool jsonAllowed = name != "dump" && name != "version" && name != "html";
    std::vector<std::string> positionals;
    tOptions options;
    bool help = false;
    std::string error;
    if (!collectPositionals(prefix, arguments, jsonAllowed, name == "search", positionals, options, help, error))
        return failure(error);
    if (help) return helpFor(name);

    tCommand command;
    command.json = options.json;
    if (name == "dump" || name == "version") {
        if (!checkCount(prefix, positionals, 0, 0, name == "dump" ? "vexa dump" : "vexa version", error))
            return failure(error);
        command.kind = name == "dump" ? tCommandKind::kDump : tCommandKind::kVersion;
        return success(command);
    }
    if (name == "html") {
        if (!checkCount(prefix, positionals, 0, 1, "vexa html [FILE]", error)) return failure(error);
        if (!positionals.empty() && positionals[0].empty()) return failure(prefix + "FILE is empty");
        if (!positionals.empty()) command.name = positionals[0];
        command.kind = tCommandKind::kHtml;
        return success(command);
    }
    if (name == "search") {
        if (!checkCount(prefix, positionals, 1, 1, "vexa search [--kind KIND] WORD", error)) return failure(error);
        error = nameProblem(prefix, "WORD", positionals[0]);
        if (!error.empty()) return failure(error);
        if (options.hasKind && indexIn(kSearchKinds, options.kind) < 0)
            return failure(prefix + "unknown kind " + quoteArgument(options.kind) + "; kinds are " +
                           joined(kSearchKinds));
        command.kind = tCommandKind::kSearch;
        command.name = positionals[0];
        command.textKind = options.kind;
        return success(command);
    }
    if (name == "list") {
        if (!checkCount(prefix, positionals, 1, 1, "vexa list KIND", error)) return failure(error);
        if (indexIn(kListKinds, positionals[0]) < 0)
            return failure(prefix + "unknown kind " + quoteArgument(positionals[0]) + "; kinds are " +
                           joined(kListKinds));
        command.kind = tCommandKind::kList;
        command.textKind = positionals[0];
        return success(command);
    }
    if (name == "describe") {
        if (!checkCount(prefix, positionals, 1, 2, "vexa describe ATTRIBUTE [VALUE]", error)) return failure(error);
        command.kind = tCommandKind::kDescribe;
        error = numberProblem(prefix, "ATTRIBUTE", positionals[0], command.number);
        if (!error.empty()) return failure(error);
        if (positionals.size() == 2) {
            error = numberProblem(prefix, "VALUE", positionals[1], command.value);
            if (!error.empty()) return failure(error);
            command.hasValue = true;
        }
        return success(command);
    }

    // Commands of one or more keys, or "-" alone for the lines of standard
    // input; enum takes its attribute first.
    const char* usage = nullptr;
    size_t first = 0;
    if (name == "enum") {
        usage = "vexa enum ATTRIBUTE [VALUE...]";
        if (!checkCount(prefix, positionals, 1, SIZE_MAX, usage, error)) return failure(error);
        error = numberProblem(prefix, "ATTRIBUTE", positionals[0], command.number);
        if (!error.empty()) return failure(error);
        command.kind = tCommandKind::kEnumList;
        if (positionals.size() == 1) return success(command);
        command.kind = tCommandKind::kEnumValue;
        first = 1;
    } else if (name == "value") {
        usage = "vexa value NAME...";
        command.kind = tCommandKind::kValue;
    } else if (name == "attribute") {
        usage = "vexa attribute NAME...";
        command.kind = tCommandKind::kAttribute;
    } else if (name == "property") {
        usage = "vexa property ATTRIBUTE...";
        command.kind = tCommandKind::kProperty;
    } else if (name == "label") {
        usage = "vexa label KEY...";
        command.kind = tCommandKind::kLabel;
    } else {
        usage = "vexa fragment KEY...";
        command.kind = tCommandKind::kFragment;
    }
    if (!checkCount(prefix, positionals, first + 1, SIZE_MAX, usage, error)) return failure(error);
    for (size_t i = first; i < positionals.size(); ++i) {
        if (positionals[i] == "-") {
            if (positionals.size() != first + 1)
                return failure(prefix + "'-' reads the keys from standard input and must be the only key");
            command.keysFromInput = true;
            if (command.kind == tCommandKind::kEnumValue) command.hasValue = true;
            return success(command);
        }
        error = addKey(prefix, command, positionals[i]);
        if (!error.empty()) return failure(error);
    }
    return success(command);
}

tParseResult parseReport(const std::vector<std::string>& arguments) {
    const std::string prefix = "vexa report: ";
    tCommand command;
    command.kind = tCommandKind::kReport;
    bool hasStatus = false;

    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (isHelpOption(argument)) return helpFor("report");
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
        const size_t equals = argument.find('=');
        if (equals != std::string::npos) {
            option = argument.substr(0, equals);
            value = argument.substr(equals + 1);
            inlineValue = true;
        }
        if (option != "--status" && option != "--header" && option != "--property" && option != "--label" &&
            option != "--task")
            return failure(prefix + "unknown option " + quoteArgument(option));
        if (!inlineValue) {
            if (i + 1 == arguments.size()) return failure(prefix + option + " needs a value");
            value = arguments[++i];
        }

        if (option == "--status") {
            if (hasStatus) return failure(prefix + "--status given twice");
            std::string error = numberProblem(prefix, "--status CODE", value, command.status);
            if (!error.empty()) return failure(error);
            hasStatus = true;
        } else if (option == "--header") {
            if (command.hasHeader) return failure(prefix + "--header given twice");
            command.hasHeader = true;
            command.header = value;
        } else if (option == "--task") {
            tReportItem item;
            item.kind = tReportItem::tKind::kTask;
            item.text = value;
            command.items.push_back(item);
        } else if (option == "--property") {
            tReportItem item;
            item.kind = tReportItem::tKind::kProperty;
            const size_t split = value.find('=');
            std::string error =
                numberProblem(prefix, "--property ATTRIBUTE", value.substr(0, split), item.key);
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
            if (split == std::string::npos)
                return failure(prefix + "--label " + quoteArgument(value) + " is not KEY=TEXT");
            std::string error = numberProblem(prefix, "--label KEY", value.substr(0, split), item.key);
            if (!error.empty()) return failure(error);
            item.text = value.substr(split + 1);
            command.items.push_back(item);
        }
    }
    if (!hasStatus) return failure(prefix + "--status CODE is required");
    return success(command);
}

}  // namespace

const char* const kSearchKinds[5] = {"fragment", "label", "property", "type", "value"};
const char* const kListKinds[5] = {"fragments", "labels", "properties", "types", "attributes"};

tNumberError parseInt32(const char* text, int32_t& value) {
    if (text == nullptr || *text == '\0') return tNumberError::kEmpty;
    const char* at = text;
    const bool negative = *at == '-';
    if (negative) ++at;
    unsigned base = 10;
    if (at[0] == '0' && (at[1] == 'x' || at[1] == 'X')) {
        base = 16;
        at += 2;
    }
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
        if (!tooLarge) {
            magnitude = magnitude * base + digit;
            if (magnitude > limit) tooLarge = true;
        }
    }
    if (tooLarge) return tNumberError::kOutOfRange;
    value = negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
    return tNumberError::kNone;
}

bool readKeys(tCommand& command, const std::string& input, std::string& error) {
    const std::string name = command.kind == tCommandKind::kEnumValue   ? "enum"
                             : command.kind == tCommandKind::kValue     ? "value"
                             : command.kind == tCommandKind::kAttribute ? "attribute"
                             : command.kind == tCommandKind::kProperty  ? "property"
                             : command.kind == tCommandKind::kLabel     ? "label"
                                                                        : "fragment";
    const std::string prefix = "vexa " + name + ": ";
    const std::string help = "; see 'vexa " + name + " --help'";
    size_t at = 0;
    size_t line = 0;
    while (at < input.size()) {
        size_t end = input.find('\n', at);
        if (end == std::string::npos) end = input.size();
        std::string key = input.substr(at, end - at);
        if (!key.empty() && key.back() == '\r') key.pop_back();
        ++line;
        at = end + 1;
        const std::string problem = addKey(prefix, command, key);
        if (!problem.empty()) {
            error = problem + " (line " + std::to_string(line) + " of standard input)" + help;
            return false;
        }
    }
    if (line == 0) {
        error = prefix + "standard input holds no key" + help;
        return false;
    }
    return true;
}

std::string quoteArgument(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    const size_t kShown = 40;
    std::string quoted = "'";
    for (size_t i = 0; i < text.size() && i < kShown; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c <= 0x7E && c != '\\') {
            quoted += static_cast<char>(c);
        } else {
            quoted += "\\x";
            quoted += kHex[c >> 4];
            quoted += kHex[c & 0xF];
        }
    }
    quoted += "'";
    if (text.size() > kShown) quoted += "... (" + std::to_string(text.size()) + " bytes)";
    return quoted;
}

const char* helpText(const std::string& topic) {
    if (topic.empty()) return kToolHelp;
    const tCommandInfo* info = findCommand(topic);
    return info != nullptr ? info->help : nullptr;
}

tParseResult parse(int argc, const char* const* argv) {
    if (argc < 2 || argv == nullptr) return failure("vexa: missing command; try 'vexa --help'");
    const std::string first = argv[1] != nullptr ? argv[1] : "";
    std::vector<std::string> rest;
    for (int i = 2; i < argc; ++i) rest.push_back(argv[i] != nullptr ? argv[i] : "");

    if (isHelpOption(first)) return parseHelp(rest);
    if (first == "--version" || first == "-V") {
        if (!rest.empty())
            return failure("vexa: unexpected argument " + quoteArgument(rest[0]) + " after " + first +
                           "; try 'vexa --help'");
        tCommand command;
        command.kind = tCommandKind::kVersion;
        command.toolVersion = true;
        return success(command);
    }
    if (looksLikeOption(first)) return failure("vexa: unknown option " + quoteArgument(first) + "; try 'vexa --help'");
    if (findCommand(first) == nullptr)
        return failure("vexa: unknown command " + quoteArgument(first) + "; try 'vexa --help'");
    tParseResult result = first == "help" ? parseHelp(rest) : first == "report" ? parseReport(rest)
                                                                                : parsePositional(first, rest);
    // Every usage error of a command says where its help is.
    if (!result.ok) result.error += "; see 'vexa " + first + " --help'";
    return result;
}

}  // namespace nVexaTool
