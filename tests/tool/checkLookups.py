#!/usr/bin/env python3
"""Checks the lookups that go through the plain exports (list, value,
attribute by property name, search) against `vexa dump`, which reads the
tables through the string resource framework, and every --json answer
against the text form of the same command.

    checkLookups.py --vexa PATH [--emulator PROGRAM]"""

import json
import re
import sys

import searchCases
import vexaTool

checks = vexaTool.Checks()
check = checks.check


def unescape(field):
    return field.replace("\\t", "\t").replace("\\n", "\n").replace("\\r", "\r").replace("\\\\", "\\")


def lines_of(out):
    text = out.decode("latin-1")
    return text.split("\n")[:-1] if text.endswith("\n") else [text]


def check_against_dump(prefix, doc):
    tables = doc["tables"]
    enums = doc["enums"]
    listings = {
        "properties": [(k, t) for k, t in tables["2"]],
        "labels": [(k, t) for k, t in tables["4"]],
        "fragments": [(k, t) for k, t in tables["5"]],
        "types": [(e["attribute"], e["type"]) for e in enums if e["type"] is not None],
        "attributes": [(e["attribute"], dict(tables["2"]).get(e["attribute"], "")) for e in enums],
    }
    for kind, expected in listings.items():
        status, out, err = vexaTool.run(prefix, ["list", kind])
        rows = [(int(line.split("\t", 1)[0]), unescape(line.split("\t", 1)[1])) for line in lines_of(out)]
        check(status == 0 and err == b"" and rows == expected, "vexa list %s agrees with the dump" % kind)

    # Every value name and every property name back, all in one run each.
    by_name = {}
    for e in enums:
        for value, name in e["rows"]:
            by_name.setdefault(name, []).append((e["attribute"], value))
    names = [n for n in by_name if n]
    status, out, err = vexaTool.run(prefix, ["value", "-"], input="\n".join(names) + "\n")
    expected = ["%d\t%d\t%s" % (a, v, n) for n in names for a, v in by_name[n]]
    check(status == 0 and err == b"" and lines_of(out) == expected,
          "vexa value gives every row of each of the %d value names, in order" % len(names))
    by_property = {}
    for key, text in tables["2"]:
        by_property.setdefault(text, []).append(key)
    type_of = {e["type"]: e["attribute"] for e in enums if e["type"] is not None}
    words = list(by_property) + list(type_of)
    status, out, err = vexaTool.run(prefix, ["attribute", "-"], input="\n".join(words) + "\n")
    expected = [str(k) for w in words for k in (by_property[w] if w in by_property else [type_of[w]])]
    check(status == 0 and err == b"" and lines_of(out) == expected,
          "vexa attribute gives the attributes of each of the %d property and type names" % len(words))

    # Search finds exactly the texts that hold the word, any case.
    _, out, _ = vexaTool.run(prefix, ["list", "statuses"])
    statuses = lines_of(out)
    check(len(statuses) == 6, "vexa list statuses lists the six codes: %r" % statuses)
    for word in ("voltage", "CODE", "n/a", ": ", "ChannelType", "-5035", "outofmemory"):
        expected = []
        for key, text in tables["5"]:
            expected += ["fragment\t%d\t%s" % (key, text)] if word.lower() in text.lower() else []
        for key, text in tables["4"]:
            expected += ["label\t%d\t%s" % (key, text)] if word.lower() in text.lower() else []
        for key, text in tables["2"]:
            expected += ["property\t%d\t%s" % (key, text)] if word.lower() in text.lower() else []
        for attribute, text in listings["types"]:
            expected += ["type\t%d\t%s" % (attribute, text)] if word.lower() in text.lower() else []
        for e in enums:
            for value, name in e["rows"]:
                if word.lower() in name.lower():
                    expected.append("value\t%d\t%d\t%s" % (e["attribute"], value, name))
        status, out, err = vexaTool.run(prefix, ["search", word])
        found = [unescape(line) for line in lines_of(out)] if status == 0 else []
        check(status == (0 if expected else 1) and found == expected,
              "vexa search %r: %d hits, %d expected" % (word, len(found), len(expected)))
        # Status codes are searched by kind only, by code, name or meaning.
        expected = ["status\t" + line for line in statuses if word.lower() in line.lower()]
        status, out, err = vexaTool.run(prefix, ["search", "--kind", "status", word])
        found = lines_of(out) if status == 0 else []
        check(status == (0 if expected else 1) and found == expected,
              "vexa search --kind status %r: %d hits, %d expected" % (word, len(found), len(expected)))


# Each JSON answer turned back into the lines of the text form. A row
# whose text (or, for a name, whose numbers) are null is a miss: no line.
def row_keys(row):
    keys = [row[field] for field in ("key", "attribute", "code", "value") if field in row]
    return keys + ([row["name"]] if row["kind"] == "status" else [])


def answers(doc, line):
    """Each row's line, a miss (null for what was not found) as an empty line
    in its place."""
    return [line(r) if r["text"] is not None and None not in row_keys(r) else "" for r in doc]


def enum_lines(doc, words):
    listing = len(words) == 3
    return answers(doc, lambda r: "%d\t%s" % (r["value"], r["text"]) if listing else r["text"])


def describe_lines(doc, words):
    if not doc:
        return []
    lines = ["attribute\t%d" % int(words[2])]
    for r in doc:
        if r["text"] is None:
            continue  # the value asked for, which the text form leaves out
        lines.append("value\t%d\t%s" % (r["value"], r["text"]) if r["kind"] == "value"
                     else "%s\t%s" % (r["kind"], r["text"]))
    return lines


def hit_lines(doc, words):
    with_kind = words[1] == "search"
    return [("%s\t" % r["kind"] if with_kind else "") + "".join("%s\t" % k for k in row_keys(r)) + r["text"]
            for r in doc]


FROM_JSON = {
    "enum": enum_lines,
    "value": lambda doc, _: answers(doc, lambda r: "%d\t%d\t%s" % (r["attribute"], r["value"], r["text"])),
    "attribute": lambda doc, _: answers(doc, lambda r: str(r["attribute"])),
    "property": lambda doc, _: answers(doc, lambda r: r["text"]),
    "label": lambda doc, _: answers(doc, lambda r: r["text"]),
    "fragment": lambda doc, _: answers(doc, lambda r: r["text"]),
    "status": lambda doc, _: answers(doc, lambda r: "%s\t%s" % (r["name"], r["text"])),
    "describe": describe_lines,
    "search": hit_lines,
    "list": hit_lines,
}

# The one shape of a row of each kind, whichever command writes it.
ROW_FIELDS = {
    "fragment": ["kind", "key", "text"], "label": ["kind", "key", "text"],
    "property": ["kind", "attribute", "text"], "type": ["kind", "attribute", "text"],
    "attribute": ["kind", "attribute", "text"], "value": ["kind", "attribute", "value", "text"],
    "status": ["kind", "code", "name", "text"],
}

JSON_COMMANDS = [
    ["enum", "4244"], ["enum", "1333"], ["enum", "4244", "10348", "10065"], ["enum", "4244", "10348", "1"],
    ["value", "RightJustified", "AIVoltageUnitsVolts"], ["value", "AIVoltageUnitsVolts", "Nope"],
    ["attribute", "VordaAIVoltageUnits", "CZynVordaChannel.Type", "CZynVordaN/A"],
    ["property", "4244", "17", "0"], ["label", "0", "18"], ["fragment", "0", "1", "2", "7"],
    ["describe", "4244"], ["describe", "4244", "10348"], ["describe", "6240"], ["describe", "1333", "1"],
    ["search", "--kind", "value", "volt"], ["search", "code"], ["search", "zzz"], ["search", "--kind", "status", "5035"],
    ["list", "fragments"], ["list", "types"], ["list", "attributes"], ["list", "values"], ["list", "statuses"],
    ["status", "-50351", "1", "-50000"], ["status", "0"],
    # Every way a command misses: still a document.
    ["enum", "81"], ["enum", "0"], ["enum", "0", "1"], ["enum", "4244", "1"], ["describe", "18"],
    ["describe", "4244", "1"], ["describe", "6240", "0"], ["value", "Nope", "N\u00fcn"], ["attribute", "Nope"],
    ["property", "0", "1"], ["label", "999"], ["fragment", "-1", "99"], ["search", "--kind", "label", "zzz"],
    ["status", "7"],
]

# The commands whose document is an object: (arguments, exit status, the
# object's members, the member that holds the answer).
JSON_OBJECTS = [
    (["dump"], 0, ["component", "version", "tables", "enums"]),
    (["version"], 0, ["zynvexau", "zynvornu", "zynquelmu", "zynkeshu", "ZYNPLIXU"]),
    (["report", "--status", "-200077", "--property", "4244=10348"], 0, ["report"]),
    (["report", "--status", "-1", "--property", "0"], 1, ["report"]),
    (["report", "--status", "-1", "--property", "4244=1"], 1, ["report"]),
    (["report", "--status", "-1", "--label", "999=x"], 1, ["report"]),
]


def check_json_objects(prefix):
    for words, expected_status, members in JSON_OBJECTS:
        status, out, _ = vexaTool.run(prefix, words)
        json_status, json_out, _ = vexaTool.run(prefix, [words[0], "--json"] + words[1:])
        what = "vexa %s --json" % " ".join(words)
        check(status == json_status == expected_status, "%s exits %d like the text form (%d)" % (what, json_status, status))
        try:
            doc = json.loads(json_out.decode("utf-8"), parse_constant=vexaTool.reject_constant)
        except ValueError as error:
            check(False, "%s is not one JSON document: %s" % (what, error))
            continue
        if not check(isinstance(doc, dict) and list(doc) == members, "%s has the members %s" % (what, members)):
            continue
        if words[0] == "report":
            check(doc["report"] == (out.decode("ascii") if status == 0 else None),
                  "%s holds the text form's report, or null on a miss" % what)
        if words[0] == "dump":
            check(json_out == out, "%s is the document vexa dump writes" % what)
        if words[0] == "version":
            check(out.decode("ascii") == "".join("%s %s\n" % item for item in doc.items()),
                  "%s holds the text form's versions" % what)


def check_json(prefix):
    for words in JSON_COMMANDS:
        status, out, _ = vexaTool.run(prefix, words)
        json_status, json_out, _ = vexaTool.run(prefix, [words[0], "--json"] + words[1:])
        what = "vexa %s --json" % " ".join(words)
        if not check(json_status == status, "%s exits %d like the text form" % (what, json_status)):
            continue
        try:
            doc = json.loads(json_out.decode("utf-8"), parse_constant=vexaTool.reject_constant)
        except ValueError as error:
            check(False, "%s is not one JSON document: %s" % (what, error))
            continue
        check(isinstance(doc, list), "%s is an array of rows" % what)
        for row in doc if isinstance(doc, list) else []:
            if not check(list(row) == ROW_FIELDS.get(row.get("kind"), ["kind"] + list(row)),
                         "%s: row %r has the fields of its kind" % (what, row)):
                break
        # Fragments hold line feeds: compared as whole texts.
        text = out.decode("latin-1")
        if words[0] in ("search", "list") and status == 0:
            text = "".join(unescape(line) + "\n" for line in lines_of(out))
        from_json = "".join(line + "\n" for line in FROM_JSON[words[0]](doc, ["vexa"] + words))
        check(from_json == text, "%s has the content of the text form" % what)


# Misses: the one line names the nearest names, or the keys without answer.
MISSES = [
    (["attribute", "VordaChanelType"],
     "vexa attribute: no enum type or property named 'VordaChanelType'; did you mean 'VordaChannelType'?"),
    (["attribute", "czynvordaaichannel.voltageunit"],
     "vexa attribute: no enum type or property named 'czynvordaaichannel.voltageunit';"
     " did you mean 'CZynVordaAIChannel.VoltageUnits'?; a property name holds it (vexa search --kind property)"),
    (["value", "aivoltageunitsvolt"],
     "vexa value: no enumerated value named 'aivoltageunitsvolt'; did you mean 'AIVoltageUnitsVolts'?;"
     " a value name holds it (vexa search --kind value)"),
    # A word that search finds, and a name of the other command's kind.
    (["attribute", "VoltageUnits"], "vexa attribute: no enum type or property named 'VoltageUnits';"
     " property and type names hold it: try vexa search 'VoltageUnits'"),
    (["attribute", "AIChannel.VoltageUnits"], "vexa attribute: no enum type or property named 'AIChannel.VoltageUnits';"
     " a property name holds it: try vexa search --kind property 'AIChannel.VoltageUnits'"),
    (["attribute", "AIVoltageUnitsVolts"], "vexa attribute: no enum type or property named 'AIVoltageUnitsVolts';"
     " it is an enumerated value name: try vexa value 'AIVoltageUnitsVolts'"),
    (["value", "CZynVordaChannel.Type"], "vexa value: no enumerated value named 'CZynVordaChannel.Type';"
     " it is an enum type or property name: try vexa attribute 'CZynVordaChannel.Type'"),
    (["value", "VordaAIVoltageUnits"], "vexa value: no enumerated value named 'VordaAIVoltageUnits';"
     " it is an enum type or property name: try vexa attribute 'VordaAIVoltageUnits'"),
    (["value", "LeftJustifie"], "vexa value: no enumerated value named 'LeftJustifie'; did you mean 'LeftJustified'?;"
     " a value name holds it (vexa search --kind value)"),
    # 'LeftJustified' is four edits away, one more than nine letters allow.
    (["value", "Justified"], "vexa value: no enumerated value named 'Justified'; a value name holds it:"
     " try vexa search --kind value 'Justified'"),
    (["value", "UnitsVolts"], "vexa value: no enumerated value named 'UnitsVolts'; a value name holds it:"
     " try vexa search --kind value 'UnitsVolts'"),
    (["value", "RightJustifed"], "vexa value: no enumerated value named 'RightJustifed'; did you mean 'RightJustified'?"),
    (["value", "Zqxwvy"], "vexa value: no enumerated value named 'Zqxwvy'"),
    (["attribute", "V" * 300], "vexa attribute: no enum type or property named '%s'... (300 bytes)" % ("V" * 40)),
    (["property", "0", "4244", "1", "-5"], "vexa property: no answer for 3 of 4 keys: 0, 1, -5"),
    (["value", "Nope", "AIVoltageUnitsVolts"], "vexa value: no enumerated value named 'Nope'; did you mean 'None'?"),
    (["search", "-50351"], "vexa search: no text holds '-50351'; it is a status code: try vexa status -50351"),
    (["enum", "4244", "1", "2"], "vexa enum: no answer for 2 of 2 keys: 1, 2"),
    # Names equally near: each, in stored order, three at most.
    (["value", "AxVoltageUnitsVolts"], "vexa value: no enumerated value named 'AxVoltageUnitsVolts';"
     " did you mean 'AIVoltageUnitsVolts' or 'AOVoltageUnitsVolts'?"),
    (["value", "Lx"], "vexa value: no enumerated value named 'Lx'; did you mean 'Up', 'X1' or 'X2'?"),
    # One line of standard input as long as 20,000 bytes, and 400 keys
    # without answer: the line stays short.
    (["value", "-"], "vexa value: no enumerated value named '%s'... (20000 bytes)" % ("Q" * 40), "Q" * 20000 + "\n"),
    (["property", "-"], re.compile(r"vexa property: no answer for 400 of 400 keys: -1, -2, -3(, -\d+)*, \.\.\."),
     "".join("-%d\n" % key for key in range(1, 401))),
]


def check_misses(prefix):
    for words, line, *given in MISSES:
        status, _, err = vexaTool.run(prefix, words, input=given[0] if given else None)
        text = err.decode("latin-1")
        expected = line.fullmatch(text[:-1]) if isinstance(line, re.Pattern) else text[:-1] == line
        check(status == 1 and text.endswith("\n") and text.count("\n") == 1 and expected and len(text) <= 200,
              "vexa %s: stderr %r, expected %r" % (vexaTool.show(words), err[:300], line))


# A page that cannot be written: the line gives the system's reason.
UNWRITABLE = [
    (["html", "/"], "vexa html: could not write '/': Is a directory"),
    (["html", "/nonexistent-folder/reference.html"],
     "vexa html: could not write '/nonexistent-folder/reference.html': No such file or directory"),
]


def check_unwritable(prefix):
    # The Windows runtime words its reasons its own way: there only one is
    # required.
    native = len(prefix) == 1
    for words, line in UNWRITABLE:
        status, out, err = vexaTool.run(prefix, words)
        text = err.decode("latin-1")
        before_reason = line.rsplit(": ", 1)[0] + ": "
        said = text == line + "\n" if native else text.startswith(before_reason) and len(text) > len(before_reason) + 1
        check(status == 4 and out == b"" and text.count("\n") == 1 and said,
              "vexa %s: exit %d, stderr %r, expected %r" % (vexaTool.show(words), status, err[:300], line))


def check_search_rule(prefix, dump):
    """vexa search against the one rule of what a search matches."""
    _, out, _ = vexaTool.run(prefix, ["--json", "list", "statuses"])
    statuses = json.loads(out.decode("utf-8"))
    for typed, kind in searchCases.SEARCHES:
        status, out, _ = vexaTool.run(prefix, ["search", "--json"] + (["--kind", kind] if kind else []) + [typed])
        word = searchCases.unescaped(typed)
        what = "vexa search %r%s" % (typed, " --kind " + kind if kind else "")
        if word is None:
            check(status == 2 and out == b"", "%s is refused (exit %d)" % (what, status))
            continue
        hits = [(r["kind"], tuple(keys_of(r)), r["text"]) for r in json.loads(out.decode("utf-8"))]
        expected = searchCases.matches(word, kind, dump, statuses)
        check(hits == expected and status == (0 if expected else 1),
              "%s finds what a search matches (exit %d): %d hits, expected %d" % (what, status, len(hits), len(expected)))


def keys_of(row):
    return [row[field] for field in ("key", "attribute", "value", "code") if field in row]


def main():
    prefix = vexaTool.options().prefix
    check_misses(prefix)
    check_unwritable(prefix)
    status, out, _ = vexaTool.run(prefix, ["dump"])
    check(status == 0, "vexa dump answers")
    if status == 0:
        check_against_dump(prefix, json.loads(out.decode("utf-8")))
        check_search_rule(prefix, json.loads(out.decode("utf-8")))
    check_json(prefix)
    check_json_objects(prefix)
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
