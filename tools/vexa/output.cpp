/*
 * Builds a command's answer in memory, as plain lines or as JSON, and writes it to a stdio stream.
 * tAnswer gathers its output in one string that its tJson also appends to, and finish closes the
 * JSON array before the string is written. tJson places commas and line breaks from a stack with
 * one flag per open container, so calls must nest properly. tMisses ends a command by finishing
 * the answer, then reporting the keys that had none. Failed writes to standard output are kept in
 * two file-level flags, which answerReaderGone reads.
 */
#include "output.h"

#include <cerrno>
#include <charconv>

namespace nVexaTool {

namespace {

// Set by the first write that fails for want of a reader; read by main once
// the answer is flushed (a later call may have changed errno by then).
bool gReaderGone = false;
// Once set, later failures are ignored, so gReaderGone keeps the cause of the first one.
bool gWriteFailed = false;

// Reads errno, so it has to run straight after the failing call, before anything else can change
// it.
void noteWriteFailure() {
    if (gWriteFailed) return;
    gWriteFailed = true;
    gReaderGone = errno == EPIPE;
}

}  // namespace

// A short write is noted only for stdout; one to any other stream leaves the flags alone.
void write(std::FILE* out, const std::string& text) {
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size() && out == stdout) noteWriteFailure();
}

// With no failure noted yet, the failing call is taken to be the caller's own flush, whose errno
// is read here. Call it only after such a failure: otherwise a leftover errno would be kept as the
// cause.
bool answerReaderGone() {
    if (!gWriteFailed) noteWriteFailure();
    return gReaderGone;
}

namespace {

// The bytes a JSON string holds as they are: printable ASCII but '"' and '\\'.
struct tPlainBytes {
    // Entry 0 stays false, which is what stops the scan in appendJsonString at the end of the
    // text.
    bool plain[256] = {};
    constexpr tPlainBytes() {
        for (int c = 0x20; c < 0x7F; ++c) plain[c] = c != '"' && c != '\\';
    }
};
constexpr tPlainBytes kPlainBytes;

}  // namespace

// `text` must not be null; tJson::value and writeRow test for that first. The loop ends only at
// the terminating zero.
void appendJsonString(std::string& json, const char* text) {
    static const char kHex[] = "0123456789abcdef";
    json += '"';
    for (const unsigned char* at = reinterpret_cast<const unsigned char*>(text);;) {
        // A run of bytes that need no escape is appended whole.
        const unsigned char* run = at;
        while (kPlainBytes.plain[*at]) ++at;
        json.append(reinterpret_cast<const char*>(run), static_cast<size_t>(at - run));
        const unsigned char c = *at++;
        switch (c) {
        case 0:
            json += '"';
            return;
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\b':
            json += "\\b";
            break;
        case '\f':
            json += "\\f";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\r':
            json += "\\r";
            break;
        case '\t':
            json += "\\t";
            break;
        default:
            json += "\\u00";
            json += kHex[c >> 4];
            json += kHex[c & 0xF];
        }
    }
}

std::string fieldText(const char* text) {
    std::string field;
    for (; *text != '\0'; ++text) {
        switch (*text) {
        case '\t':
            field += "\\t";
            break;
        case '\n':
            field += "\\n";
            break;
        case '\r':
            field += "\\r";
            break;
        // Doubling the backslash keeps a real tab (\t) distinct from a backslash followed by the
        // letter t (\\t).
        case '\\':
            field += "\\\\";
            break;
        default:
            field += *text;
        }
    }
    return field;
}

// Writes whatever separates the next value or key from what precedes it. Containers down to
// _brokenDepth put each member on its own line, indented two spaces per level; deeper ones stay on
// one line. With a _brokenDepth of 1, members of the outermost array start on new lines after two
// spaces, while those of an object inside it are joined by ", ".
void tJson::beforeValue() {
    // key() has already placed the separator, so the value right after it gets none.
    if (_afterKey) {
        _afterKey = false;
        return;
    }
    if (_hasMember.empty()) return;
    const bool first = !_hasMember.back();
    _hasMember.back() = true;
    const int depth = static_cast<int>(_hasMember.size());
    if (depth <= _brokenDepth) {
        if (!first) _out += ',';
        _out += '\n';
        _out.append(2 * static_cast<size_t>(depth), ' ');
    } else if (!first) {
        _out += ", ";
    }
}

tJson& tJson::open(char bracket) {
    beforeValue();
    _out += bracket;
    _hasMember.push_back(false);
    return *this;
}

// Needs an open container. The depth is taken after the pop, so `<` here matches the `<=` in
// beforeValue; an empty container closes on the line it was opened on.
tJson& tJson::close(char bracket) {
    const bool hadMember = _hasMember.back() != 0;
    _hasMember.pop_back();
    const int depth = static_cast<int>(_hasMember.size());
    if (hadMember && depth < _brokenDepth) {
        _out += '\n';
        _out.append(2 * static_cast<size_t>(depth), ' ');
    }
    _out += bracket;
    return *this;
}

// Exactly one value or container must follow, since _afterKey suppresses the next separator.
tJson& tJson::key(const char* name) {
    beforeValue();
    // Member names are the tool's own, plain ASCII: written as they are.
    _out += '"';
    _out += name;
    _out += "\": ";
    _afterKey = true;
    return *this;
}

tJson& tJson::value(int32_t number) {
    beforeValue();
    // The longest int32_t, -2147483648, takes 11 characters. to_chars adds no terminating zero, so
    // the end pointer gives the length.
    char digits[12];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, number);
    _out.append(digits, end.ptr);
    return *this;
}

tJson& tJson::value(const char* text) {
    // Returns before beforeValue because null() calls it itself; calling both would write two
    // separators.
    if (text == nullptr) return null();
    beforeValue();
    appendJsonString(_out, text);
    return *this;
}

tJson& tJson::null() {
    beforeValue();
    _out += "null";
    return *this;
}

const char* rowKindName(tRowKind kind) {
    switch (kind) {
    case tRowKind::kFragment:
        return "fragment";
    case tRowKind::kLabel:
        return "label";
    case tRowKind::kProperty:
        return "property";
    case tRowKind::kType:
        return "type";
    case tRowKind::kValue:
        return "value";
    case tRowKind::kAttribute:
        return "attribute";
    case tRowKind::kStatus:
        return "status";
    }
    return "";
}

namespace {

void appendNumber(std::string& out, bool known, int32_t number) {
    if (!known) {
        out += "null";
        return;
    }
    char digits[12];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, number);
    out.append(digits, end.ptr);
}

}  // namespace

// A row is written whole, its member names being the tool's own: a lookup of
// many keys spends most of its time here.
void writeRow(tJson& json, const tRow& row) {
    std::string& out = json.raw();
    out += "{\"kind\": \"";
    out += rowKindName(row.kind);
    // The same field, row.key, goes out under a member name that depends on the kind: key, code or
    // attribute.
    out += row.kind == tRowKind::kFragment || row.kind == tRowKind::kLabel ? "\", \"key\": "
           : row.kind == tRowKind::kStatus                                 ? "\", \"code\": "
                                                                           : "\", \"attribute\": ";
    appendNumber(out, row.hasKeys, row.key);
    if (row.kind == tRowKind::kValue) {
        out += ", \"value\": ";
        appendNumber(out, row.hasKeys, row.value);
    }
    // A status row always carries the name member, as null when there is no name, so its shape
    // stays constant.
    if (row.kind == tRowKind::kStatus) {
        out += ", \"name\": ";
        if (row.name != nullptr)
            appendJsonString(out, row.name);
        else
            out += "null";
    }
    out += ", \"text\": ";
    if (row.text != nullptr)
        appendJsonString(out, row.text);
    else
        out += "null";
    out += '}';
}

tAnswer::tAnswer(const tCommand& command, std::FILE* out) : _command(command), _out(out), _json(_text, 1) {
    if (json()) _json.beginArray();
}

// Adds nothing without --with-keys or for an index past the keys. The key is escaped, so a tab
// inside it cannot pass for the separator.
void tAnswer::keyField(size_t keyIndex) {
    if (!withKeys() || keyIndex >= _command.keyTexts.size()) return;
    _text += fieldText(_command.keyTexts[keyIndex].c_str());
    _text += '\t';
}

// A miss keeps its key's place: an empty line, or under --with-keys the key
// alone, with no tab, where an empty answer has the key and a tab.
void tAnswer::miss(const tRow& row, size_t keyIndex) {
    if (json()) {
        writeRow(_json, row);
    } else {
        if (withKeys() && keyIndex < _command.keyTexts.size()) _text += fieldText(_command.keyTexts[keyIndex].c_str());
        _text += '\n';
    }
    flushFull();
}

void tAnswer::finish() {
    if (json()) {
        _json.endArray();
        _json.end();
    }
    write(_out, _text);
    _text.clear();
}

// Every path finishes the answer. A single miss gets its own full message; several share one line
// with their count, and the status is kExitNoMatch even if other keys were answered.
int tMisses::finish(tAnswer& answer, std::FILE* err, size_t keyCount) const {
    if (_keys.empty()) {
        answer.finish();
        return kExitAnswered;
    }
    std::string line;
    if (_keys.size() == 1) {
        line = _message(_indexes.front());
    } else {
        line =
            _prefix + "no answer for " + std::to_string(_keys.size()) + " of " + std::to_string(keyCount) + " keys: ";
        for (size_t i = 0; i < _keys.size(); ++i) {
            // The length is tested before a key is added, so the line may pass 150 by one whole
            // key: at 150 another still goes in, at 151 the list ends in ", ...". The count in
            // front still covers all misses.
            if (line.size() > 150) {
                line += ", ...";
                break;
            }
            line += (i == 0 ? "" : ", ") + _keys[i];
        }
    }
    line += '\n';
    answer.finish();
    write(err, line);
    return kExitNoMatch;
}

}  // namespace nVexaTool
