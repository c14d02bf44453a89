// vexa.exe on Windows: the launcher of the tool, vexaCommands.exe beside it.
// A program linked with the library cannot report a missing DLL or a refused
// load: the loader ends it before main, with a status of its own. So the
// launcher loads the library first, holding back what the library prints
// while it loads; when that fails it says why in one line on standard error
// and exits 3, as the tool does on Linux. Otherwise it passes on whatever
// the load printed and runs the tool with the same command line and standard
// handles, and exits with the tool's status.
#include "exitStatus.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cwchar>

namespace {

const wchar_t kLibrary[] = L"zynvexau.dll";
const wchar_t kTool[] = L"vexaCommands.exe";

// What the library printed while it loaded (its first 16 KiB).
struct tCapture {
    char text[16384];
    int length = 0;
};

// The folder of this program, with its trailing backslash.
bool programFolder(wchar_t* folder, DWORD size) {
    const DWORD length = GetModuleFileNameW(nullptr, folder, size);
    if (length == 0 || length >= size) return false;
    wchar_t* slash = std::wcsrchr(folder, L'\\');
    if (slash == nullptr) return false;
    slash[1] = L'\0';
    return true;
}

// The first DLL below `name` that the loader cannot find, depth first
// through the imports of the DLLs in `folder` (system DLLs are not walked).
bool findMissing(const wchar_t* name, const wchar_t* folder, int depth, wchar_t* missing, size_t size) {
    HMODULE module = LoadLibraryExW(name, nullptr, DONT_RESOLVE_DLL_REFERENCES);
    if (module == nullptr) {
        if (GetLastError() != ERROR_MOD_NOT_FOUND) return false;
        const wchar_t* base = std::wcsrchr(name, L'\\');
        std::swprintf(missing, size, L"%ls", base != nullptr ? base + 1 : name);
        return true;
    }
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    const bool ours = length > 0 && length < MAX_PATH && _wcsnicmp(path, folder, std::wcslen(folder)) == 0;
    bool found = false;
    if (ours && depth < 8) {
        const unsigned char* image = reinterpret_cast<const unsigned char*>(module);
        const IMAGE_DOS_HEADER* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
        const IMAGE_NT_HEADERS* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(image + dos->e_lfanew);
        const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        if (imports.VirtualAddress != 0 && imports.Size != 0) {
            for (const IMAGE_IMPORT_DESCRIPTOR* entry =
                     reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(image + imports.VirtualAddress);
                 !found && entry->Name != 0; ++entry) {
                wchar_t dependency[MAX_PATH];
                const char* narrow = reinterpret_cast<const char*>(image + entry->Name);
                if (MultiByteToWideChar(CP_ACP, 0, narrow, -1, dependency, MAX_PATH) == 0) continue;
                found = findMissing(dependency, folder, depth + 1, missing, size);
            }
        }
    }
    FreeLibrary(module);
    return found;
}

// Loads the library from `path` with standard error sent into `capture`.
HMODULE loadHoldingOutput(const wchar_t* path, tCapture& capture, DWORD& error) {
    int pipe[2];
    const bool holding = _pipe(pipe, sizeof capture.text, _O_BINARY) == 0;
    int saved = -1;
    if (holding) {
        std::fflush(stderr);
        saved = _dup(2);
        _dup2(pipe[1], 2);
        SetStdHandle(STD_ERROR_HANDLE, reinterpret_cast<HANDLE>(_get_osfhandle(2)));
    }
    HMODULE library = LoadLibraryExW(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    error = GetLastError();
    if (holding) {
        std::fflush(stderr);
        // Replacing descriptor 2 closed its handle: the standard error handle
        // is now the restored descriptor's.
        _dup2(saved, 2);
        _close(saved);
        SetStdHandle(STD_ERROR_HANDLE, reinterpret_cast<HANDLE>(_get_osfhandle(2)));
        _close(pipe[1]);
        int got;
        while (capture.length < static_cast<int>(sizeof capture.text) - 1 &&
               (got = _read(pipe[0], capture.text + capture.length,
                            static_cast<unsigned>(sizeof capture.text - 1 - capture.length))) > 0)
            capture.length += got;
        _close(pipe[0]);
    }
    capture.text[capture.length] = '\0';
    return library;
}

// The last non-empty line of `text`, without its line end.
const char* lastLine(char* text, int length) {
    while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r')) text[--length] = '\0';
    char* line = text + length;
    while (line > text && line[-1] != '\n') --line;
    return line;
}

int fail(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::fputs("vexa: ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
    return nVexaTool::kExitLibraryFailure;
}

// Makes a standard handle one that the tool inherits.
HANDLE inherited(DWORD which) {
    HANDLE handle = GetStdHandle(which);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE)
        SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    return handle;
}

}  // namespace

int main() {
    _setmode(_fileno(stderr), _O_BINARY);
    // No message box from the system about a DLL: the tool reports it here.
    SetErrorMode(SEM_FAILCRITICALERRORS);

    wchar_t folder[MAX_PATH], library[MAX_PATH], tool[MAX_PATH];
    if (!programFolder(folder, MAX_PATH)) return fail("cannot tell where vexa.exe is");
    std::swprintf(library, MAX_PATH, L"%ls%ls", folder, kLibrary);
    std::swprintf(tool, MAX_PATH, L"%ls%ls", folder, kTool);

    tCapture capture;
    DWORD error = 0;
    if (loadHoldingOutput(library, capture, error) == nullptr) {
        wchar_t missing[MAX_PATH];
        if (error == ERROR_MOD_NOT_FOUND && findMissing(library, folder, 0, missing, MAX_PATH))
            return fail("cannot load %ls: %ls is missing", kLibrary, missing);
        if (error == ERROR_DLL_INIT_FAILED) {
            const char* cause = lastLine(capture.text, capture.length);
            if (*cause != '\0') return fail("%ls refused to load: %s", kLibrary, cause);
            return fail("%ls refused to load: a DLL it needs failed to start", kLibrary);
        }
        return fail("cannot load %ls: system error %lu", kLibrary, static_cast<unsigned long>(error));
    }
    if (capture.length > 0) std::fwrite(capture.text, 1, static_cast<size_t>(capture.length), stderr);
    std::fflush(stderr);

    STARTUPINFOW startup;
    std::memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inherited(STD_INPUT_HANDLE);
    startup.hStdOutput = inherited(STD_OUTPUT_HANDLE);
    startup.hStdError = inherited(STD_ERROR_HANDLE);
    // The same command line: the tool reads its arguments from it.
    const wchar_t* line = GetCommandLineW();
    static wchar_t commandLine[32768];
    std::swprintf(commandLine, sizeof commandLine / sizeof commandLine[0], L"%ls", line);
    PROCESS_INFORMATION process;
    if (!CreateProcessW(tool, commandLine, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND) return fail("%ls is missing beside vexa.exe", kTool);
        return fail("cannot run %ls: system error %lu", kTool, static_cast<unsigned long>(error));
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = nVexaTool::kExitLibraryFailure;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
