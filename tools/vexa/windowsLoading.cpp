// vexa.exe on Windows runs as one process, and still reports a DLL that is
// missing or refuses to load. A program linked with the DLLs cannot: the
// loader ends it before main, with a status of its own. So vexa.exe links
// none of them. The commands, linked with the string pack and its hosts,
// are in vexaCommands.dll beside it, which vexa.exe loads from its own
// folder; when that fails it loads the DLLs one by one, those that others
// need first, and the first that fails is named in one line with the
// system's text for the cause, exit status 3. Then it calls the commands'
// entry point. The help needs no DLL.
#include "windowsLoading.h"

#include "arguments.h"
#include "dispatch.h"
#include "exitStatus.h"
#include "helpTexts.h"
#include "output.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace nVexaTool {

namespace {

// In load order: each DLL's own imports among them come before it; the
// commands last.
const wchar_t* const kLoadOrder[] = {L"ZYNPLIXU.dll", L"zynvornu.dll",   L"zynkeshu.dll",    L"zynquelmu.dll",
                                     L"zynvexau.dll", L"vexaBridge.dll", L"vexaCommands.dll"};
const char kEntryPoint[] = "vexaRunCommand";
typedef int(tRunCommand)(const tCommand*, std::FILE*, std::FILE*);

std::string utf8(const std::wstring& text) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string result(size > 0 ? static_cast<size_t>(size) : 0u, '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), &result[0], size, nullptr,
                            nullptr);
    return result;
}

std::wstring wide(const char* text, size_t length) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0);
    std::wstring result(size > 0 ? static_cast<size_t>(size) : 0u, L'\0');
    if (size > 0) MultiByteToWideChar(CP_UTF8, 0, text, static_cast<int>(length), &result[0], size);
    return result;
}

// This program's folder with its trailing backslash, however long: the
// buffer grows until the name fits. A long one is given the "\\?\" form,
// in which the system takes it whole instead of cutting it at MAX_PATH.
bool programFolder(std::wstring& folder) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
        if (length == 0) return false;
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const size_t slash = path.find_last_of(L'\\');
    if (slash == std::wstring::npos) return false;
    folder = path.substr(0, slash + 1);
    if (folder.size() + 32 >= MAX_PATH && folder.compare(0, 4, L"\\\\?\\") != 0) {
        if (folder.compare(0, 2, L"\\\\") == 0)
            folder = L"\\\\?\\UNC\\" + folder.substr(2);
        else
            folder = L"\\\\?\\" + folder;
    }
    return true;
}

// The system's text for an error, on one line, or its number when the
// system has none. The DLL's name fills the texts that name a file.
std::string causeOf(DWORD error, const wchar_t* name) {
    wchar_t* text = nullptr;
    const DWORD_PTR arguments[] = {reinterpret_cast<DWORD_PTR>(name)};
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_ARGUMENT_ARRAY | FORMAT_MESSAGE_MAX_WIDTH_MASK,
                                        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0,
                                        reinterpret_cast<va_list*>(const_cast<DWORD_PTR*>(arguments)));
    std::wstring message = length > 0 && text != nullptr ? std::wstring(text, length) : std::wstring();
    if (text != nullptr) LocalFree(text);
    while (!message.empty() && (message.back() == L' ' || message.back() == L'\r' || message.back() == L'\n'))
        message.pop_back();
    if (message.empty()) return "system error " + std::to_string(error);
    return utf8(message);
}

// The last non-empty line of what a DLL printed.
std::string lastLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    const size_t start = text.find_last_of('\n');
    return start == std::string::npos ? text : text.substr(start + 1);
}

// Loads `path` with standard error sent into `printed`: a DLL that refuses
// to load says why there.
HMODULE loadHoldingOutput(const std::wstring& path, std::string& printed, DWORD& error) {
    char buffer[16384];
    int pipe[2];
    const bool holding = _pipe(pipe, sizeof buffer, _O_BINARY) == 0;
    int saved = -1;
    if (holding) {
        std::fflush(stderr);
        saved = _dup(2);
        _dup2(pipe[1], 2);
        SetStdHandle(STD_ERROR_HANDLE, reinterpret_cast<HANDLE>(_get_osfhandle(2)));
    }
    HMODULE module = LoadLibraryExW(path.c_str(), nullptr, 0);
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
        while ((got = _read(pipe[0], buffer, sizeof buffer)) > 0) printed.append(buffer, static_cast<size_t>(got));
        _close(pipe[0]);
    }
    return module;
}

void fail(const std::string& message) {
    std::fputs(("vexa: " + message + "\n").c_str(), stderr);
    std::fflush(stderr);
}

// Loads `name` from vexa.exe's folder; passes on what it printed. After a
// failure says which DLL failed and why, and gives null.
HMODULE load(const std::wstring& folder, const wchar_t* name) {
    std::string printed;
    DWORD error = 0;
    HMODULE module = loadHoldingOutput(folder + name, printed, error);
    if (module == nullptr) {
        const std::string cause = lastLine(printed);
        if (error == ERROR_DLL_INIT_FAILED && !cause.empty())
            fail(utf8(name) + " refused to load: " + cause);
        else
            fail("cannot load " + utf8(name) + ": " + causeOf(error, name));
        return nullptr;
    }
    if (!printed.empty()) std::fwrite(printed.data(), 1, printed.size(), stderr);
    return module;
}

// The commands' entry point, once every DLL has loaded; null when one has
// not, after saying which and why. vexaCommands.dll is loaded first, the
// others through its imports, from the default folders alone. Only when that
// fails are they loaded one by one, to find the one to name.
tRunCommand* loadCommands() {
    std::wstring folder;
    if (!programFolder(folder)) {
        fail("cannot tell where vexa.exe is");
        return nullptr;
    }
    const wchar_t* const commands = kLoadOrder[sizeof kLoadOrder / sizeof kLoadOrder[0] - 1];
    std::string printed;
    DWORD error = 0;
    HMODULE module = loadHoldingOutput(folder + commands, printed, error);
    if (module != nullptr) {
        if (!printed.empty()) std::fwrite(printed.data(), 1, printed.size(), stderr);
    } else {
        for (const wchar_t* name : kLoadOrder)
            if ((module = load(folder, name)) == nullptr) return nullptr;
    }
    tRunCommand* run = reinterpret_cast<tRunCommand*>(reinterpret_cast<void*>(GetProcAddress(module, kEntryPoint)));
    if (run == nullptr) fail("cannot load vexaCommands.dll: " + causeOf(GetLastError(), commands));
    return run;
}

// Whether an error is a pipe's with no reader: Windows gives the first two,
// wine the third.
bool readerGoneError(DWORD error) {
    return error == ERROR_BROKEN_PIPE || error == ERROR_NO_DATA || error == ERROR_PIPE_NOT_CONNECTED;
}

// The length of `text` less an unfinished UTF-8 sequence at its end.
size_t wholeSequences(const std::string& text) {
    size_t start = text.size();
    for (int back = 0; back < 4 && start > 0; ++back) {
        const unsigned char unit = static_cast<unsigned char>(text[start - 1]);
        if ((unit & 0xC0) != 0x80) {
            const size_t length = unit < 0x80 ? 1 : unit >= 0xF0 ? 4 : unit >= 0xE0 ? 3 : unit >= 0xC0 ? 2 : 1;
            return text.size() - (start - 1) >= length ? text.size() : start - 1;
        }
        --start;
    }
    return text.size();
}

// The commands write into a pipe; this copies it to standard output. So a
// reader that goes away is seen where the write fails, and a console is
// given the text as UTF-16, which every console shows whatever its code
// page. Once writing has failed the rest is read and dropped, so that the
// commands never wait on a full pipe.
struct tRelay {
    HANDLE from = nullptr;
    HANDLE to = nullptr;
    bool console = false;
    bool readerGone = false;
    bool failed = false;

    bool write(const char* text, size_t length) {
        while (length > 0) {
            DWORD written = 0;
            if (!WriteFile(to, text, static_cast<DWORD>(length), &written, nullptr) || written == 0) {
                readerGone = readerGoneError(GetLastError());
                failed = !readerGone;
                return false;
            }
            text += written;
            length -= written;
        }
        return true;
    }

    bool writeConsole(const std::string& text) {
        const std::wstring units = wide(text.data(), text.size());
        for (size_t at = 0; at < units.size();) {
            DWORD written = 0;
            const DWORD chunk = static_cast<DWORD>(units.size() - at < 8192 ? units.size() - at : 8192);
            if (!WriteConsoleW(to, units.data() + at, chunk, &written, nullptr) || written == 0) {
                failed = true;
                return false;
            }
            at += written;
        }
        return true;
    }

    void run() {
        char buffer[16384];
        std::string pending;
        DWORD got = 0;
        while (ReadFile(from, buffer, sizeof buffer, &got, nullptr) && got > 0) {
            if (readerGone || failed) continue;
            if (!console) {
                write(buffer, got);
                continue;
            }
            pending.append(buffer, got);
            const size_t whole = wholeSequences(pending);
            if (writeConsole(pending.substr(0, whole))) pending.erase(0, whole);
        }
        if (console && !pending.empty() && !readerGone && !failed) writeConsole(pending);
    }

    static DWORD WINAPI start(void* relay) {
        static_cast<tRelay*>(relay)->run();
        return 0;
    }
};

}  // namespace

// vexa.exe's own: main asks it after a failed write of the help.
bool readerGone() { return readerGoneError(GetLastError()) || errno == EPIPE; }

void prepareWindowsProcess() {
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32 | LOAD_LIBRARY_SEARCH_APPLICATION_DIR);
    SetErrorMode(SEM_FAILCRITICALERRORS);
    // Texts leave byte for byte, as on Linux: no CR before each LF.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

void rewriteHelpRequest(std::vector<const char*>& words) {
    static const char kHelp[] = "help";
    const char* topic = nullptr;
    bool asked = false;
    for (size_t i = 1; i < words.size(); ++i) {
        if (std::strcmp(words[i], "/?") == 0 || std::strcmp(words[i], "-?") == 0)
            asked = true;
        else if (topic == nullptr)
            topic = words[i];
    }
    if (!asked) return;
    const char* program = words.empty() ? "vexa" : words[0];
    words.assign({program, kHelp});
    if (topic != nullptr && std::strcmp(topic, kHelp) != 0) words.push_back(topic);
}

// vexa.exe's runCommand: the help here, every other command in
// vexaCommands.dll.
int runCommand(const tCommand& command, std::FILE* out, std::FILE* err) {
    if (command.kind == tCommandKind::kHelp) {
        // As the commands' own help does.
        const std::string help = helpText(command.topic);
        if (help.empty()) {
            std::fputs(("vexa: unknown command " + quoteArgument(command.topic) + "\n").c_str(), err);
            return kExitUsage;
        }
        std::fwrite(help.data(), 1, help.size(), out);
        return kExitAnswered;
    }
    tRunCommand* run = loadCommands();
    if (run == nullptr) return kExitLibraryFailure;
    std::fflush(out);
    tRelay relay;
    relay.to = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(out)));
    DWORD mode = 0;
    relay.console = GetConsoleMode(relay.to, &mode) != 0;
    HANDLE pipeEnd = nullptr;
    HANDLE thread = nullptr;
    std::FILE* piped = nullptr;
    if (relay.to != INVALID_HANDLE_VALUE && CreatePipe(&relay.from, &pipeEnd, nullptr, 65536)) {
        const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(pipeEnd), _O_BINARY);
        piped = descriptor >= 0 ? _fdopen(descriptor, "wb") : nullptr;
        if (piped != nullptr) thread = CreateThread(nullptr, 0, tRelay::start, &relay, 0, nullptr);
    }
    if (thread == nullptr) {
        // No relay: the commands write to standard output themselves.
        if (piped != nullptr) std::fclose(piped);
        if (relay.from != nullptr) CloseHandle(relay.from);
        return run(&command, out, err);
    }
    int status = run(&command, piped, err);
    const bool written = std::fflush(piped) == 0 && std::ferror(piped) == 0;
    std::fclose(piped);  // the relay sees the end
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    CloseHandle(relay.from);
    // A reader that went away is no error to report: the status of an
    // answer not written, quietly, as on Linux where the signal is ignored.
    if (relay.readerGone) return kExitWriteFailure;
    if (relay.failed || !written) {
        std::fputs("vexa: could not write the answer\n", err);
        return kExitWriteFailure;
    }
    return status;
}

}  // namespace nVexaTool
