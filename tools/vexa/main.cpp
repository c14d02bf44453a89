// vexa: looks up the texts of the English string pack from the command line.
// On Linux the library is linked like any program links it, and its ELF
// constructor registers the string pack class at load. On Windows the
// commands are reached through the DLLs that vexa.exe loads itself
// (windowsLoading.cpp), so that it can report one that fails to load.
#include "arguments.h"
#include "dispatch.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>

#include "commandLine.h"
#include "windowsLoading.h"
#endif

namespace {

#if defined(_WIN32)
// The arguments as UTF-8, from the wide command line. The narrow argv has
// been through the ANSI code page, whose best-fit mapping turns characters
// such as a fullwidth digit four into "4": a bad argument would then get
// a silent answer for another.
// Split here by the platform's rules (commandLine.h) rather than by
// shell32's CommandLineToArgvW, whose import costs every run a dozen DLLs.
bool wideArguments(std::vector<std::string>& arguments) {
    const wchar_t* line = GetCommandLineW();
    if (line == nullptr) return false;
    for (const std::wstring& wide : nVexaTool::splitCommandLine(line)) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
        std::string utf8(size > 0 ? static_cast<size_t>(size) : 1u, '\0');
        if (size > 0) WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, &utf8[0], size, nullptr, nullptr);
        utf8.resize(std::char_traits<char>::length(utf8.c_str()));
        arguments.push_back(utf8);
    }
    return true;
}
#endif

int runTool(int argc, char** argv) {
    std::vector<const char*> words(argv, argv + argc);
#if defined(_WIN32)
    nVexaTool::prepareWindowsProcess();
    std::vector<std::string> utf8;
    if (wideArguments(utf8)) {
        words.clear();
        for (const std::string& word : utf8) words.push_back(word.c_str());
    }
    nVexaTool::rewriteHelpRequest(words);
#endif
    const nVexaTool::tParseResult parsed = nVexaTool::parse(static_cast<int>(words.size()), words.data());
    if (!parsed.ok) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return nVexaTool::kExitUsage;
    }
    const int status = nVexaTool::runCommand(parsed.command, stdout, stderr);
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        // A reader that has gone (vexa list values | head) wants no more and
        // no message; any other write error is one. (On Windows the relay of
        // windowsLoading.cpp writes the answers and tells a reader gone.)
#if defined(_WIN32)
        const bool readerGone = nVexaTool::readerGone();
#else
        const bool readerGone = nVexaTool::answerReaderGone();
#endif
        if (!readerGone) std::fprintf(stderr, "vexa: could not write the answer\n");
        return nVexaTool::kExitWriteFailure;
    }
    return status;
}

// The tool's own allocations (its strings and lists) that fail end it here,
// with one line and the library-failure status: never by a thrown bad_alloc,
// which needs memory of its own (the runtime's emergency pool may never have
// been had), and with nothing of a half-made answer on standard output
// (_Exit flushes no stream). The library's allocation failures reach the
// tool as statuses instead.
[[noreturn]] void outOfMemory() {
    std::fputs("vexa: out of memory\n", stderr);
    std::_Exit(nVexaTool::kExitLibraryFailure);
}

}  // namespace

int main(int argc, char** argv) {
    std::set_new_handler(outOfMemory);
    // A bad_alloc thrown past the handler (an allocation of another module's
    // runtime) ends the same way.
    try {
        return runTool(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("vexa: out of memory\n", stderr);
        return nVexaTool::kExitLibraryFailure;
    }
}
