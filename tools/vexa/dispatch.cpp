#include "dispatch.h"

#include <ZYNPLIXU/memory.h>
#include <zynkeshu/tObject.h>

#include <string>

namespace nVexaTool {

namespace {

// A string pack from the object broker (through the bridge), for as long
// as a command runs.
class tStringPack {
public:
    tStringPack() : _pack(vexaPackCreate(&_createStatus)) {}
    ~tStringPack() { vexaPackDestroy(_pack); }
    tStringPack(const tStringPack&) = delete;
    tStringPack& operator=(const tStringPack&) = delete;

    // Null when the broker could not make one.
    const vexaPack* resource() const { return _pack; }
    long createStatus() const { return _createStatus; }

private:
    long _createStatus = 0;
    vexaPack* _pack;
};

using tHandler = int (*)(tContext&);

// Indexed by the numeric value of the command's kind, so the kinds must be numbered in the row
// order of commands.def. The assertion below compares counts and would not notice two rows
// swapped.
constexpr tHandler kHandlers[] = {
#define VEXA_COMMAND(id, name, arguments, summary, shape, key, json, needs) run##id,
#include "commands.def"
};
static_assert(sizeof kHandlers / sizeof kHandlers[0] == sizeof kCommandRows / sizeof kCommandRows[0],
              "one handler a command");

int dispatch(const tCommand& command, std::FILE* out, std::FILE* err) {
    const tCommandRow& row = commandRow(command.kind);
    const bool needsPack =
        row.needs == tNeeds::kStringPack || (row.needs == tNeeds::kStringPackForKeys && command.hasValue);
    tContext context{command, out, err, nullptr};
    if (!needsPack) return kHandlers[static_cast<int>(command.kind)](context);
    tStringPack pack;
    if (pack.resource() == nullptr) {
        // The broker knows no class by that name when the library refused to
        // load (its message came before) or when its load could not get the
        // memory to register the class: a tool cannot tell the two apart.
        const long status = pack.createStatus();
        const char* why = status == nZYNKESH100::kKeshStatusUnknownClass
                              ? ": the library refused to load, or its load ran out of memory"
                          : status == kPlixStatusOutOfMemory ? ": out of memory"
                                                             : "";
        write(err, std::string("vexa: the object broker gave no string pack of class ") + vexaStringPackClassName() +
                       " (status " + std::to_string(status) + ")" + why + "\n");
        return kExitLibraryFailure;
    }
    context.pack = pack.resource();
    return kHandlers[static_cast<int>(command.kind)](context);
}

}  // namespace

int runCommand(const tCommand& command, std::FILE* out, std::FILE* err) {
    if (!command.keysFromInput) return dispatch(command, out, err);
    // "-": every key is read and checked before the first is answered.
    std::string input;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;) input.append(buffer, n);
    if (std::ferror(stdin) != 0) {
        write(err, "vexa: could not read standard input\n");
        return kExitUsage;
    }
    // The caller's command is const, so the keys go into a copy, which outlives the handler that
    // refers to it.
    tCommand withKeys = command;
    std::string error;
    if (!readKeys(withKeys, input, error)) {
        write(err, error + "\n");
        return kExitUsage;
    }
    return dispatch(withKeys, out, err);
}

}  // namespace nVexaTool
