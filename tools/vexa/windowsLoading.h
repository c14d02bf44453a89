// vexa.exe's own part on Windows: the safe DLL search, the help that needs no
// library, and the commands reached in vexaCommands.dll (windowsLoading.cpp).
#ifndef VEXA_WINDOWS_LOADING_H
#define VEXA_WINDOWS_LOADING_H

#include <vector>

namespace nVexaTool {

// First thing in main: DLLs come from the system folder and vexa.exe's own
// folder only, never from the current directory or PATH; standard output
// and error pass bytes unchanged; no message box about a DLL.
void prepareWindowsProcess();

// "/?" or "-?" anywhere on the command line asks for the help of the command
// that it stands beside (the tool's help with none): `words` becomes the
// `help` command.
void rewriteHelpRequest(std::vector<const char*>& words);

// After a failed write of vexa.exe's own (the help): whether the reader has
// gone (a pipe closed), which ends the tool without a message.
bool readerGone();

}  // namespace nVexaTool

#endif
