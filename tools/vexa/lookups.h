// The lookups of vexa that need only the library's plain exports, and what
// every lookup shares: JSON text, misses of several keys gathered into one
// line, and the names nearest to one that matched nothing.
#ifndef VEXA_LOOKUPS_H
#define VEXA_LOOKUPS_H

#include "arguments.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace nVexaTool {

// `text` as a JSON string, quotes included; bytes above ASCII are read as
// Latin-1 so that the document stays valid UTF-8 whatever the texts.
std::string jsonString(const char* text);
std::string jsonString(const std::string& text);

// `text` for one field of a tab-separated line: tab, line feed, carriage
// return and backslash written \t, \n, \r and \\.
std::string fieldText(const char* text);

// Up to `most` of `candidates` nearest to `name` by edit distance, ignoring
// case, in the candidates' order; none when even the nearest is far.
std::vector<std::string> nearestNames(const std::string& name, const std::vector<std::string>& candidates,
                                      size_t most);

// The misses of a command of several keys, reported on one line once every
// answer has been written.
class tMisses {
public:
    explicit tMisses(std::string prefix) : _prefix(std::move(prefix)) {}
    void add(const std::string& key, const std::string& message);
    bool any() const { return !_keys.empty(); }
    // Writes the line when there were misses; returns the exit status.
    int finish(std::FILE* err, size_t keyCount) const;

private:
    std::string _prefix;
    std::vector<std::string> _keys;
    std::string _first;
};

void writeText(std::FILE* out, const std::string& text);

int runValue(const tCommand& command, std::FILE* out, std::FILE* err);
int runAttribute(const tCommand& command, std::FILE* out, std::FILE* err);
int runSearch(const tCommand& command, std::FILE* out, std::FILE* err);
int runList(const tCommand& command, std::FILE* out, std::FILE* err);

}  // namespace nVexaTool

#endif
