// What every vexa command writes with: JSON text, tab-separated fields, the
// rows a --json answer is made of, and misses gathered into one line.
#ifndef VEXA_OUTPUT_H
#define VEXA_OUTPUT_H

#include "arguments.h"
#include "exitStatus.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace nVexaTool {

void write(std::FILE* out, const std::string& text);

// Whether a write to standard output has failed because its reader has gone
// (a broken pipe), as the first failed write saw it. (vexa.exe relays the
// answers and tells this itself, windowsLoading.h.)
bool answerReaderGone();

// `text` as a JSON string, quotes included, appended to `json`; bytes above
// ASCII are read as Latin-1 so that the document stays valid UTF-8 whatever
// the texts.
void appendJsonString(std::string& json, const char* text);

// `text` for one field of a tab-separated line: tab, line feed, carriage
// return and backslash written \t, \n, \r and \\.
std::string fieldText(const char* text);

// A JSON document written into a string, separators and line breaks placed
// by the writer: containers nested less than `brokenDepth` deep put each
// member on a line of its own, deeper ones stay on one line.
class tJson {
public:
    tJson(std::string& out, int brokenDepth) : _out(out), _brokenDepth(brokenDepth) {}
    tJson& beginArray() { return open('['); }
    tJson& beginObject() { return open('{'); }
    tJson& endArray() { return close(']'); }
    tJson& endObject() { return close('}'); }
    // The name of the next member of an object.
    tJson& key(const char* name);
    tJson& value(int32_t number);
    tJson& value(const char* text);  // null writes null
    tJson& null();
    // The string to append one whole value to, written by the caller as
    // JSON text, after the separator the writer places.
    std::string& raw() {
        beforeValue();
        return _out;
    }
    // A line feed after the document.
    void end() { _out += '\n'; }

private:
    tJson& open(char bracket);
    tJson& close(char bracket);
    void beforeValue();

    std::string& _out;
    int _brokenDepth;
    // One entry for each open container: whether it has a member yet.
    std::vector<char> _hasMember;
    bool _afterKey = false;
};

// The kinds of row an answer is made of, named as `search --kind` names them.
enum class tRowKind { kFragment, kLabel, kProperty, kType, kValue, kAttribute, kStatus };
inline constexpr tRowKind kRowKinds[] = {tRowKind::kFragment, tRowKind::kLabel, tRowKind::kProperty,
                                         tRowKind::kType,     tRowKind::kValue, tRowKind::kAttribute,
                                         tRowKind::kStatus};
const char* rowKindName(tRowKind kind);

// One row of a --json answer, in the one shape of its kind wherever it comes
// from (a lookup, search or list):
//   fragment, label:  {"kind", "key", "text"}
//   property, type, attribute:  {"kind", "attribute", "text"}
//   value:   {"kind", "attribute", "value", "text"}
//   status:  {"kind", "code", "name", "text"}
// A key with no answer gives its row with null for what was not found: the
// text for a number, the numbers for a name.
struct tRow {
    tRowKind kind = tRowKind::kFragment;
    bool hasKeys = true;
    int32_t key = 0;             // the key, the attribute ID or the status code
    int32_t value = 0;           // kValue
    const char* name = nullptr;  // kStatus: the symbolic name
    const char* text = nullptr;  // null: no answer
};
// A value row: `name` is value `value` of attribute `attribute`.
inline tRow valueRow(int32_t attribute, int32_t value, const char* name) {
    tRow row;
    row.kind = tRowKind::kValue;
    row.key = attribute;
    row.value = value;
    row.text = name;
    return row;
}
void writeRow(tJson& json, const tRow& row);

// The answer of one command: lines of text, or a JSON array of rows ("[]"
// when there is none). Each key keeps its place: a key without answer is an
// empty line, under --with-keys the key alone, where an answer's line starts
// with the key as given and a tab (so an empty name is told from a miss).
// Written to `out` a block at a time, so that a million keys need no answer
// of a hundred megabytes in memory; a command that fails half way has then
// written the answers before the failure.
class tAnswer {
public:
    tAnswer(const tCommand& command, std::FILE* out);
    bool json() const { return _command.json; }
    bool withKeys() const { return _command.withKeys; }
    // A text as a field of a line: exact, or escaped under --with-keys so
    // that each answer stays on one line.
    std::string field(const char* text) const { return withKeys() ? fieldText(text) : std::string(text); }
    // One answer for the key at `keyIndex`: `row` as JSON, as text the line
    // that `line()` makes (only then).
    template <typename tLine>
    void add(const tRow& row, size_t keyIndex, tLine line) {
        if (json()) {
            writeRow(_json, row);
            flushFull();
            return;
        }
        keyField(keyIndex);
        _text += line();
        _text += '\n';
        flushFull();
    }
    // No answer for the key at `keyIndex`.
    void miss(const tRow& row, size_t keyIndex);
    // A line of the text form that has no row in JSON.
    void textLine(const std::string& line) {
        if (!json()) _text += line + "\n";
    }
    // Writes the rest of the answer.
    void finish();

private:
    void keyField(size_t keyIndex);
    void flushFull() {
        if (_text.size() >= kBlock) {
            write(_out, _text);
            _text.clear();
        }
    }
    static constexpr size_t kBlock = 64 * 1024;

    const tCommand& _command;
    std::FILE* _out;
    std::string _text;
    tJson _json;
};

// The misses of a command of keys, reported on one line once every answer
// has been written: for one miss its own message, for more a count and the
// keys. The message of one miss (suggestions and all) is made only then.
class tMisses {
public:
    tMisses(std::string prefix, std::function<std::string(size_t keyIndex)> message)
        : _prefix(std::move(prefix)), _message(std::move(message)) {}
    void add(size_t keyIndex, std::string key) {
        _indexes.push_back(keyIndex);
        _keys.push_back(std::move(key));
    }
    // Finishes `answer`, then writes the line when there were misses;
    // returns the exit status. The line is made first: a failure to make it
    // then leaves nothing written.
    int finish(tAnswer& answer, std::FILE* err, size_t keyCount) const;

private:
    std::string _prefix;
    std::function<std::string(size_t)> _message;
    std::vector<size_t> _indexes;
    std::vector<std::string> _keys;
};

}  // namespace nVexaTool

#endif
