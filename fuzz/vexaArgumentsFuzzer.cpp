// The vexa tool's argument parser on arbitrary argument vectors: the input
// is split at NUL bytes into arguments after the program name. It never
// crashes, and answers either a command or one line of error text.
#include "arguments.h"
#include "fuzzCheck.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words{"vexa"};
    std::string word;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (size > 0) words.push_back(word);
    std::vector<const char*> argv;
    for (const std::string& w : words) argv.push_back(w.c_str());
    argv.push_back(nullptr);

    const nVexaTool::tParseResult result = nVexaTool::parse(static_cast<int>(words.size()), argv.data());
    if (result.ok) {
        FUZZ_CHECK(result.error.empty(), "a command with an error: %s", result.error.c_str());
        const int kind = static_cast<int>(result.command.kind);
        FUZZ_CHECK(
            kind >= 0 && kind < static_cast<int>(sizeof nVexaTool::kCommandRows / sizeof nVexaTool::kCommandRows[0]),
            "command kind %d", kind);
    } else {
        FUZZ_CHECK(!result.error.empty(), "neither a command nor an error");
        FUZZ_CHECK(result.error.find('\n') == std::string::npos && result.error.find('\r') == std::string::npos,
                   "error of more than one line: %s", result.error.c_str());
        FUZZ_CHECK(result.error.find('\0') == std::string::npos, "error with a NUL byte");
        FUZZ_CHECK(result.error.size() < 400, "error line of %zu bytes", result.error.size());
    }

    // Each argument as a number: accepted exactly when it is an optional '-'
    // and decimal digits, or 0x (0X) and hex digits, and then it is the
    // number they spell.
    for (size_t i = 1; i < words.size(); ++i) {
        int32_t value = 0;
        const nVexaTool::tNumberError error = nVexaTool::parseInt32(words[i].c_str(), value);
        const std::string& text = words[i];
        size_t digitsFrom = !text.empty() && text[0] == '-' ? 1 : 0;
        const bool hex = text.size() > digitsFrom + 1 && text[digitsFrom] == '0' &&
                         (text[digitsFrom + 1] == 'x' || text[digitsFrom + 1] == 'X');
        if (hex) digitsFrom += 2;
        bool number = text.size() > digitsFrom;
        for (size_t j = digitsFrom; j < text.size(); ++j)
            number = number &&
                     (hex ? std::isxdigit(static_cast<unsigned char>(text[j])) != 0 : text[j] >= '0' && text[j] <= '9');
        if (error == nVexaTool::tNumberError::kNone) {
            FUZZ_CHECK(number, "'%s' accepted as %d", text.c_str(), static_cast<int>(value));
            FUZZ_CHECK(std::strtoll(text.c_str(), nullptr, hex ? 16 : 10) == value, "'%s' read as %d", text.c_str(),
                       static_cast<int>(value));
        } else {
            FUZZ_CHECK(!number || error == nVexaTool::tNumberError::kOutOfRange, "'%s' refused", text.c_str());
        }
    }
    return 0;
}
