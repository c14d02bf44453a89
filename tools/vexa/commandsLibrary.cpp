// vexaCommands.dll: the tool's commands, linked with the string pack and its
// hosts as any program links them, for vexa.exe to call once it has loaded
// the DLLs itself (windowsLoading.cpp).
#include "dispatch.h"

extern "C" __declspec(dllexport) int vexaRunCommand(const nVexaTool::tCommand* command, std::FILE* out,
                                                    std::FILE* err) {
    return nVexaTool::runCommand(*command, out, err);
}
