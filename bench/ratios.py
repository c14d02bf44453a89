#!/usr/bin/env python3
"""Ratios of the library to its baselines from one benchmark run.

Reads the JSON that bench/run writes, takes the median of the repetitions
(or the single run with --smoke) and prints one table: each figure, its
ratio and the goal it is held to. With --smoke it only checks that every
benchmark ran without error (the ratios of a brief run mean little) and
exits non-zero otherwise.
"""
import json
import sys


def load(path):
    with open(path) as f:
        data = json.load(f)
    runs, errors = {}, []
    for b in data["benchmarks"]:
        if b.get("error_occurred"):
            errors.append("%s: %s" % (b["name"], b.get("error_message", "")))
            continue
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        name = b.get("run_name", b["name"])
        runs[name] = b
    return data, runs, errors


def ns(b):
    scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
    return b["real_time"] * scale


def main(argv):
    smoke = "--smoke" in argv
    path = [a for a in argv if not a.startswith("--")][0]
    data, runs, errors = load(path)
    if errors:
        print("benchmarks that failed:\n  " + "\n  ".join(errors))
        return 1
    if smoke:
        print("%d benchmarks ran without error" % len(runs))
        return 0

    def t(name):
        return ns(runs[name])

    def counter(name, key):
        return runs[name][key]

    rows = []  # (what, figure, ratio, goal, holds)

    def add(what, figure, ratio, goal, holds):
        rows.append((what, figure, ratio, goal, "yes" if holds else "**no**"))

    # 1. Enumerated value names.
    for arg, keys in (("0", "rows and misses"), ("1", "rows"), ("2", "misses")):
        lib = t("EnumValue_Library/" + arg)
        umap = t("EnumValue_UnorderedMap/" + arg)
        sorted_ = t("EnumValue_SortedArray/" + arg)
        add("GetVexaEnumValueName / unordered_map, %s" % keys, "%.2f / %.2f ns" % (lib, umap), "%.2f" % (lib / umap),
            "<= 0.5", lib / umap <= 0.5)
        add("GetVexaEnumValueName / sorted array, %s" % keys, "%.2f / %.2f ns" % (lib, sorted_),
            "%.2f" % (lib / sorted_), "", True)
    floor = t("EnumValue_CallFloor")
    umap = t("EnumValue_UnorderedMap/0")
    lib = t("EnumValue_Library/0")
    add("call of an out-of-line function that does nothing / unordered_map", "%.2f / %.2f ns" % (floor, umap),
        "%.2f" % (floor / umap), "(no lookup can go below)", True)
    add("GetVexaEnumValueName above that call / unordered_map", "%.2f / %.2f ns" % (lib - floor, umap),
        "%.2f" % ((lib - floor) / umap), "", True)
    allocs = counter("EnumValue_Library/0", "allocs/call")
    add("allocations per GetVexaEnumValueName", "%g" % allocs, "", "0", allocs == 0)

    # 2. Enum type names.
    lib = t("EnumType_Library")
    umap = t("EnumType_UnorderedMap")
    walk = t("EnumType_StrcmpWalk")
    add("GetVexaAttributeIDFromEnumType / unordered_map<string_view, long>", "%.2f / %.2f ns" % (lib, umap),
        "%.2f" % (lib / umap), "<= 0.5", lib / umap <= 0.5)
    add("GetVexaAttributeIDFromEnumType / strcmp walk", "%.2f / %.2f ns" % (lib, walk), "%.3f" % (lib / walk), "",
        True)
    most = counter("EnumType_Library", "cmp/call max")
    mean = counter("EnumType_Library", "cmp/call mean")
    add("full string comparisons per call (most; mean)", "%g; %.2f" % (most, mean), "", "<= 1", most <= 1)
    allocs = counter("EnumType_Library", "allocs/call")
    add("allocations per GetVexaAttributeIDFromEnumType", "%g" % allocs, "", "0", allocs == 0)

    # 3. Property names through the framework.
    enum_lookup = t("EnumValue_Library/0")
    enum_widened = t("EnumValueName_ExportAndWiden/1")
    first = t("PropertyName_Framework/0")
    for arg, where in (("0", "first"), ("1", "middle"), ("2", "last")):
        fw = t("PropertyName_Framework/" + arg)
        scan = t("PropertyName_LinearScan/" + arg)
        widen = t("PropertyName_WidenOnly/" + arg)
        add("property name, %s row: framework / linear scan" % where, "%.1f / %.1f ns" % (fw, scan),
            "%.2f" % (fw / scan), "", True)
        add("property name, %s row: framework / first row" % where, "%.1f / %.1f ns" % (fw, first),
            "%.2f" % (fw / first), "flat", True)
        add("property name, %s row: framework / GetVexaEnumValueName" % where, "%.1f / %.2f ns" % (fw, enum_lookup),
            "%.1f" % (fw / enum_lookup), "<= 2", fw / enum_lookup <= 2)
        add("property name, %s row: framework / (GetVexaEnumValueName + widening)" % where,
            "%.1f / %.1f ns" % (fw, enum_widened), "%.2f" % (fw / enum_widened), "<= 2", fw / enum_widened <= 2)
        add("property name, %s row: framework less widening alone / GetVexaEnumValueName" % where,
            "%.1f / %.2f ns" % (fw - widen, enum_lookup), "%.1f" % ((fw - widen) / enum_lookup), "<= 2",
            (fw - widen) / enum_lookup <= 2)

    # 4. Value names end to end through the framework.
    for arg, keys in (("1", "rows"), ("2", "misses"), ("0", "rows and misses")):
        fw = t("EnumValueName_Framework/" + arg)
        exp = t("EnumValueName_ExportAndWiden/" + arg)
        allocs = counter("EnumValueName_Framework/" + arg, "allocs/call")
        add("_getEnumAttributeValue via getString / export + widening, %s" % keys, "%.0f / %.1f ns" % (fw, exp),
            "%.1f" % (fw / exp), "", True)
        add("allocations per call through the framework, %s" % keys, "%.3f" % allocs, "",
            "1 table object + 1 name (rows)" if arg == "1" else "", True)

    ctx = data["context"]
    print("Run on %s, %d CPUs at %s MHz; library built as %s." % (
        ctx.get("host_name", "?"), ctx.get("num_cpus", 0), ctx.get("mhz_per_cpu", "?"),
        ctx.get("library_build_type", "?")))
    print()
    print("| measured | figures | ratio | goal | holds |")
    print("|---|---|---:|---|---|")
    for row in rows:
        print("| %s | %s | %s | %s | %s |" % row)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
