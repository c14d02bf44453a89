/*
 * Carries out one parsed command: the answer goes to one stream, messages go to another, and the
 * exit status is returned. runCommand first completes the keys from standard input when the
 * command asks for that, then hands the command to a tRunner. Its run method answers the kinds
 * that need no string pack first, and opens a pack from the object broker only for the rest. The
 * handlers here collect their whole answer in a string and write it at the end, so a library
 * failure halfway leaves no partial answer. Keys that are not found are gathered in a tMisses
 * while the other keys are still answered.
 */
#include "commands.h"
#include "htmlReference.h"
#include "lookups.h"

#include <zynvexau/enumLookup.h>
#include <zynvexau/zynvexauVersion.h>

#include <ZYNPLIXU/plixVersion.h>
#include <ZYNPLIXU/tSSVersion.h>
#include <zynkeshu/tObject.h>
#include <zynkeshu/zynkeshuVersion.h>
#include <zynquelmu/tStringResourceBase.h>
#include <zynquelmu/zynquelmuVersion.h>
#include <zynvornu/tStatus2.h>
#include <zynvornu/zynvornuVersion.h>

#include <memory>
#include <string>

namespace nVexaTool {

namespace {

using nZYNQUELM100::iStringTable;
using nZYNQUELM100::kErrorPropertyLabelTableID;
using nZYNQUELM100::kPropertyNameTableID;
using nZYNQUELM100::kReportFragmentTableID;
using nZYNQUELM100::tStringResourceBase;
using nZYNQUELM100::tStringTableEntry;
using nZYNQUELM100::tWideString;
using nZYNVORN100::tStatus2;

const char kStringPackClass[] = "nZYNVEXA100::tCppEnglishStringPack";

// Keys of the error property labels a report uses.
enum : long { kLabelRequestedValue = 36, kLabelProperty = 43 };
// Keys of the report fragments a report uses.
enum : long { kFragmentLineFeed = nZYNQUELM100::kReportFragmentLineFeed, kFragmentTaskName = 8 };

// A string pack from the object broker, for as long as a command runs.
class tStringPack {
public:
    // Leaves resource() null in two cases: the broker made no object, or it made one that is not a
    // tStringResourceBase. In the second case _object is still set, so the destructor gives it
    // back.
    tStringPack() {
        long status = 0;
        _object = nZYNKESH100::createObject(kStringPackClass, status);
        _createStatus = status;
        if (_object != nullptr)
            _resource = static_cast<const tStringResourceBase*>(
                _object->___CPPKRLDynamicCast(&tStringResourceBase::___classID));
    }
    // The object came from the broker's createObject, so it goes back through destroyObject and
    // not through delete. A destructor has no way to return the status, so it is dropped.
    ~tStringPack() {
        if (_object == nullptr) return;
        long status = 0;
        nZYNKESH100::destroyObject(_object, status);
    }
    // A copy would hold the same _object, and both destructors would then destroy it.
    tStringPack(const tStringPack&) = delete;
    tStringPack& operator=(const tStringPack&) = delete;

    // Null when the broker could not make one.
    const tStringResourceBase* resource() const { return _resource; }
    // The status createObject left behind. It says nothing about the cast, which can fail on its
    // own.
    long createStatus() const { return _createStatus; }

private:
    // Owned by this class, whereas _resource is only another view of the same object and is no
    // longer valid once it is destroyed.
    nZYNKESH100::tObject* _object = nullptr;
    const tStringResourceBase* _resource = nullptr;
    long _createStatus = 0;
};

// toAscii gets a buffer one character longer than the text, which leaves room for a terminator,
// and the result then takes exactly length() characters from it. With a text of 5 the buffer has 6
// and the result 5. An empty text skips the conversion.
std::string narrow(const tWideString& text) {
    std::string result(text.length(), '\0');
    if (!result.empty()) {
        std::string buffer(text.length() + 1, '\0');
        text.toAscii(&buffer[0], buffer.size());
        result.assign(buffer.data(), text.length());
    }
    return result;
}

void write(std::FILE* out, const std::string& text) { std::fwrite(text.data(), 1, text.size(), out); }

// Runs a single command. It keeps a reference to the command and borrows both streams, so these
// must outlive it.
class tRunner {
public:
    tRunner(const tCommand& command, std::FILE* out, std::FILE* err) : _command(command), _out(out), _err(err) {}

    // The two switches are split by need: a kind handled in the first never causes a pack to be
    // created, while a kind that reaches the second may use pack() freely. A new kind belongs in
    // the second switch if its handler calls pack(), directly or through enumName or lookUp.
    int run() {
        switch (_command.kind) {
        case tCommandKind::kHelp: {
            const char* help = helpText(_command.topic);
            // A null help text means the topic names no command. The topic is quoted because it is
            // raw user input that could otherwise break the one-line message.
            if (help == nullptr) return fail(kExitUsage, "vexa: unknown command " + quoteArgument(_command.topic));
            write(_out, help);
            return kExitAnswered;
        }
        case tCommandKind::kVersion:
            return version();
        case tCommandKind::kAttribute:
            return runAttribute(_command, _out, _err);
        case tCommandKind::kValue:
            return runValue(_command, _out, _err);
        case tCommandKind::kSearch:
            return runSearch(_command, _out, _err);
        case tCommandKind::kList:
            return runList(_command, _out, _err);
        case tCommandKind::kEnumList:
            return enumList();
        case tCommandKind::kHtml:
            return runHtml(_command, _out, _err);
        default:
            break;
        }
        // openPack has already written the reason, so only the status is left to return.
        if (!openPack()) return kExitLibraryFailure;
        switch (_command.kind) {
        case tCommandKind::kEnumValue:
            return enumValue();
        case tCommandKind::kProperty:
            return tableText("vexa property: ", kPropertyNameTableID, "no property name for attribute ", "attribute",
                             "property");
        case tCommandKind::kLabel:
            return tableText("vexa label: ", kErrorPropertyLabelTableID, "no error property label with key ", "key",
                             "label");
        case tCommandKind::kFragment:
            return tableText("vexa fragment: ", kReportFragmentTableID, "no report fragment with key ", "key",
                             "fragment");
        case tCommandKind::kDescribe:
            return describe();
        case tCommandKind::kReport:
            return report();
        case tCommandKind::kDump:
            return dump();
        default:
            // Reached by a kind that has a row in the command table but a case in neither switch.
            return fail(kExitUsage, "vexa: command not handled");
        }
    }

private:
    // Hands exitStatus back so that a caller can report and leave in one statement. Only
    // kExitNoMatch can be held back, and only while _misses is set; any other status is written at
    // once, even in the middle of a run of keys.
    int fail(int exitStatus, const std::string& message) {
        // A miss among several keys waits for the others.
        if (exitStatus == kExitNoMatch && _misses != nullptr) {
            // The message is filed under _missedKey, so whoever sets _misses must also set that
            // key before each lookup.
            _misses->add(_missedKey, message);
            return exitStatus;
        }
        write(_err, message + "\n");
        return exitStatus;
    }

    bool openPack() {
        _pack.reset(new tStringPack());
        if (_pack->resource() != nullptr) return true;
        fail(kExitLibraryFailure, "vexa: the object broker gave no string pack of class " +
                                      std::string(kStringPackClass) + " (status " +
                                      std::to_string(_pack->createStatus()) + ")");
        return false;
    }

    // Valid only after openPack has returned true; before that there is no pack to dereference.
    const tStringResourceBase& pack() const { return *_pack->resource(); }

    // True means the message is already written and the caller should only return. Any status that
    // isNotFatal accepts lets the command go on.
    bool statusFailed(const std::string& prefix, const tStatus2& status) {
        if (status.isNotFatal()) return false;
        fail(kExitLibraryFailure, prefix + "the string resource framework failed with status " +
                                      std::to_string(status.getCode()));
        return true;
    }

    // The name of `value` of `attribute` through the framework. The framework
    // answers 0 for a row with an empty name as for a missing row, so the
    // plain export tells the two apart. Returns the exit status; `name` is
    // set on kExitAnswered.
    int enumName(const std::string& prefix, int32_t attribute, int32_t value, std::string& name) {
        tWideString text;
        tStatus2 status;
        const unsigned long found = pack().getString(attribute, value, nZYNQUELM100::kEnumValueName, status, text);
        // The failure checks come before `found` is looked at: a failed call could otherwise pass
        // for a value that does not exist, and the user would get a miss in place of the library
        // failure.
        if (statusFailed(prefix, status) || outOfMemory(prefix, text)) return kExitLibraryFailure;
        const char* exported = GetVexaEnumValueName(attribute, value);
        // From here there are four outcomes: a name from the framework, an empty name confirmed by
        // the export, a name that only the export knows (the two sources disagree, so a library
        // failure), and no row in either (a miss).
        if (found != 0) {
            name = narrow(text);
            return kExitAnswered;
        }
        if (exported != nullptr && exported[0] == '\0') {
            name.clear();
            return kExitAnswered;
        }
        if (exported != nullptr)
            return fail(kExitLibraryFailure, prefix + "the string pack gave no name for value " +
                                                 std::to_string(value) + " of attribute " +
                                                 std::to_string(attribute) + ", which has one");
        // The exit status is the same either way; the count only picks the message. Asking for
        // value 9 of an attribute with three other values says it has no value 9, while an
        // attribute with a count of 0 is said to have no values at all.
        if (GetVexaEnumValueCount(attribute) == 0)
            return fail(kExitNoMatch, prefix + "attribute " + std::to_string(attribute) +
                                          " has no enumerated values");
        return fail(kExitNoMatch, prefix + "attribute " + std::to_string(attribute) + " has no value " +
                                      std::to_string(value));
    }

    // The text of `key` in table `tableID` through the framework; `missing`
    // is set when the table has no such row. Returns the exit status.
    int lookUp(const std::string& prefix, long tableID, long key, std::string& text, bool& missing) {
        tWideString found;
        tStatus2 status;
        // A missing row is not reported here, because callers treat it differently: tableText
        // records a miss, and describe carries on without a property name. `missing` means
        // something only when kExitAnswered is returned, so check the result first.
        missing = pack().getString(tableID, key, status, found) == 0;
        if (statusFailed(prefix, status)) return kExitLibraryFailure;
        text = narrow(found);
        return kExitAnswered;
    }

    int enumValue() {
        tMisses misses("vexa enum: ");
        // From here on, a no-match that enumName passes to fail lands in this local collection
        // instead of being written straight away.
        _misses = &misses;
        std::string text;
        size_t answers = 0;
        for (int32_t value : _command.keys) {
            std::string name;
            _missedKey = std::to_string(value);
            const int result = enumName("vexa enum: ", _command.number, value, name);
            // A miss moves on to the next key. The line after it ends the command on any other
            // failure, and the answers gathered so far are not printed.
            if (result == kExitNoMatch) continue;
            if (result != kExitAnswered) return result;
            // The comma depends on the answers so far, not on the position of the key. For keys 5
            // and 7 where 5 is missing, 7 is the first answer and gets no comma in front.
            if (_command.json)
                text += std::string(answers++ == 0 ? "" : ",") + "\n    {\"value\": " + std::to_string(value) +
                        ", \"name\": " + jsonString(name) + "}";
            else
                text += name + "\n";
        }
        // `misses` is local to this method, so the member must let go of it once the lookups are
        // over.
        _misses = nullptr;
        // When no key was answered the text stays empty, so JSON output is then nothing at all
        // rather than an empty list.
        if (_command.json && answers > 0) text = enumJson(text);
        write(_out, text);
        // finish is told how many keys were asked for, and what it returns becomes the exit status
        // of the command.
        return misses.finish(_err, _command.keys.size());
    }

    // {"attribute": ID, "values": [...]} around the value objects `values`.
    std::string enumJson(const std::string& values) const {
        // Each value object brings its own leading line feed, so only the one before the closing
        // bracket is added here.
        return "{\"attribute\": " + std::to_string(_command.number) + ", \"values\": [" + values + "\n]}\n";
    }

    int enumList() {
        const int32_t count = GetVexaEnumValueCount(_command.number);
        if (count == 0)
            return fail(kExitNoMatch, "vexa enum: attribute " + std::to_string(_command.number) +
                                          " has no enumerated values");
        std::string lines;
        for (int32_t i = 0; i < count; ++i) {
            int32_t value = 0;
            // `i` is the position in the attribute's list, while the enumerated value comes back
            // through the pointer; the two need not be equal. A null name inside the reported
            // count is a library failure, not a miss.
            const char* name = GetVexaEnumValueAt(_command.number, i, &value);
            if (name == nullptr)
                return fail(kExitLibraryFailure, "vexa enum: row " + std::to_string(i) + " of attribute " +
                                                     std::to_string(_command.number) + " is missing");
            if (_command.json)
                lines += std::string(i == 0 ? "" : ",") + "\n    {\"value\": " + std::to_string(value) +
                         ", \"name\": " + jsonString(name) + "}";
            else
                lines += std::to_string(value) + "\t" + name + "\n";
        }
        write(_out, _command.json ? enumJson(lines) : lines);
        return kExitAnswered;
    }

    // Each key's text in table `tableID`, in order; as JSON, objects of
    // `keyName` and `textName`.
    int tableText(const char* prefix, long tableID, const char* missingMessage, const char* keyName,
                  const char* textName) {
        // Misses are added to this collection directly and _misses stays null, because lookUp
        // reports a missing row through its flag and not through fail.
        tMisses misses(prefix);
        std::string lines;
        size_t answers = 0;
        for (int32_t key : _command.keys) {
            std::string text;
            bool missing = false;
            const int result = lookUp(prefix, tableID, key, text, missing);
            if (result != kExitAnswered) return result;
            if (missing) {
                misses.add(std::to_string(key), prefix + std::string(missingMessage) + std::to_string(key));
                continue;
            }
            // The first answer also opens the array, and it is closed after the loop only if there
            // was one. Keys 3 and 4 with texts A and B, named "key" and "label", give [, {"key":
            // 3, "label": "A"}, {"key": 4, "label": "B"} and ], each starting a new line.
            if (_command.json)
                lines += std::string(answers++ == 0 ? "[\n  " : ",\n  ") + "{\"" + keyName + "\": " +
                         std::to_string(key) + ", \"" + textName + "\": " + jsonString(text) + "}";
            else
                lines += text + "\n";
        }
        if (_command.json && answers > 0) lines += "\n]\n";
        write(_out, lines);
        return misses.finish(_err, _command.keys.size());
    }

    int describe() {
        const std::string prefix = "vexa describe: ";
        const int32_t id = _command.number;
        std::string property;
        bool noProperty = false;
        int result = lookUp(prefix, kPropertyNameTableID, id, property, noProperty);
        if (result != kExitAnswered) return result;
        const int32_t count = GetVexaEnumValueCount(id);
        // An attribute is unknown only if it has neither a property name nor enumerated values.
        // With just one of them it is still described.
        if (noProperty && count == 0) return fail(kExitNoMatch, prefix + "unknown attribute " + std::to_string(id));

        const char* type = GetVexaEnumTypeName(id);
        std::string lines = "attribute\t" + std::to_string(id) + "\n";
        // The text and JSON forms are built side by side and one is chosen at the end. What is
        // absent is null in JSON but has no line in the text, so a change to one form usually
        // needs its match in the other.
        std::string json = "{\"attribute\": " + std::to_string(id) + ", \"property\": " +
                           (noProperty ? std::string("null") : jsonString(property)) +
                           ", \"type\": " + (type != nullptr ? jsonString(type) : std::string("null")) +
                           ", \"values\": [";
        if (!noProperty) lines += "property\t" + property + "\n";
        if (type != nullptr) lines += std::string("type\t") + type + "\n";
        if (_command.hasValue) {
            std::string name;
            // _misses is null here, so a value that does not exist is reported at once and the
            // lines built so far are dropped.
            result = enumName(prefix, id, _command.value, name);
            if (result != kExitAnswered) return result;
            lines += "value\t" + std::to_string(_command.value) + "\t" + name + "\n";
            json += "\n    {\"value\": " + std::to_string(_command.value) + ", \"name\": " + jsonString(name) + "}";
        } else {
            for (int32_t i = 0; i < count; ++i) {
                int32_t value = 0;
                const char* name = GetVexaEnumValueAt(id, i, &value);
                if (name == nullptr) return fail(kExitLibraryFailure, prefix + "a row of the attribute is missing");
                lines += "value\t" + std::to_string(value) + "\t" + name + "\n";
                json += std::string(i == 0 ? "" : ",") + "\n    {\"value\": " + std::to_string(value) +
                        ", \"name\": " + jsonString(name) + "}";
            }
        }
        // With no value object written, the array closes on the same line, as "values": []}.
        json += _command.hasValue || count > 0 ? "\n]}\n" : "]}\n";
        write(_out, _command.json ? json : lines);
        return kExitAnswered;
    }

    // A text that carries the allocation-failure mark is not whole: the
    // command fails rather than print it.
    bool outOfMemory(const std::string& prefix, const tWideString& built) {
        // Like statusFailed, true means that the message is written and the caller should return.
        if (!built.hasAllocationFailed()) return false;
        fail(kExitLibraryFailure, prefix + "out of memory");
        return true;
    }

    // `text` grows from step to step: the header, then the items in the user's order, then the
    // status code. The same `status` is passed to the framework calls made here, while enumName
    // uses one of its own.
    int report() {
        const std::string prefix = "vexa report: ";
        tWideString text;
        tStatus2 status;
        if (_command.hasHeader) {
            const tWideString header(_command.header.c_str());
            if (outOfMemory(prefix, header)) return kExitLibraryFailure;
            pack().addHeader(header, status, text);
        }
        for (const tReportItem& item : _command.items) {
            // Checks what the previous step left, be it the header or the last item, before adding
            // more to it. The check after the loop does this for the final item and the status
            // code.
            if (statusFailed(prefix, status) || outOfMemory(prefix, text)) return kExitLibraryFailure;
            switch (item.kind) {
            case tReportItem::tKind::kProperty: {
                tWideString property;
                const unsigned long found = pack().getString(kPropertyNameTableID, item.key, status, property);
                if (statusFailed(prefix, status) || outOfMemory(prefix, property)) return kExitLibraryFailure;
                if (found == 0)
                    return fail(kExitNoMatch, prefix + "no property name for attribute " + std::to_string(item.key));
                pack().addLabelledLine(kLabelProperty, property, status, text);
                // The value's line directly follows the line of the property it belongs to.
                if (item.hasValue) {
                    std::string name;
                    const int result = enumName(prefix, item.key, item.value, name);
                    if (result != kExitAnswered) return result;
                    const tWideString value(name.c_str());
                    if (outOfMemory(prefix, value)) return kExitLibraryFailure;
                    pack().addLabelledLine(kLabelRequestedValue, value, status, text);
                }
                break;
            }
            case tReportItem::tKind::kLabel: {
                const tWideString value(item.text.c_str());
                if (outOfMemory(prefix, value)) return kExitLibraryFailure;
                const unsigned long added = pack().addLabelledLine(item.key, value, status, text);
                // The status is tested before `added`, so a failed call is not mistaken for a
                // label key that does not exist.
                if (statusFailed(prefix, status)) return kExitLibraryFailure;
                if (added == 0)
                    return fail(kExitNoMatch, prefix + "no error property label with key " + std::to_string(item.key));
                break;
            }
            case tReportItem::tKind::kTask: {
                // The line is put together on its own, as fragment, task name and line feed
                // fragment, and joins the report only once it has passed the checks.
                tWideString line;
                // A 0 counts as a missing fragment only if the status is not fatal. With a fatal
                // status the code runs on to statusFailed below, which reports the status code,
                // and the half-built line is never used.
                if (pack().getString(kReportFragmentTableID, kFragmentTaskName, status, line) == 0 && status.isNotFatal())
                    return fail(kExitLibraryFailure, prefix + "the string pack has no 'Task Name' fragment");
                line.appendAscii(item.text.c_str());
                if (pack().getString(kReportFragmentTableID, kFragmentLineFeed, status, line) == 0 && status.isNotFatal())
                    return fail(kExitLibraryFailure, prefix + "the string pack has no line feed fragment");
                if (statusFailed(prefix, status) || outOfMemory(prefix, line)) return kExitLibraryFailure;
                text.append(line);
                break;
            }
            }
        }
        // The first argument is the status code the user wants explained in the report; the second
        // receives the outcome of this call. They must not be swapped.
        pack().addStatusCode(_command.status, status, text);
        if (statusFailed(prefix, status) || outOfMemory(prefix, text)) return kExitLibraryFailure;
        write(_out, narrow(text));
        return kExitAnswered;
    }

    static void appendJsonString(std::string& json, const char* text) { json += jsonString(text); }

    // Rows are written as pairs, not objects: key 8 with text ab becomes [8, "ab"].
    static void appendRow(std::string& json, int32_t key, const char* text) {
        json += '[';
        json += std::to_string(key);
        json += ", ";
        appendJsonString(json, text);
        json += ']';
    }

    int dump() {
        std::string json = "{\n  \"component\": \"zynvexau\",\n  \"version\": ";
        long ignored = 0;
        char version[tSSVersion::kTextSize];
        nZYNVEXA100::getCurrentVersion(ignored).toStringInterface(version);
        appendJsonString(json, version);
        json += ",\n  \"tables\": {";
        // This order is the order of the tables in the output. The loop bound of 3 is written by
        // hand and has to change together with the list.
        const long tableIDs[] = {kPropertyNameTableID, kErrorPropertyLabelTableID, kReportFragmentTableID};
        for (size_t t = 0; t < 3; ++t) {
            const iStringTable* table = pack().getRegisteredTable(tableIDs[t]);
            if (table == nullptr)
                return fail(kExitLibraryFailure,
                            "vexa dump: the string pack has no table " + std::to_string(tableIDs[t]) + " registered");
            uint32_t count = 0;
            const tStringTableEntry* rows = table->getTable(&count);
            // A null row pointer is accepted when the count is 0: the table is then written as an
            // empty array.
            if (rows == nullptr && count != 0)
                return fail(kExitLibraryFailure, "vexa dump: table " + std::to_string(tableIDs[t]) + " gave no rows");
            json += t == 0 ? "\n    \"" : ",\n    \"";
            // The table ID is a member name in the JSON object, which is why the number stands in
            // quotes.
            json += std::to_string(tableIDs[t]) + "\": [";
            for (uint32_t i = 0; i < count; ++i) {
                json += i == 0 ? "\n      " : ",\n      ";
                appendRow(json, rows[i].key, rows[i].text);
            }
            json += count == 0 ? "]" : "\n    ]";
        }
        json += "\n  },\n  \"enums\": [";
        // The enums come from the plain exports, unlike the tables above, which are read from the
        // pack.
        const int32_t attributes = GetVexaEnumAttributeCount();
        for (int32_t a = 0; a < attributes; ++a) {
            const int32_t id = GetVexaEnumAttributeAt(a);
            json += a == 0 ? "\n    " : ",\n    ";
            json += "{\"attribute\": " + std::to_string(id) + ", \"type\": ";
            const char* type = GetVexaEnumTypeName(id);
            if (type != nullptr)
                appendJsonString(json, type);
            else
                json += "null";
            json += ", \"rows\": [";
            const int32_t count = GetVexaEnumValueCount(id);
            for (int32_t i = 0; i < count; ++i) {
                int32_t value = 0;
                const char* name = GetVexaEnumValueAt(id, i, &value);
                if (name == nullptr)
                    return fail(kExitLibraryFailure, "vexa dump: a row of attribute " + std::to_string(id) + " is missing");
                if (i != 0) json += ", ";
                appendRow(json, value, name);
            }
            json += "]}";
        }
        json += attributes == 0 ? "]\n}\n" : "\n  ]\n}\n";
        write(_out, json);
        return kExitAnswered;
    }

    int version() {
        struct tEntry {
            const char* name;
            tSSVersion version;
        };
        long ignored = 0;
        // zynvexau has to stay first, since the loop below gives the first entry the tool's own
        // name for --version.
        const tEntry entries[] = {
            {"zynvexau", nZYNVEXA100::getCurrentVersion(ignored)},
            {"zynvornu", nZYNVORN100::getCurrentVersion(ignored)},
            {"zynquelmu", nZYNQUELM100::getCurrentVersion(ignored)},
            {"zynkeshu", nZYNKESH100::getCurrentVersion(ignored)},
            {"ZYNPLIXU", plixGetCurrentVersion()},
        };
        std::string lines;
        // The entry must be taken by reference: the test for the first one compares its address
        // with the start of the array, and a copy would never match.
        for (const tEntry& entry : entries) {
            char text[tSSVersion::kTextSize];
            entry.version.toStringInterface(text);
            // --version names the tool first, as tools do.
            if (_command.toolVersion && &entry == entries)
                lines += std::string("vexa (zynvexau) ") + text + "\n";
            else
                lines += std::string(entry.name) + " " + text + "\n";
        }
        write(_out, lines);
        return kExitAnswered;
    }

    const tCommand& _command;
    std::FILE* _out;
    std::FILE* _err;
    // Null until openPack runs, and stays so for the commands of the first switch. The pack is
    // destroyed together with the runner.
    std::unique_ptr<tStringPack> _pack;
    tMisses* _misses = nullptr;  // while several keys are looked up
    // The key being looked up, as text, so that fail can file a miss without being passed the key.
    std::string _missedKey;
};

}  // namespace

int runCommand(const tCommand& command, std::FILE* out, std::FILE* err) {
    if (!command.keysFromInput) {
        tRunner runner(command, out, err);
        return runner.run();
    }
    // "-": every key is read and checked before the first is answered.
    std::string input;
    char buffer[4096];
    // fread returns 0 both at the end of input and on an error, so ferror is asked after the loop.
    // Keys read before an error are not answered.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;) input.append(buffer, n);
    // The caller's command is const, so the keys go into a copy. The runner refers to that copy,
    // which lives until this function returns.
    tCommand withKeys = command;
    std::string error;
    if (std::ferror(stdin) != 0) {
        write(err, "vexa: could not read standard input\n");
        return kExitUsage;
    }
    if (!readKeys(withKeys, input, error)) {
        write(err, error + "\n");
        return kExitUsage;
    }
    tRunner runner(withKeys, out, err);
    return runner.run();
}

}  // namespace nVexaTool
