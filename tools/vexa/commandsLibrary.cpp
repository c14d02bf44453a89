// vexaCommands.dll: the tool's commands, linked with the string pack and its
// hosts as any program links them, for vexa.exe to call once it has loaded
// the DLLs itself (windowsLoading.cpp).
#include "dispatch.h"
#include "exitStatus.h"

#include <new>

extern "C" __declspec(dllexport) int vexaRunCommand(const nVexaTool::tCommand* command, std::FILE* out,
                                                    std::FILE* err) {
    // No exception leaves the DLL: each module carries its own C++ runtime,
    // and vexa.exe's cannot unwind through this one. An allocation of the
    // tool's own that fails ends the command as vexa's main ends it.
    try {
        return nVexaTool::runCommand(*command, out, err);
    } catch (const std::bad_alloc&) {
        std::fputs("vexa: out of memory\n", err);
        return nVexaTool::kExitLibraryFailure;
    }
}
