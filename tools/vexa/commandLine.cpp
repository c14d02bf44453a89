#include "commandLine.h"

namespace nVexaTool {

namespace {

bool blank(wchar_t c) { return c == L' ' || c == L'\t'; }

}  // namespace

std::vector<std::wstring> splitCommandLine(const wchar_t* line) {
    std::vector<std::wstring> arguments;
    const wchar_t* at = line != nullptr ? line : L"";
    std::wstring program;
    if (*at == L'"') {
        for (++at; *at != L'\0' && *at != L'"'; ++at) program += *at;
        if (*at == L'"') ++at;
    } else {
        for (; *at != L'\0' && !blank(*at); ++at) program += *at;
    }
    arguments.push_back(program);

    while (blank(*at)) ++at;
    if (*at == L'\0') return arguments;
    std::wstring argument;
    size_t backslashes = 0;  // in a row, just before `at`
    bool quoted = false;
    while (*at != L'\0') {
        if (blank(*at) && !quoted) {
            arguments.push_back(argument);
            argument.clear();
            backslashes = 0;
            while (blank(*at)) ++at;
            if (*at == L'\0') return arguments;
            continue;
        }
        if (*at == L'\\') {
            argument += *at++;
            ++backslashes;
            continue;
        }
        if (*at != L'"') {
            argument += *at++;
            backslashes = 0;
            continue;
        }
        // A quote: half the backslashes before it stay.
        argument.resize(argument.size() - backslashes / 2);
        if (backslashes % 2 == 1) {
            argument.back() = L'"';
            ++at;
            backslashes = 0;
            continue;
        }
        backslashes = 0;
        // The quotes in a row: counted from the one that opens a quoted part
        // (or was opened before), each third one literal.
        int count = quoted ? 2 : 1;
        for (++at; *at == L'"'; ++at) {
            if (++count == 3) {
                argument += L'"';
                count = 0;
            }
        }
        quoted = count == 1;
    }
    arguments.push_back(argument);
    return arguments;
}

}  // namespace nVexaTool
