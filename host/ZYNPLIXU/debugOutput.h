// Debug output and the process halt.
#ifndef ZYNPLIXU_DEBUGOUTPUT_H
#define ZYNPLIXU_DEBUGOUTPUT_H

#include <ZYNPLIXU/zynExport.h>

// printf-style debug text: standard error, and the debugger channel on Windows.
ZYNPLIXU_API void ssprintf(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// Stops the process at once.
[[noreturn]] ZYNPLIXU_API void _ssHalt();

#endif
