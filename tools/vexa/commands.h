// Carries out a parsed vexa command against the loaded library.
#ifndef VEXA_COMMANDS_H
#define VEXA_COMMANDS_H

#include "arguments.h"

#include <cstdio>

namespace nVexaTool {

enum {
    kExitAnswered = 0,
    kExitNoMatch = 1,
    kExitUsage = 2,
    kExitLibraryFailure = 3
};

// Writes the answer to `out` and any one-line message to `err`; returns the
// exit status.
int runCommand(const tCommand& command, std::FILE* out, std::FILE* err);

}  // namespace nVexaTool

#endif
