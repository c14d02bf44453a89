#!/usr/bin/env python3
"""Checks `vexa dump`: one strict JSON document, whose tables hold what the
library's tables must hold as a whole (counts, key ranges, orders, forms),
and which agrees with the tool's single lookups.

    checkDump.py --vexa PATH [--emulator PROGRAM]"""

import collections
import json
import re
import sys

import vexaTool

checks = vexaTool.Checks()
check = checks.check


def run(prefix, *words):
    return vexaTool.run(prefix, list(words))


def check_document(doc):
    check(list(doc) == ["component", "version", "tables", "enums"], "top-level keys in order")
    check(doc["component"] == "zynvexau", "component")
    check(doc["version"] == "1.0.0f0", "version text of 0x0100C000")
    tables = doc["tables"]
    check(list(tables) == ["2", "4", "5"], "tables 2, 4 and 5")
    for table_id, rows in tables.items():
        check(all(isinstance(r, list) and len(r) == 2 and type(r[0]) is int and type(r[1]) is str for r in rows),
              "table %s rows are [integer, text]" % table_id)

    fragments, labels, properties = tables["5"], tables["4"], tables["2"]
    check(len(fragments) == 24, "24 report fragments")
    check(len(labels) == 223, "223 error property labels")
    check(len(properties) == 960, "960 property names")

    # Fragments and labels: keys 0..n-1 in stored order.
    check([k for k, _ in fragments] == list(range(24)), "fragment keys 0..23 in order")
    check([k for k, _ in labels] == list(range(223)), "label keys 0..222 in order")
    fragment = dict(fragments)
    check(fragment[1] == "\t" and fragment[2] == "\n", "fragments 1 and 2 are a tab and a line feed")
    check(all(re.fullmatch(r"[ -~]+", t) for k, t in fragments if k not in (1, 2)),
          "other fragments are printable ASCII")
    check([fragment[k] for k in (0, 13, 14, 16, 20)] == [", ", "From ", " to ", " or ", ": "],
          "separator fragments keep their blanks")
    check(fragment[21] == "Valid Values Begin with: " and fragment[22] == "Valid Values End with: ",
          "fragments 21 and 22")
    label = dict(labels)
    check(all(re.fullmatch(r"[ -~]+", t) and t == t.strip() and "," not in t and '"' not in t
              and not t.endswith(":") for t in label.values()),
          "labels are printable, with no outer blank, comma, quote or trailing colon")
    check(label[18] == "Possible  Keywords", "label 18 keeps both blanks")
    check(label[43] == label[166] == "Property" and label[87] == label[169], "the two repeated labels")
    check(len(set(label.values())) == 221, "exactly two label texts repeat")
    # Texts that recur between the two tables, with ": " behind.
    check(all(fragment[f] == label[l] + ": " for f, l in ((6, 8), (18, 94), (21, 179), (22, 180))),
          "fragments 6, 18, 21, 22 are labels 8, 94, 179, 180 with ': '")
    check(fragment[19] == label[86] == "Conflicting Properties", "fragment 19 is label 86")

    # Property names: distinct keys, not sorted, four forms.
    keys = [k for k, _ in properties]
    check(len(set(keys)) == 960, "property keys distinct")
    check(min(keys) == 17 and max(keys) == 8594, "property keys from 17 to 8594")
    check(sum(1 for k in keys if k < 80) == 1, "17 is the only key below 80")
    check(keys != sorted(keys), "property rows are not in ascending key order")
    texts = [t for _, t in properties]
    check(all(t.startswith("CZynVorda") for t in texts), "every property text has the prefix")
    described = [t for t in texts if " " in t]
    forms = collections.Counter(
        "bare" if t == "CZynVorda" else "na" if t == "CZynVordaN/A" else "described" if " " in t
        else "property" if re.fullmatch(r"CZynVorda[A-Za-z]+\.[A-Z][A-Za-z0-9]*", t) else "other"
        for t in texts)
    check(forms == {"bare": 538, "na": 99, "described": 2, "property": 321}, "forms of property rows: %s" % forms)
    check(texts[0] == "CZynVorda" and len(described) == 2, "row 0 is a bare prefix")
    check(dict(properties)[6252] == "CZynVordaInput Buffer Size (in samples per channel)"
          and dict(properties)[6253] == "CZynVordaOutput Buffer Size (in samples per channel)",
          "the two described rows")
    check([i for i, t in enumerate(texts) if t == "CZynVordaN/A" and i < 863] == [611, 677, 699, 700],
          "the four early N/A rows")
    check(all(t == "CZynVordaN/A" for i, t in enumerate(texts) if i >= 863 and i not in (875, 876)),
          "rows 863 to 959 are N/A rows but for the described ones")

    # Enumerated value tables.
    enums = doc["enums"]
    check(len(enums) == 305, "305 enumerated value tables")
    check(all(list(e) == ["attribute", "type", "rows"] for e in enums), "enum entries have attribute, type, rows")
    ids = [e["attribute"] for e in enums]
    check(ids == sorted(set(ids)), "attributes strictly ascending")
    check(ids[0] == 80 and ids[-1] == 8590, "attributes from 80 to 8590")
    check(set(ids) <= set(keys), "every enumerated attribute has a property row")
    sizes = collections.Counter(len(e["rows"]) for e in enums)
    check(sizes == {1: 10, 2: 164, 3: 69, 4: 29, 5: 6, 6: 9, 7: 3, 8: 13, 10: 2}, "tables by row count: %s" % sizes)
    check(sum(sizes[n] * n for n in sizes) == 890, "890 enumerated rows")
    check(sorted(e["attribute"] for e in enums if len(e["rows"]) == 10) == [1685, 6391], "the two ten-row tables")
    types = [e["type"] for e in enums if e["type"] is not None]
    check(len(types) == 94 and len(set(types)) == 94, "94 distinct enum type names")
    check(all(re.fullmatch(r"Vorda[A-Z][A-Za-z0-9]*", t) for t in types), "enum type names begin with Vorda")
    empty = sorted((e["attribute"], v) for e in enums for v, n in e["rows"] if n == "")
    check(empty == [(1333, 0), (1333, 1), (6323, 1), (6323, 200), (6339, 1), (6339, 200)], "the six empty names")
    names = [n for e in enums for _, n in e["rows"] if n]
    check(all(re.fullmatch(r"[A-Z][A-Za-z0-9]*", n) for n in names), "value names are letters and digits")
    check(max(len(n) for n in names) == 59, "the longest value name has 59 characters")
    check(all(len({v for v, _ in e["rows"]}) == len(e["rows"]) for e in enums), "values distinct within a table")
    check(all(len({n for _, n in e["rows"] if n}) == len([n for _, n in e["rows"] if n]) for e in enums),
          "non-empty names distinct within a table")
    contents = collections.Counter(tuple(map(tuple, e["rows"])) for e in enums)
    check(len(contents) == 168, "168 different table contents")
    check(sum(n for n in contents.values() if n > 1) == 167, "167 attributes share contents")
    values = [v for e in enums for v, _ in e["rows"]]
    check(sum(1 for v in values if 10037 <= v <= 12483) == 705 and min(v for v in values if v > 1000) == 10037,
          "705 values in the high range")
    check({v for v in values if v <= 1000} == set(range(8)) | {100, 200, 300, 400, 500, 600, 1000},
          "the low range values")
    by_id = {e["attribute"]: e for e in enums}
    check(by_id[80]["rows"] == [[10279, "RightJustified"], [10209, "LeftJustified"]], "attribute 80 in stored order")
    return by_id


def main():
    prefix = vexaTool.options().prefix

    status, out, err = run(prefix, "dump")
    check(status == 0 and err == b"", "vexa dump exits 0 quietly (status %d, %r)" % (status, err[:200]))
    try:
        doc = json.loads(out.decode("utf-8"), parse_constant=vexaTool.reject_constant)
    except ValueError as error:
        check(False, "vexa dump is not a JSON document: %s" % error)
        return checks.finish()
    check(out.endswith(b"}\n") and b"\r" not in out, "document ends in one line feed, no carriage returns")
    by_id = check_document(doc)

    # The single lookups agree with the document.
    for attribute in (80, 1333, 1685, 4244, 8590):
        status, out, _ = run(prefix, "enum", str(attribute))
        expected = "".join("%d\t%s\n" % (v, n) for v, n in by_id[attribute]["rows"])
        check(status == 0 and out.decode() == expected, "vexa enum %d matches the dump" % attribute)
    for attribute in (4244, 6390, 6444):
        status, out, _ = run(prefix, "attribute", by_id[attribute]["type"])
        check(status == 0 and out.decode() == "%d\n" % attribute, "vexa attribute %s" % by_id[attribute]["type"])
    status, out, _ = run(prefix, "version")
    check(status == 0 and out.decode().split("\n")[0] == "zynvexau " + doc["version"], "version agrees")

    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
