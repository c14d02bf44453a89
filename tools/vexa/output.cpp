#include "output.h"

namespace nVexaTool {

void write(std::FILE* out, const std::string& text) { std::fwrite(text.data(), 1, text.size(), out); }

void appendJsonString(std::string& json, const char* text) {
    static const char kHex[] = "0123456789abcdef";
    json += '"';
    for (const unsigned char* at = reinterpret_cast<const unsigned char*>(text); *at != 0; ++at) {
        const unsigned char c = *at;
        switch (c) {
        case '"': json += "\\\""; break;
        case '\\': json += "\\\\"; break;
        case '\b': json += "\\b"; break;
        case '\f': json += "\\f"; break;
        case '\n': json += "\\n"; break;
        case '\r': json += "\\r"; break;
        case '\t': json += "\\t"; break;
        default:
            if (c < 0x20 || c >= 0x7F) {
                json += "\\u00";
                json += kHex[c >> 4];
                json += kHex[c & 0xF];
            } else {
                json += static_cast<char>(c);
            }
        }
    }
    json += '"';
}

std::string fieldText(const char* text) {
    std::string field;
    for (; *text != '\0'; ++text) {
        switch (*text) {
        case '\t': field += "\\t"; break;
        case '\n': field += "\\n"; break;
        case '\r': field += "\\r"; break;
        case '\\': field += "\\\\"; break;
        default: field += *text;
        }
    }
    return field;
}

void tJson::beforeValue() {
    if (_afterKey) {
        _afterKey = false;
        return;
    }
    if (_hasMember.empty()) return;
    if (_hasMember.back()) _out += ',';
    _hasMember.back() = true;
    const int depth = static_cast<int>(_hasMember.size());
    if (depth <= _brokenDepth) {
        _out += '\n';
        _out.append(2 * static_cast<size_t>(depth), ' ');
    } else if (_out.back() == ',') {
        _out += ' ';
    }
}

tJson& tJson::open(char bracket) {
    beforeValue();
    _out += bracket;
    _hasMember.push_back(false);
    return *this;
}

tJson& tJson::close(char bracket) {
    const bool hadMember = _hasMember.back();
    _hasMember.pop_back();
    const int depth = static_cast<int>(_hasMember.size());
    if (hadMember && depth < _brokenDepth) {
        _out += '\n';
        _out.append(2 * static_cast<size_t>(depth), ' ');
    }
    _out += bracket;
    return *this;
}

tJson& tJson::key(const char* name) {
    beforeValue();
    appendJsonString(_out, name);
    _out += ": ";
    _afterKey = true;
    return *this;
}

tJson& tJson::value(int32_t number) {
    beforeValue();
    _out += std::to_string(number);
    return *this;
}

tJson& tJson::value(const char* text) {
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
    case tRowKind::kFragment: return "fragment";
    case tRowKind::kLabel: return "label";
    case tRowKind::kProperty: return "property";
    case tRowKind::kType: return "type";
    case tRowKind::kValue: return "value";
    case tRowKind::kAttribute: return "attribute";
    case tRowKind::kStatus: return "status";
    }
    return "";
}

void writeRow(tJson& json, const tRow& row) {
    json.beginObject().key("kind").value(rowKindName(row.kind));
    const char* keyName = row.kind == tRowKind::kFragment || row.kind == tRowKind::kLabel ? "key"
                          : row.kind == tRowKind::kStatus                                 ? "code"
                                                                                          : "attribute";
    json.key(keyName);
    if (row.hasKeys)
        json.value(row.key);
    else
        json.null();
    if (row.kind == tRowKind::kValue) {
        json.key("value");
        if (row.hasKeys)
            json.value(row.value);
        else
            json.null();
    }
    if (row.kind == tRowKind::kStatus) json.key("name").value(row.name);
    json.key("text").value(row.text).endObject();
}

tAnswer::tAnswer(const tCommand& command) : _command(command), _json(_text, 1) {
    if (json()) _json.beginArray();
}

void tAnswer::keyField(size_t keyIndex) {
    if (!withKeys() || keyIndex >= _command.keyTexts.size()) return;
    _text += fieldText(_command.keyTexts[keyIndex].c_str());
    _text += '\t';
}

void tAnswer::add(const tRow& row, const std::string& line, size_t keyIndex) {
    if (json()) {
        writeRow(_json, row);
        return;
    }
    keyField(keyIndex);
    _text += line;
    _text += '\n';
}

void tAnswer::miss(const tRow& row, size_t keyIndex) {
    if (json()) {
        writeRow(_json, row);
        return;
    }
    if (!withKeys()) return;
    keyField(keyIndex);
    _text += '\n';
}

void tAnswer::finish(std::FILE* out) {
    if (json()) {
        _json.endArray();
        _json.end();
    }
    write(out, _text);
}

int tMisses::finish(std::FILE* err, size_t keyCount) const {
    if (_keys.empty()) return kExitAnswered;
    std::string line;
    if (_keys.size() == 1) {
        line = _message(_indexes.front());
    } else {
        line = _prefix + "no answer for " + std::to_string(_keys.size()) + " of " + std::to_string(keyCount) +
               " keys: ";
        for (size_t i = 0; i < _keys.size(); ++i) {
            if (line.size() > 150) {
                line += ", ...";
                break;
            }
            line += (i == 0 ? "" : ", ") + _keys[i];
        }
    }
    write(err, line + "\n");
    return kExitNoMatch;
}

}  // namespace nVexaTool
