// Whether the process is ending. On Windows, ExitProcess (and a return from
// main) kills every other thread before the DLLs are detached, wherever that
// thread stood: inside a host lock or the heap's, which nobody will release
// then. Teardown that runs while the process ends therefore takes no lock
// and frees nothing: the process takes its memory along. Elsewhere the other
// threads keep running through exit, so teardown goes on as usual.
#ifndef PROCESS_ENDING_H
#define PROCESS_ENDING_H

#if defined(_WIN32)
#include "host/internal/platformRuntime.h"

// True from the moment the loader starts detaching the DLLs of a process
// that ends (ntdll's RtlDllShutdownInProgress, Vista and later).
inline bool processIsEnding() { return RtlDllShutdownInProgress() != 0; }
#else
inline bool processIsEnding() { return false; }
#endif

#endif
