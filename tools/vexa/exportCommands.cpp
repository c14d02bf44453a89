// The vexa commands that need only the library's plain exports (and the
// hosts' version functions, through the bridge): no string pack is made for
// them, so they answer even when the library refused to register its class.
#include "dispatch.h"
#include "helpTexts.h"
#include "nearestNames.h"
#include "statusCodes.h"

#include "listing/listingWalk.h"

#include <zynvexau/enumLookup.h>
#include <zynvexau/textLookup.h>

#include <set>
#include <string>

namespace nVexaTool {

namespace {

// Whether `name` can equal a stored text at all: one that holds a NUL (read
// from standard input) would be looked up cut short at it.
bool searchable(const std::string& name) { return name.find('\0') == std::string::npos; }

// The kind that `name` names (the parser lets through only the names
// rowKindName gives).
tRowKind rowKindOf(const std::string& name) {
    for (tRowKind kind : kRowKinds)
        if (name == rowKindName(kind)) return kind;
    // Reached only if `name` equals none of the names `rowKindName` gives, which the parser rules
    // out. The return is here so that every path yields a kind.
    return tRowKind::kAttribute;
}

// Every row of one kind, in stored order.
void collect(tRowKind kind, std::vector<tRow>& rows) {
    // One row serves the whole walk: `kind` is set once, and `keyed` overwrites `key` and `text`
    // before pushing a copy, so the remaining fields keep what a fresh `tRow` has. Rows are
    // appended and `rows` is never cleared, which lets `distinctTexts` gather several kinds into
    // one vector.
    tRow row;
    row.kind = kind;
    const auto keyed = [&rows, &row](int32_t key, const char* text) {
        row.key = key;
        row.text = text;
        rows.push_back(row);
    };
    using listingWalk::tKeyedList;
    switch (kind) {
    case tRowKind::kFragment:
        listingWalk::forEachKeyed(tKeyedList::kReportFragments, keyed);
        break;
    case tRowKind::kLabel:
        listingWalk::forEachKeyed(tKeyedList::kErrorPropertyLabels, keyed);
        break;
    case tRowKind::kProperty:
        listingWalk::forEachKeyed(tKeyedList::kPropertyNames, keyed);
        break;
    case tRowKind::kType:
        listingWalk::forEachKeyed(tKeyedList::kEnumTypes, keyed);
        break;
    case tRowKind::kValue:
        // An enumerated value needs two numbers, attribute and value, so its rows are made by
        // `valueRow` and not by `keyed`, which fills in `key` alone. The second number of the walk
        // is not used.
        listingWalk::forEachEnumRow([&rows](int32_t attribute, int32_t, int32_t value, const char* name) {
            rows.push_back(valueRow(attribute, value, name));
        });
        break;
    case tRowKind::kAttribute:
        listingWalk::forEachEnumAttribute([&keyed](int32_t attribute) {
            // Not every attribute need have a property name. Null becomes "" because the readers
            // of a row, such as `distinctTexts`, dereference `text` without a check.
            const char* property = GetVexaPropertyName(attribute);
            keyed(attribute, property != nullptr ? property : "");
        });
        break;
    case tRowKind::kStatus:
        // These rows come from the tool's own table of codes, not from a walk of the library's
        // lists.
        for (const tStatusCode& code : kStatusCodes) rows.push_back(statusRow(code));
        break;
    }
}

// The keys and text of a row as text: KEY...<TAB>TEXT.
std::string rowLine(const tRow& row) {
    // The number of columns depends on the kind. A value row with key 3, value 7 and text X gives
    // 3, 7 and X; a status row gives code, name and text; the other kinds give key and text.
    std::string line = std::to_string(row.key) + "\t";
    if (row.kind == tRowKind::kValue) line += std::to_string(row.value) + "\t";
    if (row.kind == tRowKind::kStatus) line += std::string(row.name) + "\t";
    return line + fieldText(row.text);
}

// Whether `row` holds `word` (lowered), any case; a status also by its code
// and name.
bool holds(const tRow& row, const std::string& word) {
    // `word` must already be lowered, since only the row's side is lowered here. An empty word is
    // found at position 0 and so matches every row.
    if (lowered(row.text).find(word) != std::string::npos) return true;
    // The keys of the other kinds are not searched: the word 12 finds a status whose code is 4123,
    // but not a property whose key is 4123.
    if (row.kind != tRowKind::kStatus) return false;
    return std::to_string(row.key).find(word) != std::string::npos || lowered(row.name).find(word) != std::string::npos;
}

// Every distinct non-empty text of the kinds, for suggestions.
std::vector<std::string> distinctTexts(std::initializer_list<tRowKind> kinds) {
    std::vector<tRow> rows;
    for (tRowKind kind : kinds) collect(kind, rows);
    std::vector<std::string> names;
    // The set only tells whether a text was seen before; `names` keeps the order of first
    // appearance, which follows the order of `kinds` and then the stored order. The texts are
    // copied, so the result does not depend on `rows`.
    std::set<std::string> seen;
    for (const tRow& row : rows)
        if (*row.text != '\0' && seen.insert(row.text).second) names.push_back(row.text);
    return names;
}

// "; did you mean 'A' or 'B'?" for a name that matched nothing, or "".
std::string nearestSuggestion(const std::string& name, std::initializer_list<tRowKind> kinds) {
    const std::vector<std::string> nearest = nearestNames(name, distinctTexts(kinds), 3);
    std::string text;
    // The first name gets no separator, the last one " or " and those between a comma, so three
    // names read 'A', 'B' or 'C'. The length is tested before a name is added, so a name is left
    // out whole and never cut. If the first is already over the limit, `text` stays empty and no
    // suggestion is made.
    for (size_t i = 0; i < nearest.size(); ++i) {
        const std::string quoted = quoteArgument(nearest[i]);
        // One line of bounded length, however long the names.
        if (text.size() + quoted.size() > 100) break;
        text += (i == 0 ? "" : i + 1 == nearest.size() ? " or " : ", ") + quoted;
    }
    return text.empty() ? "" : "; did you mean " + text + "?";
}

// Which command finds `name` when search does in one of `kinds`, or "":
// "; a property name holds it: try vexa search --kind property 'X'". Short
// when `brief` (a did-you-mean precedes it), so that the line stays short.
std::string searchSuggestion(const std::string& name, std::initializer_list<tRowKind> kinds, bool brief) {
    const std::string word = lowered(name);
    // Holds each kind at most once, in the order of `kinds`, because the scan of a kind stops at
    // its first row that holds the word.
    std::vector<tRowKind> found;
    for (tRowKind kind : kinds) {
        std::vector<tRow> rows;
        collect(kind, rows);
        for (const tRow& row : rows)
            if (holds(row, word)) {
                found.push_back(kind);
                break;
            }
    }
    if (found.empty()) return "";
    // With one kind found, the suggested command is narrowed to it. With more, the search is left
    // without --kind, which covers them together, and the wording names the first two; the callers
    // here pass no more than two kinds.
    const std::string kind = rowKindName(found.front());
    const std::string command = found.size() > 1 ? "vexa search" : "vexa search --kind " + kind;
    const std::string holders =
        found.size() > 1 ? std::string(rowKindName(found[0])) + " and " + rowKindName(found[1]) + " names hold it"
                         : "a " + kind + " name holds it";
    // A name too long to be shown whole cannot be copied from the message.
    if (brief || name.size() > 40) return "; " + holders + " (" + command + ")";
    return "; " + holders + ": try " + command + " " + quoteArgument(name);
}

}  // namespace

int runValue(tContext& context) {
    const tCommand& command = context.command;
    const std::string prefix = "vexa value: ";
    // Builds the message for the name at index `i`, from the surest hint to the vaguest: an exact
    // match that `vexa attribute` would answer ends it at once, then come names spelled nearly
    // alike, then names that contain this one.
    tMisses misses(prefix, [&](size_t i) {
        const std::string& name = command.names[i];
        std::string line = prefix + "no enumerated value named " + quoteArgument(name);
        if (searchable(name) && (GetVexaAttributeIDFromEnumType(name.c_str()) != 0 ||
                                 GetVexaAttributesFromPropertyName(name.c_str(), nullptr, 0) > 0))
            return line + "; it is an enum type or property name: try vexa attribute " + quoteArgument(name);
        const std::string nearest = nearestSuggestion(name, {tRowKind::kValue});
        return line + nearest + searchSuggestion(name, {tRowKind::kValue}, !nearest.empty());
    });
    tAnswer answer(command, context.out);
    std::vector<int32_t> attributes, values;
    for (size_t k = 0; k < command.names.size(); ++k) {
        const std::string& name = command.names[k];
        // Null arrays and a capacity of 0 ask only for the number of matches. A name that is not
        // searchable counts as 0 and takes the same path as an unknown one.
        const int32_t count = searchable(name) ? GetVexaEnumValuesFromName(name.c_str(), nullptr, nullptr, 0) : 0;
        if (count == 0) {
            tRow row = valueRow(0, 0, name.c_str());
            // The two zeros above are no keys that were found, and the row must not present them
            // as such.
            row.hasKeys = false;
            answer.miss(row, k);
            misses.add(k, quoteArgument(name));
            continue;
        }
        // Both arrays are sized to the count just obtained, which is also the capacity given to
        // the second call. They are kept across names and resized for each.
        attributes.resize(static_cast<size_t>(count));
        values.resize(static_cast<size_t>(count));
        GetVexaEnumValuesFromName(name.c_str(), attributes.data(), values.data(), count);
        // One name can belong to several enumerations, and each match is its own answer under the
        // same index `k`. If X is value 7 of attribute 3 and value 1 of attribute 5, the lines are
        // 3, 7, X and 5, 1, X.
        for (int32_t i = 0; i < count; ++i)
            answer.add(valueRow(attributes[i], values[i], name.c_str()), k,
                       [&] { return std::to_string(attributes[i]) + "\t" + std::to_string(values[i]) + "\t" + name; });
    }
    return misses.finish(answer, context.err, command.names.size());
}

// Looks each name up twice, as an enum type and as a property name, since one name can be both.
// The type's ID, if there is one, is answered before the property's IDs, and the name counts as
// missed only when both lookups give nothing.
int runAttribute(tContext& context) {
    const tCommand& command = context.command;
    const std::string prefix = "vexa attribute: ";
    tMisses misses(prefix, [&](size_t i) {
        const std::string& name = command.names[i];
        std::string line = prefix + "no enum type or property named " + quoteArgument(name);
        if (searchable(name) && GetVexaEnumValuesFromName(name.c_str(), nullptr, nullptr, 0) > 0)
            return line + "; it is an enumerated value name: try vexa value " + quoteArgument(name);
        const std::string nearest = nearestSuggestion(name, {tRowKind::kType, tRowKind::kProperty});
        return line + nearest + searchSuggestion(name, {tRowKind::kProperty, tRowKind::kType}, !nearest.empty());
    });
    tAnswer answer(command, context.out);
    std::vector<int32_t> found;
    for (size_t k = 0; k < command.names.size(); ++k) {
        const std::string& name = command.names[k];
        tRow row;
        row.text = name.c_str();
        bool any = false;
        const bool lookedUp = searchable(name);
        // An ID of 0 means that no enum type has this name, so it is never reported as an answer.
        if (const int32_t id = lookedUp ? GetVexaAttributeIDFromEnumType(name.c_str()) : 0) {
            row.kind = tRowKind::kType;
            row.key = id;
            answer.add(row, k, [&] { return std::to_string(id); });
            any = true;
        }
        const int32_t count = lookedUp ? GetVexaAttributesFromPropertyName(name.c_str(), nullptr, 0) : 0;
        if (count > 0) {
            found.resize(static_cast<size_t>(count));
            GetVexaAttributesFromPropertyName(name.c_str(), found.data(), count);
            row.kind = tRowKind::kProperty;
            // Several attributes can share a property name. Only `key` changes between the
            // answers; `text` points into `command.names`, which outlives the row.
            for (int32_t id : found) {
                row.key = id;
                answer.add(row, k, [&] { return std::to_string(id); });
            }
            any = true;
        }
        if (!any) {
            // The name matched neither kind, but the row still needs one; `hasKeys` says that it
            // carries no ID.
            row.kind = tRowKind::kProperty;
            row.hasKeys = false;
            answer.miss(row, k);
            misses.add(k, quoteArgument(name));
        }
    }
    return misses.finish(answer, context.err, command.names.size());
}

int runSearch(tContext& context) {
    const tCommand& command = context.command;
    // Lowered once here, because `holds` compares it with lowered texts.
    const std::string word = lowered(command.name);
    tAnswer answer(command, context.out);
    bool any = false;
    for (const tTextKind& kind : kSearchKinds) {
        // The status codes are no texts of the string pack: searched when
        // asked for by kind only.
        const bool statuses = std::string(kind.singular) == "status";
        // Without --kind, every kind but the status codes is searched; with it, only the kind
        // whose singular name was given.
        if (command.textKind.empty() ? statuses : command.textKind != kind.singular) continue;
        std::vector<tRow> rows;
        collect(rowKindOf(kind.singular), rows);
        for (const tRow& row : rows)
            if (holds(row, word)) {
                // The other handlers pass the index of the argument being answered. A match here
                // answers the search as a whole, so SIZE_MAX is passed, as `runList` does.
                answer.add(row, SIZE_MAX, [&] { return std::string(kind.singular) + "\t" + rowLine(row); });
                any = true;
            }
    }
    if (any) {
        answer.finish();
        return kExitAnswered;
    }
    std::string line = "vexa search: no " + (command.textKind.empty() ? std::string("text") : command.textKind) +
                       " holds " + quoteArgument(command.name);
    // A status code looked for among the texts: say where it is described.
    int32_t code = 0;
    // The hint needs a word that is wholly a number and a code the table knows. It is given only
    // when no kind was asked for, the case in which the loop above passed over the status codes.
    if (command.textKind.empty() && parseInt32(command.name.c_str(), code) == tNumberError::kNone &&
        findStatusCode(code) != nullptr)
        line += "; it is a status code: try vexa status " + std::to_string(code);
    line += '\n';
    answer.finish();
    write(context.err, line);
    return kExitNoMatch;
}

int runList(tContext& context) {
    // Takes the rows just as `collect` gives them, in stored order, and answers with success even
    // if there are none, as there is no name or key that could be missed.
    std::vector<tRow> rows;
    collect(rowKindOf(context.command.textKind), rows);
    tAnswer answer(context.command, context.out);
    for (const tRow& row : rows) answer.add(row, SIZE_MAX, [&] { return rowLine(row); });
    answer.finish();
    return kExitAnswered;
}

int runStatus(tContext& context) {
    const tCommand& command = context.command;
    const std::string prefix = "vexa status: ";
    tMisses misses(prefix, [&](size_t i) {
        return prefix + "no library here defines the status code " + std::to_string(command.keys[i]);
    });
    tAnswer answer(command, context.out);
    for (size_t k = 0; k < command.keys.size(); ++k) {
        const tStatusCode* code = findStatusCode(command.keys[k]);
        if (code == nullptr) {
            // Unlike a missed name, a missed code is itself the key, so the row carries it and
            // `hasKeys` is left alone.
            tRow row;
            row.kind = tRowKind::kStatus;
            row.key = command.keys[k];
            answer.miss(row, k);
            misses.add(k, std::to_string(command.keys[k]));
            continue;
        }
        // The line leaves out the code and gives only name and text, unlike `rowLine`, which puts
        // the code first.
        const tRow row = statusRow(*code);
        answer.add(row, k, [&] { return std::string(row.name) + "\t" + row.text; });
    }
    return misses.finish(answer, context.err, command.keys.size());
}

int runVersion(tContext& context) {
    struct tEntry {
        const char* name;
        int which;
    };
    // Each name is paired with its constant, so the output order is the order of this array. The
    // first entry is also the one that --version prints under the tool's name.
    const tEntry entries[] = {
        {"zynvexau", kVexaVersionPack},  {"zynvornu", kVexaVersionVornu}, {"zynquelmu", kVexaVersionQuelmu},
        {"zynkeshu", kVexaVersionKeshu}, {"ZYNPLIXU", kVexaVersionPlixu},
    };
    if (context.command.json) {
        // {"zynvexau": "1.0.0f0", ...}: one member a library, in that order.
        std::string json;
        tJson document(json, 1);
        document.beginObject();
        for (const tEntry& entry : entries) {
            // `vexaVersionText` is not told the size of the buffer, so it must have at least
            // `kVexaVersionTextSize` bytes.
            char text[kVexaVersionTextSize];
            vexaVersionText(entry.which, text);
            document.key(entry.name).value(text);
        }
        document.endObject().end();
        write(context.out, json);
        return kExitAnswered;
    }
    std::string lines;
    // The entry must be taken by reference: the test below compares its address with that of the
    // first element, and a copy would never match. For version 1.0.0f0 the first line is then
    // "vexa (zynvexau) 1.0.0f0" instead of "zynvexau 1.0.0f0".
    for (const tEntry& entry : entries) {
        char text[kVexaVersionTextSize];
        vexaVersionText(entry.which, text);
        // --version names the tool first, as tools do.
        if (context.command.toolVersion && &entry == entries)
            lines += std::string("vexa (zynvexau) ") + text + "\n";
        else
            lines += std::string(entry.name) + " " + text + "\n";
    }
    write(context.out, lines);
    return kExitAnswered;
}

int runHelp(tContext& context) {
    const std::string help = helpText(context.command.topic);
    // An empty text is how `helpText` reports a topic that it does not know. That counts as a
    // usage error, and nothing goes to `out`.
    if (help.empty()) {
        write(context.err, "vexa: unknown command " + quoteArgument(context.command.topic) + "\n");
        return kExitUsage;
    }
    write(context.out, help);
    return kExitAnswered;
}

}  // namespace nVexaTool
