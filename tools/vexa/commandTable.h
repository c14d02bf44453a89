// The command table of vexa, made from commands.def: what every command is
// called, what it takes and what it needs. Nothing here touches the library.
#ifndef VEXA_COMMANDTABLE_H
#define VEXA_COMMANDTABLE_H

#include <string>

namespace nVexaTool {

// How the arguments after the command name are read.
enum class tShape {
    kNothing,            // no argument
    kTopic,              // an optional command name
    kKeys,               // one or more numbers, or "-" for standard input
    kNames,              // one or more names, or "-" for standard input
    kAttributeThenKeys,  // an attribute, then none or more numbers (or "-")
    kAttributeAndValue,  // an attribute and an optional value
    kWord,               // one word, and --kind KIND
    kKind,               // one kind of text
    kFile,               // an optional file name, not empty
    kReportOptions       // --status CODE and the report's options
};

// What a handler needs before it runs.
enum class tNeeds {
    kPlainExports,      // only the library's plain exports
    kStringPack,        // the string pack from the object broker
    kStringPackForKeys  // the string pack, when keys follow the first argument
};

enum class tCommandKind {
#define VEXA_COMMAND(id, name, arguments, summary, shape, key, json, needs) k##id,
#include "commands.def"
};

// Each command's help text after its usage line; in helpTexts.cpp.
#define VEXA_COMMAND(id, name, arguments, summary, shape, key, json, needs) extern const char k##id##Help[];
#include "commands.def"

struct tCommandRow {
    tCommandKind kind;
    const char* name;
    const char* arguments;
    const char* summary;
    tShape shape;
    const char* key;
    bool json;
    tNeeds needs;
    const char* help;
};

inline constexpr tCommandRow kCommandRows[] = {
#define VEXA_COMMAND(id, name, arguments, summary, shape, key, json, needs) \
    {tCommandKind::k##id, name, arguments, summary, tShape::shape, key, json, tNeeds::needs, k##id##Help},
#include "commands.def"
};

// The rows are in tCommandKind order, so a kind is its row's index.
inline const tCommandRow& commandRow(tCommandKind kind) { return kCommandRows[static_cast<int>(kind)]; }

// The row of the command called `name`, or null.
const tCommandRow* findCommand(const std::string& name);

// Whether the command's arguments are keys that --with-keys can label.
inline bool takesKeys(const tCommandRow& row) {
    return row.shape == tShape::kKeys || row.shape == tShape::kNames || row.shape == tShape::kAttributeThenKeys;
}

// "vexa enum [--json] [-k] ATTRIBUTE [VALUE...]": the usage line's words.
std::string usageOf(const tCommandRow& row);

}  // namespace nVexaTool

#endif
