// The Linux loader has no entry point that can refuse a library, so the
// shared library's constructor and destructor deliver the process attach
// and detach notifications. A refused attach cannot fail dlopen: it prints
// its message, runs the exit callbacks and leaves the class unregistered, so
// the broker creates no string pack.
#include "source/internal/libraryEntry.h"

namespace {

__attribute__((constructor)) void onLibraryLoad() { nZYNVEXA100::libraryEntryPoint(nZYNVEXA100::kProcessAttach); }

__attribute__((destructor)) void onLibraryUnload() { nZYNVEXA100::libraryEntryPoint(nZYNVEXA100::kProcessDetach); }

}  // namespace
