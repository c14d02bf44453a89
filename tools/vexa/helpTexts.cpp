// The help texts of vexa: the tool's, around the command list made from the
// command table, and each command's, after the usage line made from its row.
#include "helpTexts.h"
#include "commandTable.h"

#include <algorithm>
#include <cstring>

namespace nVexaTool {

namespace {

// Ends with the heading "Commands:" because helpText puts the command rows directly behind it.
const char kToolHelpHead[] =
    "Usage: vexa [--json] [--with-keys] [--] COMMAND [ARGUMENTS]\n"
    "\n"
    "Looks up the texts of the zynvexau English string pack.\n"
    "\n"
    "Commands:\n";

// Opens with an empty line that sets it off from the last command row. The exit numbers are typed
// in by hand and have to agree with the kExit constants that the commands return.
const char kToolHelpTail[] =
    "\n"
    "Options: -h, --help; -V, --version; --json (before or after the command)\n"
    "writes JSON; -k, --with-keys starts each answer line with its key; '--'\n"
    "ends the options; short ones may be bundled (-kh). Numbers are signed\n"
    "32-bit: decimal, or 0x and hex digits; '-' alone as the only key reads the\n"
    "keys from standard input, one a line. Each key keeps its place: a key\n"
    "without answer is an empty line, with -k the key alone (no tab).\n"
    "'vexa COMMAND --help' describes one command; 'man vexa' describes them all.\n"
    "\n"
    "Exit status: 0 answered, 1 nothing matches (or some key had no answer),\n"
    "2 usage error, 3 the library could not serve the request, 4 the answer\n"
    "could not be written.\n";

}  // namespace

// This text and the ones below begin with a line feed because helpText puts them behind the usage
// line, which leaves one empty line between. They stand outside the unnamed namespace so that
// other files can name them; a const array is visible there only if an extern declaration comes
// first. In the example 0x1094 is 4096 + 9 * 16 + 4 = 4244.
const char kEnumHelp[] =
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

// The way back from `vexa enum`: the 4244 and 10348 that the example prints are the two numbers
// that command takes.
const char kValueHelp[] =
    "\n"
    "Every attribute and value whose enumerated value name is exactly NAME,\n"
    "one a line: ATTRIBUTE<TAB>VALUE<TAB>NAME. The empty name is a name too:\n"
    "the values whose name is empty.\n"
    "\n"
    "Example:\n"
    "  vexa value AIVoltageUnitsVolts   prints 4244<TAB>10348<TAB>AIVoltageUnitsVolts\n"
    "\n"
    "Exit status 1 when a name matches nothing (the nearest names are offered).\n";

// The two examples reach the same attribute by two kinds of name. The text speaks of one ID for a
// type name but of IDs for a property name, so several lines can answer one NAME.
const char kAttributeHelp[] =
    "\n"
    "The attribute ID of an enum type name, or the attribute IDs whose property\n"
    "name (table 2) is NAME, one a line. Names are compared exactly: case,\n"
    "blanks and the 'Vorda' at the front all count.\n"
    "\n"
    "Examples:\n"
    "  vexa attribute VordaAIVoltageUnits              prints 4244\n"
    "  vexa attribute CZynVordaAIChannel.VoltageUnits  prints 4244\n"
    "\n"
    "Exit status 1 when a name matches nothing (the nearest names are offered;\n"
    "a name with bytes outside printable ASCII matches none); 2 for an empty\n"
    "name.\n";

// The table number here and in the next two texts is typed in; it has to stay the ID that the
// matching run function passes to tableText.
const char kPropertyHelp[] =
    "\n"
    "The property name of each attribute, from table 2 of the string pack.\n"
    "\n"
    "Example:\n"
    "  vexa property 4244    prints CZynVordaAIChannel.VoltageUnits\n"
    "\n"
    "Exit status 1 when the table has no row for an attribute.\n";

// The range 0 to 222 is information for the reader; runLabel does not test it but asks the table,
// so it has to be updated by hand when the table grows.
const char kLabelHelp[] =
    "\n"
    "Error property labels, from table 4 of the string pack (keys 0 to 222).\n"
    "\n"
    "Example:\n"
    "  vexa label 0    prints Channel Name\n"
    "\n"
    "Exit status 1 when the table has no row with a key.\n";

// Each backslash is doubled for the compiler: `\\t` in this source shows as \t, and `\\\\` as two
// backslashes.
const char kFragmentHelp[] =
    "\n"
    "Report fragments, from table 5 of the string pack (keys 0 to 23), each\n"
    "written exactly as stored (blanks, tab and line feed included) and then a\n"
    "line feed; with --with-keys, tab, line feed and backslash as \\t, \\n, \\\\.\n"
    "\n"
    "Example:\n"
    "  vexa fragment 7    prints 'Status Code: ' (with the blank)\n"
    "\n"
    "Exit status 1 when the table has no row with a key.\n";

// The words before the first tab are the ones runDescribe writes, in the order it writes them, so
// a change there belongs here too.
const char kDescribeHelp[] =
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

// The kinds are listed by hand and should match kSearchKinds, from which the HTML page makes its
// own choice of kinds.
const char kSearchHelp[] =
    "\n"
    "Every text of every table that holds WORD, compared ignoring case, one a\n"
    "line: KIND<TAB>KEY...<TAB>TEXT, where the keys are what vexa takes back:\n"
    "  fragment<TAB>KEY<TAB>TEXT         label<TAB>KEY<TAB>TEXT\n"
    "  property<TAB>ATTRIBUTE<TAB>TEXT   type<TAB>ATTRIBUTE<TAB>TEXT\n"
    "  value<TAB>ATTRIBUTE<TAB>VALUE<TAB>TEXT\n"
    "  status<TAB>CODE<TAB>NAME<TAB>TEXT  (with --kind status only: found by\n"
    "                                     its code, name or meaning)\n"
    "A tab, line feed or backslash in a text is written \\t, \\n or \\\\, and WORD\n"
    "is read the same way: 'vexa search \"\\t\"' finds the texts with a tab.\n"
    "--kind KIND keeps one kind: fragment, label, property, type, value or\n"
    "status (or the plural: fragments, labels, ...).\n"
    "\n"
    "Example:\n"
    "  vexa search --kind value voltageunitsv\n"
    "\n"
    "Exit status 1 when nothing matches.\n";

// `properties` and `attributes` overlap but differ: the first follows table 2, the second the
// enumerated attributes, so one without a row in table 2 appears only in the second.
const char kListHelp[] =
    "\n"
    "Every key of one kind with its text, in stored order, tab-separated (a\n"
    "tab, line feed or backslash in a text as \\t, \\n, \\\\). KIND is singular\n"
    "or plural:\n"
    "  types        ATTRIBUTE<TAB>ENUM_TYPE_NAME, by ascending attribute\n"
    "  labels       KEY<TAB>LABEL\n"
    "  fragments    KEY<TAB>FRAGMENT\n"
    "  properties   ATTRIBUTE<TAB>PROPERTY_NAME\n"
    "  attributes   ATTRIBUTE<TAB>PROPERTY_NAME of the attributes with\n"
    "               enumerated values (empty when table 2 has none)\n"
    "  values       ATTRIBUTE<TAB>VALUE<TAB>NAME, every enumerated value\n"
    "  statuses     CODE<TAB>NAME<TAB>MEANING, the status codes of this\n"
    "               library and its hosts\n";

const char kStatusHelp[] =
    "\n"
    "The symbolic name and one-line meaning of each status code that this\n"
    "library or one of its host libraries sets, one a line: NAME<TAB>MEANING.\n"
    "'vexa list statuses' lists them all.\n"
    "\n"
    "Example:\n"
    "  vexa status -50351\n"
    "\n"
    "0 is success. Exit status 1 when no library here defines a code.\n";

// The example follows runReport: 4244=10348 gives a property line and a value line, 6271 has no
// value and gives one line, and the status comes last although it is the first option. The two
// blanks before each line are the indent of this help, not part of the report.
const char kReportHelp[] =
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
    "With --json: {\"report\": TEXT}, or {\"report\": null} when a property,\n"
    "value or label is unknown (exit status 1).\n";

// --json changes nothing because runDump writes JSON without looking at the option.
const char kDumpHelp[] =
    "\n"
    "Every table as one JSON document:\n"
    "  {\"component\": \"zynvexau\", \"version\": TEXT,\n"
    "   \"tables\": {\"2\": [[KEY, TEXT], ...], \"4\": [...], \"5\": [...]},\n"
    "   \"enums\": [{\"attribute\": ID, \"type\": NAME or null,\n"
    "              \"rows\": [[VALUE, NAME], ...]}, ...]}\n"
    "Table rows in stored order, enumerated value tables by ascending attribute.\n"
    "--json is taken and changes nothing.\n";

// The addresses are the ids the page builder writes. `#status--50252` has two hyphens: one parts
// the word from the code, the other is the minus sign.
const char kHtmlHelp[] =
    "\n"
    "Every text as one HTML page, to FILE or (without one, or for '-') to\n"
    "standard output: the attributes with a property name, grouped by its\n"
    "class part, with their IDs, enum type and values; the error property\n"
    "labels, the report fragments, the enum type names and the status codes.\n"
    "The page needs nothing else (no network,\n"
    "no other file): its search answers as 'vexa search' does, and\n"
    "#search=WORD (&kind=KIND) in its address opens it with that search. Each\n"
    "entry has an address of its own:\n"
    "  #attribute-4244   #value-4244-10348   #label-113   #fragment-5\n"
    "  #type-VordaAIVoltageUnits   #status--50252\n"
    "\n"
    "Exit status 4 when the page cannot be written (the line says why).\n";

const char kVersionHelp[] =
    "\n"
    "The version of this library and of the four host libraries it runs beside,\n"
    "one per line: the library's name, a blank, its version. 'vexa --version'\n"
    "(or -V) prints 'vexa (zynvexau) VERSION' first, then the host libraries.\n"
    "With --json: {\"zynvexau\": VERSION, \"zynvornu\": VERSION, ...}.\n";

const char kHelpHelp[] =
    "\n"
    "The help of the tool, or of one command.\n";

// An unknown topic gives an empty string and no message, so the caller has to test for it; a known
// one never does, since its text starts with "Usage: ".
std::string helpText(const std::string& topic) {
    if (topic.empty()) {
        size_t width = 0;
        // Finds the widest left column: name, one blank, arguments. The blank is counted for a row
        // without arguments too, so a four-letter name alone counts as 5, which does no harm to
        // the layout.
        for (const tCommandRow& row : kCommandRows)
            width = std::max(width, std::strlen(row.name) + 1 + std::strlen(row.arguments));
        std::string text = kToolHelpHead;
        for (const tCommandRow& row : kCommandRows) {
            std::string left = std::string(row.name) + (*row.arguments != '\0' ? " " : "") + row.arguments;
            // Pads to the common column plus two blanks: with a width of 20 each left part becomes
            // 22 characters. It cannot cut anything off, as no left part is longer than `width`.
            left.resize(width + 2, ' ');
            text += "  " + left + row.summary + "\n";
        }
        return text + kToolHelpTail;
    }
    const tCommandRow* row = findCommand(topic);
    if (row == nullptr) return "";
    return "Usage: " + usageOf(*row) + "\n" + row->help;
}

}  // namespace nVexaTool
