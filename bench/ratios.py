#!/usr/bin/env python3
"""The goals table of one benchmark run.

Reads the JSON that bench/run writes, takes the median of the repetitions
(or the single run with --smoke) and prints two tables: the goals, each
with its figures, its ratio and whether it holds, and the figures behind
them. Every ratio divides two figures of the same run. With --smoke it only
checks that every benchmark ran without error (the ratios of a brief run
mean little) and exits non-zero otherwise.

  ratios.py [--smoke] [--dll-bytes=N] [--counts=counts.json] [--readme=README.md] bench.json [bench.json...]

With --readme the goals table, with the run's date and machine, also
replaces the one in that file (between the START and END lines below);
bench/run passes bench/README.md on a full run.

Several bench.json files are the runs of several processes: each ratio is
taken within each process and the median over them printed, with its range,
so that what one process's addresses decide (a hash seeded from an address,
the placement of code) shows as spread instead of moving the figure.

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


def machine():
    """The processor's model and count, from /proc/cpuinfo where there is one."""
    try:
        with open("/proc/cpuinfo") as f:
            models = [line.split(":", 1)[1].strip() for line in f if line.startswith("model name")]
        return "%s x %d" % (models[0], len(models)) if models else "?"
    except OSError:
        return "?"


def spread(values, fmt="%.2f"):
    """The median of per-process figures, with their range when there are several."""
    ordered = sorted(values)
    n = len(ordered)
    median = ordered[n // 2] if n % 2 else (ordered[n // 2 - 1] + ordered[n // 2]) / 2
    text = fmt % median
    if n > 1:
        text += (" (" + fmt + "–" + fmt + ")") % (ordered[0], ordered[-1])
    return median, text


START = "<!-- The goals table of the last full run: bench/ratios.py --readme writes what follows. -->"
END = "<!-- End of the goals table. -->"


def write_into(path, report):
    """Puts `report` between the START and END lines of the file at `path`."""
    with open(path) as f:
        text = f.read()
    if START not in text or END not in text:
        raise SystemExit("%s: no goals table between %r and %r" % (path, START, END))
    before, rest = text.split(START, 1)
    after = rest.split(END, 1)[1]
    with open(path, "w") as f:
        f.write(before + START + "\n\n" + "\n".join(report) + "\n\n" + END + after)


def main(argv):
    smoke = "--smoke" in argv
    readme = [a.split("=", 1)[1] for a in argv if a.startswith("--readme=")]
    dll = [int(a.split("=", 1)[1]) for a in argv if a.startswith("--dll-bytes=")]
    paths = [a for a in argv if not a.startswith("--")]
    loaded = [load(path) for path in paths]
    data, runs, errors = loaded[0]
    processes = [r for _, r, _ in loaded]
    for _, _, more in loaded[1:]:
        errors += more
    count_paths = [a.split("=", 1)[1] for a in argv if a.startswith("--counts=")]
    counted = runs
    if count_paths:
        _, counted, count_errors = load(count_paths[0])
        errors += count_errors
    if errors:
        print("benchmarks that failed:\n  " + "\n  ".join(errors))
        return 1
    if smoke:
        print("%d benchmarks ran without error" % sum(len(r) for r in processes))
        return 0

    # Every figure below is the median over the processes of each process's
    # own median: a ratio is taken within one process, then across them.
    def per_process(fn):
        return [fn(lambda name, r=r: ns(r[name]), r) for r in processes]

    def t(name):
        return spread(per_process(lambda time, r: time(name)))[0]

    goals = []  # (measure, figures, ratio, goal, holds, floor)

    def goal(measure, figure_fn, ratio_fn, target, holds_fn, floor_fn=None, fmt="%.2f"):
        figures = spread(per_process(figure_fn[0]), figure_fn[1])[1] + " / " + \
            spread(per_process(figure_fn[2]), figure_fn[1])[1] + " " + figure_fn[3] if figure_fn else ""
        ratio, ratio_text = spread(per_process(ratio_fn), fmt)
        floor_text = spread(per_process(floor_fn), fmt)[1] if floor_fn else ""
        goals.append((measure, figures, ratio_text, target, "yes" if holds_fn(ratio) else "**no**", floor_text))

    def above(time, name, floor):
        return time(name) - time(floor)

    goal("value name above the empty-call floor, library / flat_hash_map, rows",
         (lambda time, r: above(time, "EnumValue_Library/1", "EnumValue_Floor/0"), "%.2f",
          lambda time, r: above(time, "EnumValue_FlatHashMap/1", "EnumValue_Floor/0"), "ns"),
         lambda time, r: above(time, "EnumValue_Library/1", "EnumValue_Floor/0") /
         above(time, "EnumValue_FlatHashMap/1", "EnumValue_Floor/0"),
         "<= 0.50 over >= 5 processes", lambda x: x <= 0.50 and len(processes) >= 5)
    goal("value name, dependent chain, library / flat_hash_map, rows",
         (lambda time, r: time("EnumValueChain_Library/1"), "%.2f",
          lambda time, r: time("EnumValueChain_FlatHashMap/1"), "ns"),
         lambda time, r: time("EnumValueChain_Library/1") / time("EnumValueChain_FlatHashMap/1"),
         "<= 0.85", lambda x: x <= 0.85,
         lambda time, r: time("EnumValueChain_Floor/0") / time("EnumValueChain_FlatHashMap/1"))
    goal("type name, library / gperf",
         (lambda time, r: time("EnumType_Library"), "%.2f", lambda time, r: time("EnumType_Gperf"), "ns"),
         lambda time, r: time("EnumType_Library") / time("EnumType_Gperf"), "<= 0.90", lambda x: x <= 0.90,
         lambda time, r: time("EnumType_FloorStrlen") / time("EnumType_Gperf"))
    goal("type name, dependent chain, library / gperf",
         (lambda time, r: time("EnumTypeChain_Library"), "%.2f", lambda time, r: time("EnumTypeChain_Gperf"), "ns"),
         lambda time, r: time("EnumTypeChain_Library") / time("EnumTypeChain_Gperf"), "<= 1.30",
         lambda x: x <= 1.30, lambda time, r: time("EnumTypeChain_FloorStrlen") / time("EnumTypeChain_Gperf"))
    goal("framework request / plain export, rows",
         (lambda time, r: time("EnumValueName_Framework/1"), "%.1f", lambda time, r: time("EnumValue_Library/1"), "ns"),
         lambda time, r: time("EnumValueName_Framework/1") / time("EnumValue_Library/1"), "<= 19",
         lambda x: x <= 19, lambda time, r: time("EnumValueName_HostWithoutTable/1") / time("EnumValue_Library/1"),
         fmt="%.1f")
    goal("the library's share: framework request / the host request without a table object, rows",
         (lambda time, r: time("EnumValueName_Framework/1"), "%.1f",
          lambda time, r: time("EnumValueName_HostWithoutTable/1"), "ns"),
         lambda time, r: time("EnumValueName_Framework/1") / time("EnumValueName_HostWithoutTable/1"), "<= 1.35",
         lambda x: x <= 1.35, lambda time, r: 1.0)

    def rate(r, n):
        return r["EnumValueName_FrameworkThreads/1/real_time/threads:%d" % n]["items_per_second"]

    goal("framework requests per second, 8 threads / 1 thread", None,
         lambda time, r: rate(r, 8) / rate(r, 1), ">= 6", lambda x: x >= 6)
    goal("property name, reverse lookup / forward lookup",
         (lambda time, r: time("BM_AttributesFromPropertyName"), "%.2f", lambda time, r: time("BM_PropertyName"), "ns"),
         lambda time, r: time("BM_AttributesFromPropertyName") / time("BM_PropertyName"), "<= 3.3",
         lambda x: x <= 3.3)
    goal("value name, reverse lookup / forward lookup",
         (lambda time, r: time("BM_EnumValuesFromName"), "%.2f", lambda time, r: time("BM_EnumValueNameForward"), "ns"),
         lambda time, r: time("BM_EnumValuesFromName") / time("BM_EnumValueNameForward"), "<= 3.5",
         lambda x: x <= 3.5)
    allocs = counted["EnumValueName_Framework/1"]["allocs/call"]
    goals.append(("allocations per framework request over a row", "%.3f" % allocs, "",
                  "2: the table object and the name", "yes" if allocs <= 2.0 else "**no**", ""))
    if dll:
        goals.append(("stripped zynvexau.dll", "%d bytes" % dll[0], "%.1f KiB" % (dll[0] / 1024), "<= 125 KiB",
                      "yes" if dll[0] <= 125 * 1024 else "**no**", ""))
    else:
        goals.append(("stripped zynvexau.dll", "not built (windows preset)", "", "<= 125 KiB", "?", ""))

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

    report = []
    ctx = data["context"]
    loads = [" ".join("%.1f" % x for x in d["context"].get("load_avg", [])) or "?" for d, _, _ in loaded]
    report.append("Run of %s on %s (%s, %d CPUs at %s MHz); %d process%s, each the median of %s repetitions; load "
          "average at each process's start: %s." % (
              ctx.get("date", "?"), ctx.get("host_name", "?"), machine(), ctx.get("num_cpus", 0),
              ctx.get("mhz_per_cpu", "?"), len(processes), "es" if len(processes) > 1 else "",
              runs["EnumValue_Library/0"].get("repetitions", 1), "; ".join(loads)))
    report.append("Figures and ratios: the median over the processes, (lowest–highest) beside it. The floor is the "
          "same ratio with the library's side replaced by what bounds it: an empty call, an empty call and "
          "strlen, or the hosts' own request without a table object.")
    report += ["", "| measure | figures | ratio | goal | holds | floor |", "|---|---|---:|---|---|---:|"]
    report += ["| %s | %s | %s | %s | %s | %s |" % row for row in goals]
    report += ["", "| measured | figures | ratio |", "|---|---|---:|"]
    report += ["| %s | %s | %s |" % row for row in details]
    print("\n".join(report))
    for path in readme:
        write_into(path, report)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
