// The vexa commands that need the string pack from the object broker: they
// read the tables through the string resource framework, as a program does
// (through the bridge's C functions, bridge/packBridge.h).
#include "dispatch.h"

#include "bridge/packText.h"

#include "listing/listingWalk.h"

#include <zynvexau/enumLookup.h>

#include <ZYNPLIXU/memory.h>
#include <zynquelmu/tStringResourceBase.h>

#include <string>

namespace nVexaTool {

namespace {

using nZYNQUELM100::kErrorPropertyLabelTableID;
using nZYNQUELM100::kPropertyNameTableID;
using nZYNQUELM100::kReportFragmentTableID;

// Keys of the error property labels a report uses.
enum : long { kLabelRequestedValue = 36, kLabelProperty = 43 };
// Keys of the report fragments a report uses.
enum : long { kFragmentLineFeed = nZYNQUELM100::kReportFragmentLineFeed, kFragmentTaskName = 8 };

// Hands the exit status back after writing, so a caller can report and leave in one step with
// `return fail(...)`; the message needs no line feed of its own.
int fail(tContext& context, int exitStatus, const std::string& message) {
    write(context.err, message + "\n");
    return exitStatus;
}

// The --json answer of a report that could not be put together.
constexpr const char kNoReport[] = "{\"report\": null}";

// A miss that leaves no row to write: under --json still a document, the
// empty one the command gives (`[]`, or `{"report": null}`).
int missWhole(tContext& context, const char* emptyJson, const std::string& message) {
    // The line is built before anything goes out, so running out of memory here cannot leave a
    // document on standard output with no message beside it.
    const std::string line = message + "\n";
    if (context.command.json) write(context.out, std::string(emptyJson) + "\n");
    write(context.err, line);
    return kExitNoMatch;
}

// A status code of the framework: negative is fatal.
bool statusFailed(tContext& context, const std::string& prefix, long code) {
    // Zero and positive codes let the command go on: 0 and 5 give false, -1 writes the message and
    // gives true.
    if (code >= 0) return false;
    const bool memory = code == nZYNQUELM100::kQuelmStatusOutOfMemory || code == kPlixStatusOutOfMemory;
    fail(context, kExitLibraryFailure,
         prefix + "the string resource framework failed with status " + std::to_string(code) +
             (memory ? ": out of memory" : ""));
    return true;
}

// A text that carries the allocation-failure mark is not whole: the command
// fails rather than print it.
bool outOfMemory(tContext& context, const std::string& prefix, const tPackText& built) {
    // Where both are asked, statusFailed comes first, joined by `||`, so a failure that shows in
    // both ways gives one message, the one with the status code.
    if (!built.failed()) return false;
    fail(context, kExitLibraryFailure, prefix + "out of memory");
    return true;
}

// Why `value` of `attribute` has no name.
std::string enumMiss(const std::string& prefix, int32_t attribute, int32_t value) {
    // Two cases need two messages: `vexa enum 4244 7` says that attribute 4244 has no value 7,
    // while an attribute with a count of 0 is named as having no values at all.
    if (GetVexaEnumValueCount(attribute) == 0)
        return prefix + "attribute " + std::to_string(attribute) + " has no enumerated values";
    return prefix + "attribute " + std::to_string(attribute) + " has no value " + std::to_string(value);
}

// The name of `value` of `attribute` through the framework. The framework
// answers 0 for a row with an empty name as for a missing row, so the plain
// export tells the two apart. Returns kExitAnswered with `name` set,
// kExitNoMatch with nothing written, or kExitLibraryFailure after the
// message.
int enumName(tContext& context, const std::string& prefix, int32_t attribute, int32_t value, std::string& name) {
    tPackText text;
    long status = 0;
    // `found` and `status` answer different questions: 0 in `found` may be a missing row, an empty
    // name or lack of memory, so it is not read until the checks below have passed.
    const unsigned long found = vexaPackGetEnumName(context.pack, attribute, value, &status, text.get());
    if (statusFailed(context, prefix, status) || outOfMemory(context, prefix, text)) return kExitLibraryFailure;
    // Null here means that the row does not exist, and an empty string that it exists with an
    // empty name.
    const char* exported = GetVexaEnumValueName(attribute, value);
    if (found != 0) {
        name = text.narrow();
        return kExitAnswered;
    }
    if (exported != nullptr && exported[0] == '\0') {
        name.clear();
        return kExitAnswered;
    }
    // The string pack answers 0 for a row it has only when the table object
    // or the name could not get memory.
    if (exported != nullptr)
        return fail(context, kExitLibraryFailure,
                    prefix + "out of memory: the string pack could not give the name of value " +
                        std::to_string(value) + " of attribute " + std::to_string(attribute));
    // Both sources agree that there is no such row. The message is left to the caller, because
    // runEnum goes on with the next key, runDescribe keeps what it found and runReport gives up
    // the whole report.
    return kExitNoMatch;
}

// The text of `key` in table `tableID` through the framework; `missing` is
// set when the table has no such row. Returns the exit status.
int lookUp(tContext& context, const std::string& prefix, long tableID, long key, std::string& text, bool& missing) {
    tPackText found;
    long status = 0;
    // `missing` is set even when the status turns out negative, so a caller must look at the
    // returned exit status before it reads `missing` or `text`.
    missing = vexaPackGetString(context.pack, tableID, key, &status, found.get()) == 0;
    if (statusFailed(context, prefix, status)) return kExitLibraryFailure;
    text = found.narrow();
    return kExitAnswered;
}

// Every value of the attribute, through the plain exports.
int enumList(tContext& context) {
    const tCommand& command = context.command;
    const int32_t count = GetVexaEnumValueCount(command.number);
    if (count == 0)
        return missWhole(context, "[]",
                         "vexa enum: attribute " + std::to_string(command.number) + " has no enumerated values");
    tAnswer answer(command, context.out);
    int32_t missing = -1;
    listingWalk::forEachEnumValue(command.number, [&](int32_t row, int32_t value, const char* name) {
        if (name == nullptr) {
            missing = row;
            return false;
        }
        // SIZE_MAX stands in the place where the commands with keys pass the key's index: these
        // rows answer no single key from the command line.
        answer.add(valueRow(command.number, value, name), SIZE_MAX,
                   [&] { return std::to_string(value) + "\t" + answer.field(name); });
        return true;
    });
    if (missing >= 0)
        return fail(context, kExitLibraryFailure,
                    "vexa enum: row " + std::to_string(missing) + " of attribute " + std::to_string(command.number) +
                        " is missing");
    answer.finish();
    return kExitAnswered;
}

// Each key's text in table `tableID`, in order.
int tableText(tContext& context, const char* prefix, long tableID, tRowKind kind, const char* missingMessage) {
    const tCommand& command = context.command;
    tMisses misses(prefix,
                   [&](size_t i) { return prefix + std::string(missingMessage) + std::to_string(command.keys[i]); });
    tAnswer answer(command, context.out);
    for (size_t i = 0; i < command.keys.size(); ++i) {
        const int32_t key = command.keys[i];
        std::string text;
        bool missing = false;
        // A library failure ends the command at once, while a missing row below is noted and the
        // loop goes on, so one unknown key does not cost the answers for the others.
        const int result = lookUp(context, prefix, tableID, key, text, missing);
        if (result != kExitAnswered) return result;
        tRow row;
        row.kind = kind;
        row.key = key;
        if (missing) {
            // The row goes in without a text but with its index, so that the key keeps its place
            // in the output; `misses` gets the same index for its message.
            answer.miss(row, i);
            misses.add(i, std::to_string(key));
            continue;
        }
        // The row borrows the characters of `text`, which lives for this pass of the loop alone,
        // so neither may be used after the pass ends.
        row.text = text.c_str();
        answer.add(row, i, [&] { return answer.field(text.c_str()); });
    }
    return misses.finish(answer, context.err, command.keys.size());
}

}  // namespace

int runEnum(tContext& context) {
    const tCommand& command = context.command;
    if (!command.hasValue) return enumList(context);
    const std::string prefix = "vexa enum: ";
    // The function holds references to `prefix` and `command`, so both must be declared before
    // `misses` and outlive it.
    tMisses misses(prefix, [&](size_t i) { return enumMiss(prefix, command.number, command.keys[i]); });
    tAnswer answer(command, context.out);
    for (size_t i = 0; i < command.keys.size(); ++i) {
        const int32_t value = command.keys[i];
        std::string name;
        const int result = enumName(context, prefix, command.number, value, name);
        if (result == kExitNoMatch) {
            answer.miss(valueRow(command.number, value, nullptr), i);
            misses.add(i, std::to_string(value));
            continue;
        }
        // Comes after the test for kExitNoMatch, so what is left here is a library failure; its
        // message has been written by enumName.
        if (result != kExitAnswered) return result;
        answer.add(valueRow(command.number, value, name.c_str()), i, [&] { return answer.field(name.c_str()); });
    }
    return misses.finish(answer, context.err, command.keys.size());
}

// Three commands differ just in table, row kind and words; the prefix ends in a blank and the
// message too, because tableText joins prefix, message and key without adding any.
int runProperty(tContext& context) {
    return tableText(context, "vexa property: ", kPropertyNameTableID, tRowKind::kProperty,
                     "no property name for attribute ");
}

int runLabel(tContext& context) {
    return tableText(context, "vexa label: ", kErrorPropertyLabelTableID, tRowKind::kLabel,
                     "no error property label with key ");
}

int runFragment(tContext& context) {
    return tableText(context, "vexa fragment: ", kReportFragmentTableID, tRowKind::kFragment,
                     "no report fragment with key ");
}

int runDescribe(tContext& context) {
    const tCommand& command = context.command;
    const std::string prefix = "vexa describe: ";
    const int32_t id = command.number;
    std::string property;
    bool noProperty = false;
    int result = lookUp(context, prefix, kPropertyNameTableID, id, property, noProperty);
    if (result != kExitAnswered) return result;
    const int32_t count = GetVexaEnumValueCount(id);
    // An attribute is unknown when both sources lack it. One with values but no property name is
    // still described, just without its property line; a type name alone does not save it.
    if (noProperty && count == 0) return missWhole(context, "[]", prefix + "unknown attribute " + std::to_string(id));

    // As text one fact a line, the first naming the attribute; as JSON the
    // rows of the attribute's property name, type and values.
    tAnswer answer(command, context.out);
    answer.textLine("attribute\t" + std::to_string(id));
    tRow row;
    row.key = id;
    if (!noProperty) {
        row.kind = tRowKind::kProperty;
        row.text = property.c_str();
        answer.add(row, SIZE_MAX, [&] { return "property\t" + property; });
    }
    if (const char* type = GetVexaEnumTypeName(id)) {
        row.kind = tRowKind::kType;
        row.text = type;
        answer.add(row, SIZE_MAX, [&] { return std::string("type\t") + type; });
    }
    if (command.hasValue) {
        std::string name;
        result = enumName(context, prefix, id, command.value, name);
        if (result == kExitNoMatch) {
            // What was found stays; the value is the row without a text.
            const std::string line = enumMiss(prefix, id, command.value) + "\n";
            if (answer.json()) answer.miss(valueRow(id, command.value, nullptr), SIZE_MAX);
            // finish() comes before the message: the attribute, property and type lines are still
            // the answer, although the exit status says that the value was not found.
            answer.finish();
            write(context.err, line);
            return kExitNoMatch;
        }
        if (result != kExitAnswered) return result;
        answer.add(valueRow(id, command.value, name.c_str()), SIZE_MAX,
                   [&] { return "value\t" + std::to_string(command.value) + "\t" + name; });
    } else if (!listingWalk::forEachEnumValue(id, [&](int32_t, int32_t value, const char* name) {
                   if (name == nullptr) return false;
                   answer.add(valueRow(id, value, name), SIZE_MAX,
                              [&] { return "value\t" + std::to_string(value) + "\t" + name; });
                   return true;
               })) {
        return fail(context, kExitLibraryFailure, prefix + "a row of the attribute is missing");
    }
    answer.finish();
    return kExitAnswered;
}

int runReport(tContext& context) {
    const tCommand& command = context.command;
    const vexaPack* pack = context.pack;
    const std::string prefix = "vexa report: ";
    // Gathers the report piece by piece, and nothing is written until it is complete; this is why
    // a miss or failure in a later item can still answer with the empty document or with nothing.
    tPackText text;
    long status = 0;
    if (command.hasHeader) {
        const tPackText header(command.header.c_str());
        if (outOfMemory(context, prefix, header)) return kExitLibraryFailure;
        vexaPackAddHeader(pack, header.get(), &status, text.get());
    }
    for (const tReportItem& item : command.items) {
        // Checks what the header or the previous item left in `status` and `text` before more is
        // added to them.
        if (statusFailed(context, prefix, status) || outOfMemory(context, prefix, text)) return kExitLibraryFailure;
        switch (item.kind) {
        case tReportItem::tKind::kProperty: {
            tPackText property;
            const unsigned long found =
                vexaPackGetString(pack, kPropertyNameTableID, item.key, &status, property.get());
            // The failure tests come before `found` is read, so that a broken lookup is not
            // reported as an unknown attribute.
            if (statusFailed(context, prefix, status) || outOfMemory(context, prefix, property))
                return kExitLibraryFailure;
            if (found == 0)
                return missWhole(context, kNoReport,
                                 prefix + "no property name for attribute " + std::to_string(item.key));
            vexaPackAddLabelledLine(pack, kLabelProperty, property.get(), &status, text.get());
            // For `--property 4244=10348` the line above gave "Property:
            // CZynVordaAIChannel.VoltageUnits", and this part adds "Requested Value:
            // AIVoltageUnitsVolts".
            if (item.hasValue) {
                std::string name;
                const int result = enumName(context, prefix, item.key, item.value, name);
                if (result == kExitNoMatch)
                    return missWhole(context, kNoReport, enumMiss(prefix, item.key, item.value));
                if (result != kExitAnswered) return result;
                const tPackText value(name.c_str());
                if (outOfMemory(context, prefix, value)) return kExitLibraryFailure;
                vexaPackAddLabelledLine(pack, kLabelRequestedValue, value.get(), &status, text.get());
            }
            break;
        }
        case tReportItem::tKind::kLabel: {
            const tPackText value(item.text.c_str());
            if (outOfMemory(context, prefix, value)) return kExitLibraryFailure;
            const unsigned long added = vexaPackAddLabelledLine(pack, item.key, value.get(), &status, text.get());
            if (statusFailed(context, prefix, status)) return kExitLibraryFailure;
            if (added == 0)
                return missWhole(context, kNoReport,
                                 prefix + "no error property label with key " + std::to_string(item.key));
            break;
        }
        case tReportItem::tKind::kTask: {
            tPackText line;
            // The line is built apart in three parts, fragment, task name and line feed, and joins
            // the report when whole. An answer of 0 with a good status means that the pack lacks
            // the fragment; a negative status is left to the test further down.
            if (vexaPackGetString(pack, kReportFragmentTableID, kFragmentTaskName, &status, line.get()) == 0 &&
                status >= 0)
                return fail(context, kExitLibraryFailure, prefix + "the string pack has no 'Task Name' fragment");
            line.appendAscii(item.text.c_str());
            if (vexaPackGetString(pack, kReportFragmentTableID, kFragmentLineFeed, &status, line.get()) == 0 &&
                status >= 0)
                return fail(context, kExitLibraryFailure, prefix + "the string pack has no line feed fragment");
            if (statusFailed(context, prefix, status) || outOfMemory(context, prefix, line)) return kExitLibraryFailure;
            text.append(line);
            break;
        }
        }
    }
    // Added after the loop, so the status code closes the report whatever the order of the
    // options.
    vexaPackAddStatusCode(pack, command.status, &status, text.get());
    if (statusFailed(context, prefix, status) || outOfMemory(context, prefix, text)) return kExitLibraryFailure;
    if (!command.json) {
        write(context.out, text.narrow());
        return kExitAnswered;
    }
    std::string json;
    // The narrow text is a temporary that lives to the end of this statement, so the value has to
    // be written within the chain.
    tJson(json, 1).beginObject().key("report").value(text.narrow().c_str()).endObject().end();
    write(context.out, json);
    return kExitAnswered;
}

int runDump(tContext& context) {
    // The document is gathered in `out` and written in one go at the end, so the early returns
    // below leave standard output empty.
    std::string out;
    tJson json(out, 3);
    char version[kVexaVersionTextSize];
    vexaVersionText(kVexaVersionPack, version);
    json.beginObject().key("component").value("zynvexau").key("version").value(version);
    json.key("tables").beginObject();
    const long tableIDs[] = {kPropertyNameTableID, kErrorPropertyLabelTableID, kReportFragmentTableID};
    for (const long tableID : tableIDs) {
        uint32_t count = 0;
        // An answer of 0 means that the table is not there; a table that is there with a count of
        // 0 gives an empty array.
        if (vexaPackTableCount(context.pack, tableID, &count) == 0)
            return fail(context, kExitLibraryFailure,
                        "vexa dump: the string pack has no table " + std::to_string(tableID) + " registered");
        json.key(std::to_string(tableID).c_str()).beginArray();
        for (uint32_t i = 0; i < count; ++i) {
            int32_t key = 0;
            const char* rowText = nullptr;
            if (vexaPackTableRow(context.pack, tableID, i, &key, &rowText) == 0)
                return fail(context, kExitLibraryFailure,
                            "vexa dump: table " + std::to_string(tableID) + " gave no rows");
            json.beginArray().value(key).value(rowText).endArray();
        }
        json.endArray();
    }
    json.endObject().key("enums").beginArray();
    // 0 stands for none, so this relies on no enumerated attribute having the ID 0.
    int32_t broken = 0;  // the attribute with a row missing
    listingWalk::forEachEnumAttribute([&](int32_t id) {
        json.beginObject().key("attribute").value(id).key("type").value(GetVexaEnumTypeName(id));
        json.key("rows").beginArray();
        // Two walks are nested: a missing name ends the inner one with false, and the outer
        // function then notes the attribute and ends the outer one, leaving the arrays open in a
        // document that is never written.
        if (!listingWalk::forEachEnumValue(id, [&json](int32_t, int32_t value, const char* name) {
                if (name != nullptr) json.beginArray().value(value).value(name).endArray();
                return name != nullptr;
            })) {
            broken = id;
            return false;
        }
        json.endArray().endObject();
        return true;
    });
    if (broken != 0)
        return fail(context, kExitLibraryFailure,
                    "vexa dump: a row of attribute " + std::to_string(broken) + " is missing");
    json.endArray().endObject().end();
    write(context.out, out);
    return kExitAnswered;
}

}  // namespace nVexaTool
