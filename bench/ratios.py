#!/usr/bin/env python3
"""The goals table of one benchmark run.

Reads the JSON that bench/run writes, takes the median of the repetitions
(or the single run with --smoke) and prints two tables: the goals, each
with its figures, its ratio and whether it holds, and the figures behind
them. Every ratio divides two figures of the same run. With --smoke it only
checks that every benchmark ran without error (the ratios of a brief run
mean little) and exits non-zero otherwise.

  ratios.py [--smoke] [--dll-bytes=N] [--counts=counts.json] bench.json

The allocation counters come from counts.json, a run of zynvexauBenchCounts
(the benchmarks beside the hosts' testing build, which counts).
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
        runs[b.get("run_name", b["name"])] = b
    return data, runs, errors


def ns(b):
    scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
    return b["real_time"] * scale


KEYS = (("1", "rows"), ("2", "misses"), ("0", "mixed"))


def main(argv):
    smoke = "--smoke" in argv
    dll = [int(a.split("=", 1)[1]) for a in argv if a.startswith("--dll-bytes=")]
    path = [a for a in argv if not a.startswith("--")][0]
    data, runs, errors = load(path)
    count_paths = [a.split("=", 1)[1] for a in argv if a.startswith("--counts=")]
    counted = runs
    if count_paths:
        _, counted, count_errors = load(count_paths[0])
        errors += count_errors
    if errors:
        print("benchmarks that failed:\n  " + "\n  ".join(errors))
        return 1
    if smoke:
        print("%d benchmarks ran without error" % len(runs))
        return 0

    def t(name):
        return ns(runs[name])

    goals = []  # (measure, figures, ratio, goal, holds)

    def goal(measure, figures, ratio, target, holds):
        goals.append((measure, figures, ratio, target, "yes" if holds else "**no**"))

    for arg, keys in KEYS:
        lib, flat = t("EnumValue_Library/" + arg), t("EnumValue_FlatHashMap/" + arg)
        goal("value name, independent calls, library / flat_hash_map, %s" % keys, "%.2f / %.2f ns" % (lib, flat),
             "%.2f" % (lib / flat), "<= 0.70", lib / flat <= 0.70)
    for arg, keys in KEYS:
        lib, flat = t("EnumValueChain_Library/" + arg), t("EnumValueChain_FlatHashMap/" + arg)
        goal("value name, dependent chain, library / flat_hash_map, %s" % keys, "%.2f / %.2f ns" % (lib, flat),
             "%.2f" % (lib / flat), "<= 1.00", lib / flat <= 1.00)
    lib, gperf = t("EnumType_Library"), t("EnumType_Gperf")
    goal("type name, library / gperf", "%.2f / %.2f ns" % (lib, gperf), "%.2f" % (lib / gperf), "<= 0.80",
         lib / gperf <= 0.80)
    fw, lib = t("EnumValueName_Framework/1"), t("EnumValue_Library/1")
    goal("framework request / GetVexaEnumValueName, over rows", "%.1f / %.2f ns" % (fw, lib), "%.1f" % (fw / lib),
         "<= 12", fw / lib <= 12)
    one = runs["EnumValueName_FrameworkThreads/1/real_time/threads:1"]["items_per_second"]
    eight = runs["EnumValueName_FrameworkThreads/1/real_time/threads:8"]["items_per_second"]
    goal("framework requests per second, 8 threads / 1 thread", "%.2f / %.2f M/s" % (eight / 1e6, one / 1e6),
         "%.2f" % (eight / one), ">= 5", eight / one >= 5)
    allocs = counted["EnumValueName_Framework/1"]["allocs/call"]
    goal("allocations per framework request over a row", "%.3f" % allocs, "", "2: the table object and the name",
         allocs <= 2.0)
    if dll:
        goal("stripped zynvexau.dll", "%d bytes" % dll[0], "%.1f KiB" % (dll[0] / 1024), "<= 100 KiB",
             dll[0] <= 100 * 1024)
    else:
        goals.append(("stripped zynvexau.dll", "not built (windows preset)", "", "<= 100 KiB", "?"))

    details = []  # (measured, figure, ratio)

    def detail(measured, figure, ratio=""):
        details.append((measured, figure, ratio))

    floor = t("EnumValue_Floor/0")
    detail("a call into a library that does nothing, value shape", "%.2f ns" % floor)
    for arg, keys in KEYS:
        lib, flat, umap = (t("EnumValue_%s/%s" % (c, arg)) for c in ("Library", "FlatHashMap", "UnorderedMap"))
        detail("value name, independent, %s: library / unordered_map" % keys, "%.2f / %.2f ns" % (lib, umap),
               "%.2f" % (lib / umap))
        detail("value name, independent, %s: above the floor, library / flat_hash_map" % keys,
               "%.2f / %.2f ns" % (lib - floor, flat - floor), "%.2f" % ((lib - floor) / (flat - floor)))
    chain_floor = t("EnumValueChain_Floor/0")
    detail("the same call in a dependent chain", "%.2f ns" % chain_floor)
    for arg, keys in KEYS:
        lib, umap = t("EnumValueChain_Library/" + arg), t("EnumValueChain_UnorderedMap/" + arg)
        detail("value name, dependent chain, %s: library / unordered_map" % keys, "%.2f / %.2f ns" % (lib, umap),
               "%.2f" % (lib / umap))
    tfloor = t("EnumType_Floor")
    detail("a call into a library that does nothing, type-name shape", "%.2f ns" % tfloor)
    lib, gperf = t("EnumType_Library"), t("EnumType_Gperf")
    detail("type name above the floor, library / gperf", "%.2f / %.2f ns" % (lib - tfloor, gperf - tfloor),
           "%.2f" % ((lib - tfloor) / (gperf - tfloor)))
    for peer, name in (("FlatHashMap", "flat_hash_map"), ("UnorderedMap", "unordered_map")):
        other = t("EnumType_" + peer)
        detail("type name, library / %s<string_view>" % name, "%.2f / %.2f ns" % (lib, other), "%.2f" % (lib / other))
    lib, gperf, flat = (t("EnumTypeChain_" + c) for c in ("Library", "Gperf", "FlatHashMap"))
    detail("type name, dependent chain, library / gperf", "%.2f / %.2f ns" % (lib, gperf), "%.2f" % (lib / gperf))
    detail("type name, dependent chain, library / flat_hash_map", "%.2f / %.2f ns" % (lib, flat), "%.2f" % (lib / flat))
    census = runs["EnumType_Library"]
    detail("full string comparisons per type-name lookup (most; mean)",
           "%g; %.2f" % (census["cmp/call max"], census["cmp/call mean"]))
    detail("allocations per call of either plain export", "%g" % max(
        counted["EnumValue_Library/0"]["allocs/call"], counted["EnumType_Library"]["allocs/call"]))
    for arg, keys in KEYS:
        fw, exp = t("EnumValueName_Framework/" + arg), t("EnumValueName_ExportAndWiden/" + arg)
        detail("framework request / (export + widening), %s" % keys, "%.1f / %.1f ns" % (fw, exp), "%.1f" % (fw / exp))
    for n in (1, 2, 4, 8):
        fw = runs["EnumValueName_FrameworkThreads/1/real_time/threads:%d" % n]["items_per_second"]
        exp = runs["EnumValueName_ExportAndWidenThreads/1/real_time/threads:%d" % n]["items_per_second"]
        detail("requests per second on %d thread%s: framework; export + widening" % (n, "s" if n > 1 else ""),
               "%.2f M/s; %.1f M/s" % (fw / 1e6, exp / 1e6), "%.2f; %.2f" % (
                   fw / runs["EnumValueName_FrameworkThreads/1/real_time/threads:1"]["items_per_second"],
                   exp / runs["EnumValueName_ExportAndWidenThreads/1/real_time/threads:1"]["items_per_second"]))
    for arg, where in (("0", "first"), ("1", "middle"), ("2", "last")):
        fw, widen = t("PropertyName_Framework/" + arg), t("PropertyName_WidenOnly/" + arg)
        detail("property name through the framework, %s row; widening alone" % where, "%.1f; %.1f ns" % (fw, widen))

    ctx = data["context"]
    print("Run on %s, %d CPUs at %s MHz, load average %s; medians of %s." % (
        ctx.get("host_name", "?"), ctx.get("num_cpus", 0), ctx.get("mhz_per_cpu", "?"),
        " ".join("%.1f" % x for x in ctx.get("load_avg", [])) or "?",
        "%s repetitions" % runs["EnumValue_Library/0"].get("repetitions", 1)))
    print()
    print("| measure | figures | ratio | goal | holds |")
    print("|---|---|---:|---|---|")
    for row in goals:
        print("| %s | %s | %s | %s | %s |" % row)
    print()
    print("| measured | figures | ratio |")
    print("|---|---|---:|")
    for row in details:
        print("| %s | %s | %s |" % row)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
