/*
 * Answers the commands that look up texts by name, by a word within them, or as a whole list. Each
 * run function gathers its answer in a string before writing it to `out`, and returns the exit
 * status. runValue and runAttribute ask the by-name exports about each name in turn and hand
 * failures to a tMisses, whose finish comes last because it writes the one error line and picks
 * the status. runSearch and runList get their rows from collect and print them with hitsText. The
 * suggestions for an unknown name draw on collect too, by way of distinctTexts and nearestNames.
 */
#include "lookups.h"
#include "commands.h"

#include <zynvexau/enumLookup.h>
#include <zynvexau/textLookup.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace nVexaTool {

namespace {

std::string lowered(const std::string& text) {
    std::string result(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char above 0x7F may be.
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

// Levenshtein distance, one row at a time.
size_t editDistance(const std::string& a, const std::string& b) {
    std::vector<size_t> row(b.size() + 1);
    // Before the first round the row belongs to the empty prefix of `a`: reaching the first j
    // characters of `b` takes j insertions.
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        // `diagonal` keeps the previous round's value of row[j - 1], which the loop has
        // overwritten by the time it is needed.
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            // At this point row[j] is still from the previous round (drop a character of `a`),
            // row[j - 1] is from this one (add a character of `b`), and `diagonal` covers a match
            // or a replacement. A swap of two letters counts as two edits: "tpye" is 2 away from
            // "type".
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// An answer line of `vexa search` and `vexa list`: the kind, the keys and
// the text.
struct tHit {
    // `kind` and `text` are borrowed pointers: `kind` is a literal set by collect, and `text`
    // belongs to the library or is an empty literal. `keys` has one entry, except for a value,
    // where it holds the attribute and then the value.
    const char* kind;
    std::vector<int32_t> keys;
    const char* text;
};

// Every text of one kind, in stored order.
void collect(const std::string& kind, std::vector<tHit>& hits) {
    // Hits are appended and `hits` is never cleared, which lets distinctTexts gather several kinds
    // in one vector. A kind without a branch here adds nothing and reports no error.
    if (kind == "fragment") {
        for (int32_t i = 0; i < GetVexaReportFragmentCount(); ++i) {
            int32_t key = 0;
            const char* text = GetVexaReportFragmentAt(i, &key);
            hits.push_back({"fragment", {key}, text});
        }
    } else if (kind == "label") {
        for (int32_t i = 0; i < GetVexaErrorPropertyLabelCount(); ++i) {
            int32_t key = 0;
            const char* text = GetVexaErrorPropertyLabelAt(i, &key);
            hits.push_back({"label", {key}, text});
        }
    } else if (kind == "property") {
        for (int32_t i = 0; i < GetVexaPropertyNameCount(); ++i) {
            int32_t key = 0;
            const char* text = GetVexaPropertyNameAt(i, &key);
            hits.push_back({"property", {key}, text});
        }
    } else if (kind == "type") {
        for (int32_t i = 0; i < GetVexaEnumTypeCount(); ++i) {
            int32_t attribute = 0;
            const char* text = GetVexaEnumTypeAt(i, &attribute);
            hits.push_back({"type", {attribute}, text});
        }
    } else if (kind == "value") {
        for (int32_t a = 0; a < GetVexaEnumAttributeCount(); ++a) {
            const int32_t attribute = GetVexaEnumAttributeAt(a);
            for (int32_t r = 0; r < GetVexaEnumValueCount(attribute); ++r) {
                int32_t value = 0;
                const char* text = GetVexaEnumValueAt(attribute, r, &value);
                hits.push_back({"value", {attribute, value}, text});
            }
        }
    } else if (kind == "attribute") {
        for (int32_t a = 0; a < GetVexaEnumAttributeCount(); ++a) {
            const int32_t attribute = GetVexaEnumAttributeAt(a);
            const char* property = GetVexaPropertyName(attribute);
            // An attribute without a property name is still listed, with an empty text, because
            // the code that prints and compares hits reads `text` without testing for null.
            hits.push_back({"attribute", {attribute}, property != nullptr ? property : ""});
        }
    }
}

std::string keysJson(const std::vector<int32_t>& keys) {
    std::string json = "[";
    // The keys 12 and 3 give [12, 3], and no keys give [].
    for (size_t i = 0; i < keys.size(); ++i) json += (i == 0 ? "" : ", ") + std::to_string(keys[i]);
    return json + "]";
}

// The hits as lines (with the kind first when `withKind`) or as a JSON
// array of {"kind", "keys", "text"} (without "kind" for a list).
std::string hitsText(const std::vector<tHit>& hits, bool json, bool withKind) {
    std::string text;
    if (json) {
        text = "[";
        for (size_t i = 0; i < hits.size(); ++i) {
            text += i == 0 ? "\n  {" : ",\n  {";
            if (withKind) text += "\"kind\": " + jsonString(hits[i].kind) + ", ";
            text += "\"keys\": " + keysJson(hits[i].keys) + ", \"text\": " + jsonString(hits[i].text) + "}";
        }
        // Without hits the closing bracket follows the opening one directly, giving [] on a single
        // line; otherwise it gets a line of its own.
        return text + (hits.empty() ? "]\n" : "\n]\n");
    }
    for (const tHit& hit : hits) {
        if (withKind) text += std::string(hit.kind) + "\t";
        // Each key is followed by a tab, so the text is the last field: a value Red with keys 12
        // and 3 and its kind shown reads value, 12, 3, Red.
        for (int32_t key : hit.keys) text += std::to_string(key) + "\t";
        text += fieldText(hit.text) + "\n";
    }
    return text;
}

// Every known name of a kind, each once, for suggestions.
std::vector<std::string> distinctTexts(const std::vector<std::string>& kinds) {
    std::vector<std::string> names;
    std::set<std::string> seen;
    std::vector<tHit> hits;
    for (const std::string& kind : kinds) collect(kind, hits);
    // The set only tells whether a text was seen before; the vector keeps the order of first
    // appearance, which nearestNames in turn keeps in its result. Empty texts are no use as a
    // suggestion and are left out.
    for (const tHit& hit : hits)
        if (*hit.text != '\0' && seen.insert(hit.text).second) names.push_back(hit.text);
    return names;
}

// " did you mean 'A' or 'B'?" for a name that matched nothing, or "".
std::string suggestion(const std::string& name, const std::vector<std::string>& kinds) {
    const std::vector<std::string> nearest = nearestNames(name, distinctTexts(kinds), 3);
    std::string text;
    for (size_t i = 0; i < nearest.size(); ++i) {
        const std::string quoted = quoteArgument(nearest[i]);
        // One line of bounded length, however long the names.
        if (text.size() + quoted.size() > 120) break;
        // The last name is joined with "or", those between with commas, so three names read A, B
        // or C.
        text += (i == 0 ? "" : i + 1 == nearest.size() ? " or " : ", ") + quoted;
    }
    // `text` is also empty when the first quoted name alone is over the length limit; the message
    // then simply ends without a suggestion.
    return text.empty() ? "" : "; did you mean " + text + "?";
}

}  // namespace

std::string jsonString(const char* text) {
    static const char kHex[] = "0123456789abcdef";
    std::string json = "\"";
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
    return json + "\"";
}

// Going through c_str() means that a string with a zero byte inside ends at that byte.
std::string jsonString(const std::string& text) { return jsonString(text.c_str()); }

// With these four characters escaped, a field can hold neither a separator nor a line end, so a
// reader may split the output on tabs and line feeds. Doubling the backslash keeps the escapes
// reversible.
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

std::vector<std::string> nearestNames(const std::string& name, const std::vector<std::string>& candidates,
                                      size_t most) {
    // Past this length a name is no slip of the keyboard, and the distances
    // would cost more than they tell.
    const size_t kLongest = 128;
    std::vector<std::string> nearest;
    if (name.empty() || name.size() > kLongest) return nearest;
    const std::string key = lowered(name);
    const size_t allowed = std::max<size_t>(2, name.size() / 3);
    size_t best = allowed + 1;
    for (const std::string& candidate : candidates) {
        // Together with the limit on `name` this bounds one comparison to 128 by 128 steps,
        // whatever texts the library holds.
        if (candidate.size() > kLongest) continue;
        const size_t distance = editDistance(key, lowered(candidate));
        if (distance > best) continue;
        // A strictly nearer candidate throws out those gathered so far, while one at the same
        // distance joins them. With distances 2, 1 and 1 the first is dropped again and the other
        // two stay.
        if (distance < best) {
            best = distance;
            nearest.clear();
        }
        if (nearest.size() < most) nearest.push_back(candidate);
    }
    return nearest;
}

void tMisses::add(const std::string& key, const std::string& message) {
    // This must come before the push, since an empty `_keys` is what marks the first miss. Later
    // messages are dropped, as finish shows a message only when there was a single miss.
    if (_keys.empty()) _first = message;
    _keys.push_back(key);
}

int tMisses::finish(std::FILE* err, size_t keyCount) const {
    if (_keys.empty()) return kExitAnswered;
    std::string line = _first;
    if (_keys.size() > 1) {
        // `keyCount` is the number of keys the command was given, not the number missed, so two
        // misses among five keys read "no answer for 2 of 5 keys".
        line = _prefix + "no answer for " + std::to_string(_keys.size()) + " of " + std::to_string(keyCount) +
               " keys: ";
        for (size_t i = 0; i < _keys.size(); ++i) {
            // The length is tested before a key is added, so the line may run past 150 by the last
            // key it takes. The count in front still tells how many were missed.
            if (line.size() > 150) {
                line += ", ...";
                break;
            }
            line += (i == 0 ? "" : ", ") + _keys[i];
        }
    }
    writeText(err, line + "\n");
    return kExitNoMatch;
}

void writeText(std::FILE* out, const std::string& text) { std::fwrite(text.data(), 1, text.size(), out); }

int runValue(const tCommand& command, std::FILE* out, std::FILE* err) {
    tMisses misses("vexa value: ");
    std::string text = command.json ? "[" : "";
    // Counts answers across all names, so the first object written gets no comma even when the
    // names before it had no match.
    size_t answers = 0;
    for (const std::string& name : command.names) {
        // A first call without buffers only asks for the number of matches; the second fills
        // vectors of exactly that size. One name may belong to several attributes, and each match
        // gives a line or object of its own.
        const int32_t count = GetVexaEnumValuesFromName(name.c_str(), nullptr, nullptr, 0);
        if (count == 0) {
            misses.add(quoteArgument(name), "vexa value: no enumerated value named " + quoteArgument(name) +
                                                 suggestion(name, {"value"}));
            continue;
        }
        std::vector<int32_t> attributes(count), values(count);
        GetVexaEnumValuesFromName(name.c_str(), attributes.data(), values.data(), count);
        for (int32_t i = 0; i < count; ++i) {
            if (command.json)
                text += std::string(answers++ == 0 ? "\n  " : ",\n  ") + "{\"attribute\": " +
                        std::to_string(attributes[i]) + ", \"value\": " + std::to_string(values[i]) +
                        ", \"name\": " + jsonString(name) + "}";
            else
                text += std::to_string(attributes[i]) + "\t" + std::to_string(values[i]) + "\t" + name + "\n";
        }
    }
    // If no name matched, `text` is still the lone opening bracket and nothing goes to `out`; the
    // caller then sees only the error line and the exit status.
    if (command.json && !text.empty() && text != "[") writeText(out, text + "\n]\n");
    if (!command.json) writeText(out, text);
    return misses.finish(err, command.names.size());
}

int runAttribute(const tCommand& command, std::FILE* out, std::FILE* err) {
    tMisses misses("vexa attribute: ");
    std::string text = command.json ? "[" : "";
    size_t answers = 0;
    for (const std::string& name : command.names) {
        std::vector<int32_t> ids;
        // An id of 0 is taken as "no such enum type". The enum type is tried first, so its id
        // stands before those of the properties when a name is both.
        if (const int32_t id = GetVexaAttributeIDFromEnumType(name.c_str())) ids.push_back(id);
        const int32_t count = GetVexaAttributesFromPropertyName(name.c_str(), nullptr, 0);
        if (count > 0) {
            std::vector<int32_t> found(count);
            GetVexaAttributesFromPropertyName(name.c_str(), found.data(), count);
            ids.insert(ids.end(), found.begin(), found.end());
        }
        // It is a miss only when both lookups came back empty, which is why the suggestion draws
        // on type names and property names alike.
        if (ids.empty()) {
            misses.add(quoteArgument(name), "vexa attribute: no enum type or property named " + quoteArgument(name) +
                                                 suggestion(name, {"type", "property"}));
            continue;
        }
        for (int32_t id : ids) {
            if (command.json)
                text += std::string(answers++ == 0 ? "\n  " : ",\n  ") + "{\"name\": " + jsonString(name) +
                        ", \"attribute\": " + std::to_string(id) + "}";
            else
                text += std::to_string(id) + "\n";
        }
    }
    if (command.json && text != "[") writeText(out, text + "\n]\n");
    if (!command.json) writeText(out, text);
    return misses.finish(err, command.names.size());
}

int runSearch(const tCommand& command, std::FILE* out, std::FILE* err) {
    const std::string word = lowered(command.name);
    std::vector<tHit> hits;
    for (const char* kind : kSearchKinds) {
        // An empty textKind means every kind. The hits come in the order of kSearchKinds and,
        // within a kind, in stored order, because each kind is collected and filtered in turn.
        if (!command.textKind.empty() && command.textKind != kind) continue;
        std::vector<tHit> all;
        collect(kind, all);
        for (const tHit& hit : all)
            if (lowered(hit.text).find(word) != std::string::npos) hits.push_back(hit);
    }
    // Here a search without hits is a miss with its own exit status, and nothing is written to
    // `out`, not even an empty JSON array.
    if (hits.empty()) {
        writeText(err, "vexa search: no " + (command.textKind.empty() ? std::string("text") : command.textKind) +
                           " holds " + quoteArgument(command.name) + "\n");
        return kExitNoMatch;
    }
    writeText(out, hitsText(hits, command.json, true));
    return kExitAnswered;
}

int runList(const tCommand& command, std::FILE* out, std::FILE*) {
    // "types" lists what search calls "type", and so on.
    std::string kind = command.textKind;
    // Dropping the last letter turns "labels" into "label"; "properties" is the one plural that
    // this does not fit. The result must be a kind that collect knows, or the list comes out
    // empty.
    kind = kind == "properties" ? "property" : kind.substr(0, kind.size() - 1);
    std::vector<tHit> hits;
    collect(kind, hits);
    writeText(out, hitsText(hits, command.json, false));
    // Unlike a search, a list with no rows still counts as answered.
    return kExitAnswered;
}

}  // namespace nVexaTool
