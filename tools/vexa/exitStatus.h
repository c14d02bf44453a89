// The exit statuses of vexa, as the man page lists them.
#ifndef VEXA_EXITSTATUS_H
#define VEXA_EXITSTATUS_H

namespace nVexaTool {

enum {
    kExitAnswered = 0,
    kExitNoMatch = 1,         // nothing matches, or some key had no answer
    kExitUsage = 2,           // a usage error
    kExitLibraryFailure = 3,  // the library could not serve the request
    kExitWriteFailure = 4     // the answer could not be written
};

}  // namespace nVexaTool

#endif
