#include "arguments.h"

#include <cstring>

namespace nVexaTool {

namespace {

const char kToolHelp[] =
    "Usage: vexa COMMAND [ARGUMENTS]\n"
    "\n"
    "Looks up the texts of the zynvexau English string pack.\n"
    "\n"
    "Commands:\n"
    "  enum ATTRIBUTE [VALUE]      name of an enumerated value, or every value of an attribute\n"
    "  attribute ENUM_TYPE_NAME    attribute ID of an enum type name\n"
    "  property ATTRIBUTE          property name of an attribute (table 2)\n"
    "  label KEY                   error property label (table 4)\n"
    "  fragment KEY                report fragment (table 5)\n"
    "  describe ATTRIBUTE [VALUE]  property name, enum type and values of an attribute\n"
    "  report --status CODE ...    an error report put together by the string resource framework\n"
    "  dump                        every table as one JSON document\n"
    "  version                     versions of this library and of its four host libraries\n"
    "  help [COMMAND]              this text, or the help of one command\n"
    "\n"
    "Numbers are signed 32-bit decimals: an optional '-' and digits.\n"
    "'vexa COMMAND --help' describes one command.\n"
    "\n"
    "Exit status: 0 answered, 1 nothing matches, 2 usage error,\n"
    "3 the library could not serve the request.\n";

const char kEnumHelp[] =
    "Usage: vexa enum ATTRIBUTE [VALUE]\n"
    "\n"
    "With VALUE: the name of that enumerated value of the attribute, on one line\n"
    "(an empty line for a value whose name is empty).\n"
    "Without VALUE: every value of the attribute in stored order, one per line,\n"
    "the value and its name separated by a tab.\n"
    "\n"
    "Examples:\n"
    "  vexa enum 4244 10348      prints AIVoltageUnitsVolts\n"
    "  vexa enum 4244            prints 10348<TAB>AIVoltageUnitsVolts\n"
    "                            and 10065<TAB>AIVoltageUnitsFromCustomScale\n"
    "\n"
    "Exit status 1 when the attribute has no enumerated values or no such value.\n";

const char kAttributeHelp[] =
    "Usage: vexa attribute ENUM_TYPE_NAME\n"
    "\n"
    "The attribute ID of an enum type name. Names are compared exactly:\n"
    "case, blanks and the 'Vorda' at the front all count.\n"
    "\n"
    "Example:\n"
    "  vexa attribute VordaAIVoltageUnits    prints 4244\n"
    "\n"
    "Exit status 1 when no enum type has that name; 2 for an empty name or one\n"
    "with bytes outside printable ASCII.\n";

const char kPropertyHelp[] =
    "Usage: vexa property ATTRIBUTE\n"
    "\n"
    "The property name of an attribute, from table 2 of the string pack.\n"
    "\n"
    "Example:\n"
    "  vexa property 4244    prints CZynVordaAIChannel.VoltageUnits\n"
    "\n"
    "Exit status 1 when the table has no row for the attribute.\n";

const char kLabelHelp[] =
    "Usage: vexa label KEY\n"
    "\n"
    "An error property label, from table 4 of the string pack (keys 0 to 222).\n"
    "\n"
    "Example:\n"
    "  vexa label 0    prints Channel Name\n"
    "\n"
    "Exit status 1 when the table has no row with that key.\n";

const char kFragmentHelp[] =
    "Usage: vexa fragment KEY\n"
    "\n"
    "A report fragment, from table 5 of the string pack (keys 0 to 23), written\n"
    "exactly as stored (blanks, tab and line feed included) and then a line feed.\n"
    "\n"
    "Example:\n"
    "  vexa fragment 7    prints 'Status Code: ' (with the blank)\n"
    "\n"
    "Exit status 1 when the table has no row with that key.\n";

const char kDescribeHelp[] =
    "Usage: vexa describe ATTRIBUTE [VALUE]\n"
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
    "  --property ATTRIBUTE[=VALUE]  a 'Property:' line naming the attribute's property,\n"
    "                                and with VALUE a 'Requested Value:' line naming it\n"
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
    "   \"enums\": [{\"attribute\": ID, \"type\": NAME or null, \"rows\": [[VALUE, NAME], ...]}, ...]}\n"
    "Table rows in stored order, enumerated value tables by ascending attribute ID.\n";

const char kVersionHelp[] =
    "Usage: vexa version\n"
    "\n"
    "The version of this library and of the four host libraries it runs beside,\n"
    "one per line: the library's name, a blank, its version.\n";

const char kHelpHelp[] =
    "Usage: vexa help [COMMAND]\n"
    "\n"
    "The help of the tool, or of one command.\n";

struct tCommandInfo {
    const char* name;
    const char* help;
};

const tCommandInfo kCommands[] = {
    {"enum", kEnumHelp},         {"attribute", kAttributeHelp}, {"property", kPropertyHelp},
    {"label", kLabelHelp},       {"fragment", kFragmentHelp},   {"describe", kDescribeHelp},
    {"report", kReportHelp},     {"dump", kDumpHelp},           {"version", kVersionHelp},
    {"help", kHelpHelp},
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

// "vexa enum: ATTRIBUTE '0x10' is not a decimal number", or "" when fine.
std::string numberProblem(const std::string& prefix, const char* what, const std::string& text, int32_t& value) {
    switch (parseInt32(text.c_str(), value)) {
    case tNumberError::kNone:
        // A NUL inside the argument cannot come from argv, but the text
        // checked must be the whole argument all the same.
        if (std::strlen(text.c_str()) == text.size()) return "";
        return prefix + what + " " + quoteArgument(text) + " is not a decimal number";
    case tNumberError::kEmpty:
        return prefix + what + " is empty; expected a decimal number";
    case tNumberError::kNotANumber:
        return prefix + what + " " + quoteArgument(text) + " is not a decimal number";
    case tNumberError::kOutOfRange:
        return prefix + what + " " + quoteArgument(text) + " is outside the signed 32-bit range";
    }
    return prefix + what + " is not a decimal number";
}

bool isPrintableAscii(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

// Splits the arguments of a command without options: --help anywhere asks
// for help, "--" ends the options, anything else that begins with '-' and
// is not a negative number is an unknown option.
bool collectPositionals(const std::string& prefix, const std::vector<std::string>& arguments,
                        std::vector<std::string>& positionals, bool& help, std::string& error) {
    bool optionsEnded = false;
    help = false;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && isHelpOption(argument)) {
            help = true;
            return true;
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
    bool help = false;
    std::string error;
    if (!collectPositionals(prefix, arguments, positionals, help, error)) return failure(error);
    if (help) return helpFor("help");
    if (!checkCount(prefix, positionals, 0, 1, "vexa help [COMMAND]", error)) return failure(error);
    if (positionals.empty()) return helpFor("");
    if (findCommand(positionals[0]) == nullptr)
        return failure(prefix + "unknown command " + quoteArgument(positionals[0]));
    return helpFor(positionals[0]);
}

// Commands whose arguments are all positional.
tParseResult parsePositional(const std::string& name, const std::vector<std::string>& arguments) {
    const std::string prefix = "vexa " + name + ": ";
    std::vector<std::string> positionals;
    bool help = false;
    std::string error;
    if (!collectPositionals(prefix, arguments, positionals, help, error)) return failure(error);
    if (help) return helpFor(name);

    tCommand command;
    if (name == "dump" || name == "version") {
        if (!checkCount(prefix, positionals, 0, 0, name == "dump" ? "vexa dump" : "vexa version", error))
            return failure(error);
        command.kind = name == "dump" ? tCommandKind::kDump : tCommandKind::kVersion;
        return success(command);
    }

    if (name == "attribute") {
        if (!checkCount(prefix, positionals, 1, 1, "vexa attribute ENUM_TYPE_NAME", error)) return failure(error);
        const std::string& typeName = positionals[0];
        if (typeName.empty()) return failure(prefix + "ENUM_TYPE_NAME is empty");
        if (!isPrintableAscii(typeName))
            return failure(prefix + "ENUM_TYPE_NAME " + quoteArgument(typeName) +
                           " holds bytes outside printable ASCII");
        command.kind = tCommandKind::kAttribute;
        command.name = typeName;
        return success(command);
    }

    const char* usage = nullptr;
    const char* what = "ATTRIBUTE";
    size_t most = 1;
    if (name == "enum") {
        usage = "vexa enum ATTRIBUTE [VALUE]";
        most = 2;
        command.kind = tCommandKind::kEnumList;
    } else if (name == "describe") {
        usage = "vexa describe ATTRIBUTE [VALUE]";
        most = 2;
        command.kind = tCommandKind::kDescribe;
    } else if (name == "property") {
        usage = "vexa property ATTRIBUTE";
        command.kind = tCommandKind::kProperty;
    } else if (name == "label") {
        usage = "vexa label KEY";
        what = "KEY";
        command.kind = tCommandKind::kLabel;
    } else {
        usage = "vexa fragment KEY";
        what = "KEY";
        command.kind = tCommandKind::kFragment;
    }
    if (!checkCount(prefix, positionals, 1, most, usage, error)) return failure(error);
    error = numberProblem(prefix, what, positionals[0], command.number);
    if (!error.empty()) return failure(error);
    if (positionals.size() == 2) {
        error = numberProblem(prefix, "VALUE", positionals[1], command.value);
        if (!error.empty()) return failure(error);
        command.hasValue = true;
        if (command.kind == tCommandKind::kEnumList) command.kind = tCommandKind::kEnumValue;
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

tNumberError parseInt32(const char* text, int32_t& value) {
    if (text == nullptr || *text == '\0') return tNumberError::kEmpty;
    const char* at = text;
    const bool negative = *at == '-';
    if (negative) ++at;
    if (*at == '\0') return tNumberError::kNotANumber;
    // Accumulated as a magnitude that stops growing once past the range, so
    // that no length of digits can overflow.
    const uint64_t limit = negative ? 2147483648u : 2147483647u;
    uint64_t magnitude = 0;
    bool tooLarge = false;
    for (; *at != '\0'; ++at) {
        if (*at < '0' || *at > '9') return tNumberError::kNotANumber;
        if (!tooLarge) {
            magnitude = magnitude * 10 + static_cast<uint64_t>(*at - '0');
            if (magnitude > limit) tooLarge = true;
        }
    }
    if (tooLarge) return tNumberError::kOutOfRange;
    value = negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
    return tNumberError::kNone;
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
    if (first == "--version") {
        if (!rest.empty()) return failure("vexa: unexpected argument " + quoteArgument(rest[0]) + " after --version");
        tCommand command;
        command.kind = tCommandKind::kVersion;
        return success(command);
    }
    if (looksLikeOption(first)) return failure("vexa: unknown option " + quoteArgument(first) + "; try 'vexa --help'");
    if (findCommand(first) == nullptr)
        return failure("vexa: unknown command " + quoteArgument(first) + "; try 'vexa --help'");
    if (first == "help") return parseHelp(rest);
    if (first == "report") return parseReport(rest);
    return parsePositional(first, rest);
}

}  // namespace nVexaTool
