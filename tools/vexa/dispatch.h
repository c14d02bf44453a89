// Runs a parsed vexa command: finds its row, gets the string pack from the
// object broker when the row needs it, and calls the row's handler.
#ifndef VEXA_DISPATCH_H
#define VEXA_DISPATCH_H

#include "arguments.h"
#include "output.h"

#include <cstdio>

#include "bridge/packBridge.h"

namespace nVexaTool {

// What a handler runs with.
struct tContext {
    const tCommand& command;
    std::FILE* out;
    std::FILE* err;
    // The string pack, for a row that needs it; null otherwise.
    const vexaPack* pack;
};

// The handlers, one a row of commands.def, each in the file of what it needs.
#define VEXA_COMMAND(id, name, arguments, summary, shape, key, json, needs) int run##id(tContext& context);
#include "commands.def"

// Writes the answer to `out` and any one-line message to `err`; returns the
// exit status. Reads the keys from standard input first when the command
// says so.
int runCommand(const tCommand& command, std::FILE* out, std::FILE* err);

}  // namespace nVexaTool

#endif
