#!/usr/bin/env python3
"""The goals table of benchmark runs.

Reads the JSON that bench/run writes, takes the median of the repetitions
(or the single run with --smoke) and prints two tables: the goals, each
with its figures, its ratio, whether it holds and its floor, and the
figures behind them. Every ratio divides two figures of the same process.

  ratios.py [--smoke] [--partial] [--runs=N] [--aslr=on|off] [--dll-bytes=N]
            [--counts=counts.json] [--readme=README.md] bench.json [bench.json...]

Several bench.json files are the processes of one run: each ratio is taken
within each process and the median over them printed, with its range, so
that what one process's addresses decide (a hash seeded from an address,
the placement of code) shows as spread instead of moving the figure.

With --runs=N the files are N runs of as many processes each, in order:
the tables are those of the last run, and a table before them says per
goal in how many of the N runs it held.

With --smoke (a brief run, whose ratios mean little) the tables are still
worked out, so that every figure they need must be there; it exits non-zero
if a benchmark failed or a figure is missing. --partial allows missing
figures (a run of some benchmarks only): their rows say "not run".

With --readme the tables, with the run's date and machine, also replace
those in that file (between the START and END lines below); bench/run
passes bench/README.md on a full run.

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

# What bounds each goal's library side from below.
EMPTY_CALL = "an empty call into a library"
EMPTY_CALL_CHAINED = "an empty call, chained"
EMPTY_STRLEN = "an empty call + strlen of the name"
EMPTY_STRLEN_CHAINED = "an empty call + strlen, chained"
HOST_ALONE = "the host request without a table object"
HOST_ALONE_AND_BLOCK = HOST_ALONE + "; the same with a block of a table object's size taken and given back"


def machine():
    """The processor's model and count, from /proc/cpuinfo where there is one."""
    try:
        with open("/proc/cpuinfo") as f:
            models = [line.split(":", 1)[1].strip() for line in f if line.startswith("model name")]
        return "%s x %d" % (models[0], len(models)) if models else "?"
    except OSError:
        return "?"


def median(values):
    ordered = sorted(values)
    n = len(ordered)
    return ordered[n // 2] if n % 2 else (ordered[n // 2 - 1] + ordered[n // 2]) / 2


def spread(values, fmt="%.2f"):
    """The median of per-process figures, with their range when there are several."""
    mid = median(values)
    text = fmt % mid
    if len(values) > 1:
        text += (" (" + fmt + "–" + fmt + ")") % (min(values), max(values))
    return mid, text


class Missing(Exception):
    """A figure that the run does not hold."""


def figure(run, name, field=None):
    """The time of benchmark `name` in nanoseconds, or its counter `field`."""
    if name not in run or (field and field not in run[name]):
        raise Missing(name + (" " + field if field else ""))
    return run[name][field] if field else ns(run[name])


def goals_of(processes, counted, dll):
    """The goals of one run: rows of (measure, figures, ratio, ratio text, goal, holds, floor, floor's side);
    holds is None where a figure is missing."""
    goals = []

    def per_process(fn):
        return [fn(lambda name, r=r: figure(r, name), r) for r in processes]

    def goal(measure, target, holds_fn, ratio_fn, figures=None, floor=None, side="", fmt="%.2f"):
        try:
            text = ""
            if figures:
                first, second, ffmt, unit = figures
                text = "%s / %s %s" % (spread(per_process(first), ffmt)[1], spread(per_process(second), ffmt)[1], unit)
            ratio, ratio_text = spread(per_process(ratio_fn), fmt)
            # A floor is a ratio per process, or (taking no arguments) its own
            # text; a tuple of them gives each in turn.
            floors = floor if isinstance(floor, tuple) else (floor,) if floor else ()
            floor_text = "; ".join(f() if f.__code__.co_argcount == 0 else spread(per_process(f), fmt)[1]
                                   for f in floors)
            goals.append((measure, text, ratio, ratio_text, target, holds_fn(ratio), floor_text, side))
        except Missing as missing:
            goals.append((measure, "not run (%s)" % missing, None, "", target, None, "", side))

    def above(time, name, floor):
        return time(name) - time(floor)

    def ratio_of(a, b):
        return lambda time, r: time(a) / time(b)

    def time_of(name):
        return lambda time, r: time(name)

    def versus(measure, target, holds_fn, library, peer, floor=None, side="", fmt="%.2f", time_fmt="%.2f"):
        """A goal on the time of `library` over that of `peer`, both beside it."""
        goal(measure, target, holds_fn, ratio_of(library, peer), (time_of(library), time_of(peer), time_fmt, "ns"),
             floor, side, fmt)

    goal("value name above the empty-call floor, library / flat_hash_map, rows", "<= 0.50 over >= 5 processes",
         lambda x: x <= 0.50 and len(processes) >= 5,
         lambda time, r: above(time, "EnumValue_Library/1", "EnumValue_Floor/0") /
         above(time, "EnumValue_FlatHashMap/1", "EnumValue_Floor/0"),
         (lambda time, r: above(time, "EnumValue_Library/1", "EnumValue_Floor/0"),
          lambda time, r: above(time, "EnumValue_FlatHashMap/1", "EnumValue_Floor/0"), "%.2f", "ns"),
         lambda: "0 (%.2f ns off)" % median(per_process(time_of("EnumValue_Floor/0"))),
         EMPTY_CALL + ", taken off both sides")
    versus("value name, dependent chain, library / flat_hash_map, rows", "<= 0.85", lambda x: x <= 0.85,
           "EnumValueChain_Library/1", "EnumValueChain_FlatHashMap/1",
           ratio_of("EnumValueChain_Floor/0", "EnumValueChain_FlatHashMap/1"), EMPTY_CALL_CHAINED)
    versus("type name, library / gperf", "<= 0.90", lambda x: x <= 0.90, "EnumType_Library", "EnumType_Gperf",
           ratio_of("EnumType_FloorStrlen", "EnumType_Gperf"), EMPTY_STRLEN)
    versus("type name, dependent chain, library / gperf", "<= 1.30", lambda x: x <= 1.30,
           "EnumTypeChain_Library", "EnumTypeChain_Gperf",
           ratio_of("EnumTypeChain_FloorStrlen", "EnumTypeChain_Gperf"), EMPTY_STRLEN_CHAINED)
    versus("framework request / plain export, rows", "<= 19", lambda x: x <= 19,
           "EnumValueName_Framework/1", "EnumValue_Library/1",
           (ratio_of("EnumValueName_HostWithoutTable/1", "EnumValue_Library/1"),
            ratio_of("EnumValueName_HostWithBlock/1", "EnumValue_Library/1")), HOST_ALONE_AND_BLOCK,
           fmt="%.1f", time_fmt="%.1f")
    versus("the library's share: framework request / the host request without a table object, rows", "<= 1.35",
           lambda x: x <= 1.35, "EnumValueName_Framework/1", "EnumValueName_HostWithoutTable/1",
           (lambda time, r: 1.0, ratio_of("EnumValueName_HostWithBlock/1", "EnumValueName_HostWithoutTable/1")),
           HOST_ALONE_AND_BLOCK, time_fmt="%.1f")

    def scaling(benchmark):
        def ratio(time, r):
            name = benchmark + "/1/real_time/threads:%d"
            return figure(r, name % 8, "items_per_second") / figure(r, name % 1, "items_per_second")
        return ratio

    goal("framework requests per second, 8 threads / 1 thread", ">= 6", lambda x: x >= 6,
         scaling("EnumValueName_FrameworkThreads"), None, scaling("EnumValueName_HostWithoutTableThreads"),
         HOST_ALONE + ", its own scaling")
    versus("property name, reverse lookup / forward lookup", "<= 3.3", lambda x: x <= 3.3,
           "BM_AttributesFromPropertyName", "BM_PropertyName",
           ratio_of("BM_ReverseFloorStrlen/0", "BM_PropertyName"), EMPTY_STRLEN)
    versus("value name, reverse lookup / forward lookup", "<= 3.5", lambda x: x <= 3.5,
           "BM_EnumValuesFromName", "BM_EnumValueNameForward",
           ratio_of("BM_ReverseFloorStrlen/1", "BM_EnumValueNameForward"), EMPTY_STRLEN)
    try:
        allocs = figure(counted, "EnumValueName_Framework/1", "allocs/call")
        alone = figure(counted, "EnumValueName_HostWithoutTable/1", "allocs/call")
        goals.append(("allocations per framework request over a row", "%.3f" % allocs, allocs, "",
                      "2: the table object and the name", allocs <= 2.0, "%.3f" % alone, HOST_ALONE))
    except Missing as missing:
        goals.append(("allocations per framework request over a row", "not run (%s)" % missing, None, "",
                      "2: the table object and the name", None, "", HOST_ALONE))
    if dll:
        goals.append(("stripped zynvexau.dll", "%d bytes" % dll[0], dll[0] / 1024, "%.1f KiB" % (dll[0] / 1024),
                      "<= 125 KiB", dll[0] <= 125 * 1024, "", "none measured: no call bounds a size"))
    else:
        goals.append(("stripped zynvexau.dll", "not built (windows preset)", None, "", "<= 125 KiB", None, "", ""))
    return goals


def details_of(runs, processes, counted):
    """The figures behind the goals, from the per-process medians; rows of (measured, figures, ratio)."""
    details = []

    def t(name):
        return median([figure(r, name) for r in processes])

    def detail(measured, fn):
        try:
            figures, ratio = fn()
            details.append((measured, figures, ratio))
        except Missing as missing:
            details.append((measured, "not run (%s)" % missing, ""))

    detail("a call into a library that does nothing, value shape", lambda: ("%.2f ns" % t("EnumValue_Floor/0"), ""))
    for arg, keys in KEYS:
        def lib_umap(arg=arg):
            lib, umap = t("EnumValue_Library/" + arg), t("EnumValue_UnorderedMap/" + arg)
            return "%.2f / %.2f ns" % (lib, umap), "%.2f" % (lib / umap)

        def lib_flat(arg=arg):
            floor = t("EnumValue_Floor/0")
            lib, flat = t("EnumValue_Library/" + arg) - floor, t("EnumValue_FlatHashMap/" + arg) - floor
            return "%.2f / %.2f ns" % (lib, flat), "%.2f" % (lib / flat)

        detail("value name, independent, %s: library / unordered_map" % keys, lib_umap)
        detail("value name, independent, %s: above the floor, library / flat_hash_map" % keys, lib_flat)
    detail("the same call in a dependent chain", lambda: ("%.2f ns" % t("EnumValueChain_Floor/0"), ""))
    for arg, keys in KEYS:
        def chain(arg=arg):
            lib, umap = t("EnumValueChain_Library/" + arg), t("EnumValueChain_UnorderedMap/" + arg)
            return "%.2f / %.2f ns" % (lib, umap), "%.2f" % (lib / umap)
        detail("value name, dependent chain, %s: library / unordered_map" % keys, chain)
    detail("a call into a library that does nothing, type-name shape", lambda: ("%.2f ns" % t("EnumType_Floor"), ""))

    def type_above():
        floor, lib, gperf = t("EnumType_Floor"), t("EnumType_Library"), t("EnumType_Gperf")
        return "%.2f / %.2f ns" % (lib - floor, gperf - floor), "%.2f" % ((lib - floor) / (gperf - floor))

    detail("type name above the floor, library / gperf", type_above)
    for peer, name in (("FlatHashMap", "flat_hash_map"), ("UnorderedMap", "unordered_map")):
        def type_peer(peer=peer):
            lib, other = t("EnumType_Library"), t("EnumType_" + peer)
            return "%.2f / %.2f ns" % (lib, other), "%.2f" % (lib / other)
        detail("type name, library / %s<string_view>" % name, type_peer)
    for peer, name in (("Gperf", "gperf"), ("FlatHashMap", "flat_hash_map")):
        def chain_peer(peer=peer):
            lib, other = t("EnumTypeChain_Library"), t("EnumTypeChain_" + peer)
            return "%.2f / %.2f ns" % (lib, other), "%.2f" % (lib / other)
        detail("type name, dependent chain, library / %s" % name, chain_peer)
    detail("full string comparisons per type-name lookup (most; mean)", lambda: (
        "%g; %.2f" % (figure(runs, "EnumType_Library", "cmp/call max"),
                      figure(runs, "EnumType_Library", "cmp/call mean")), ""))
    detail("allocations per call of either plain export", lambda: ("%g" % max(
        figure(counted, "EnumValue_Library/0", "allocs/call"), figure(counted, "EnumType_Library", "allocs/call")), ""))
    for arg, keys in KEYS:
        def widen(arg=arg):
            fw, exp = t("EnumValueName_Framework/" + arg), t("EnumValueName_ExportAndWiden/" + arg)
            return "%.1f / %.1f ns" % (fw, exp), "%.1f" % (fw / exp)
        detail("framework request / (export + widening), %s" % keys, widen)
    for n in (1, 2, 4, 8):
        def threads(n=n):
            rates = [[figure(r, "%s/1/real_time/threads:%d" % (b, k), "items_per_second")
                      for b in ("EnumValueName_FrameworkThreads", "EnumValueName_HostWithoutTableThreads",
                                "EnumValueName_ExportAndWidenThreads") for k in (n, 1)] for r in processes]
            rate = [median([p[i] for p in rates]) for i in range(6)]
            scale = [median([p[i] / p[i + 1] for p in rates]) for i in (0, 2, 4)]
            return "%.2f; %.2f; %.1f M/s" % (rate[0] / 1e6, rate[2] / 1e6, rate[4] / 1e6), \
                "%.2f; %.2f; %.2f" % tuple(scale)
        detail("requests per second on %d thread%s: framework; host without a table; export + widening" % (
            n, "s" if n > 1 else ""), threads)
    for arg, where in (("0", "first"), ("1", "middle"), ("2", "last")):
        def prop(arg=arg):
            return "%.1f; %.1f ns" % (t("PropertyName_Framework/" + arg), t("PropertyName_WidenOnly/" + arg)), ""
        detail("property name through the framework, %s row; widening alone" % where, prop)
    return details


def run_report(loaded, counted, dll, aslr):
    """The goals and the figures of one run (its processes' files), as lines of Markdown, and its goals."""
    data, runs, _ = loaded[0]
    processes = [r for _, r, _ in loaded]
    goals = goals_of(processes, counted, dll)
    details = details_of(runs, processes, counted)
    ctx = data["context"]
    loads = [" ".join("%.1f" % x for x in d["context"].get("load_avg", [])) or "?" for d, _, _ in loaded]
    repetitions = next((b.get("repetitions", 1) for b in runs.values()), 1)
    report = ["Run of %s on %s (%s, %d CPUs at %s MHz); %d process%s, each the median of %s repetitions, "
              "address randomisation %s; load average at each process's start: %s." % (
                  ctx.get("date", "?"), ctx.get("host_name", "?"), machine(), ctx.get("num_cpus", 0),
                  ctx.get("mhz_per_cpu", "?"), len(processes), "es" if len(processes) > 1 else "", repetitions,
                  {"on": "on (each process at addresses of its own)",
                   "off": "off (setarch -R: every process at the same addresses)"}.get(aslr, "not known"),
                  "; ".join(loads)),
              "Figures and ratios: the median over the processes, (lowest–highest) beside it. The floor is the "
              "same ratio, measured in the same processes, with the library's side replaced by what bounds it "
              "(the last column): an empty call, an empty call and strlen, or the hosts' own request without a "
              "table object; for the 8-thread goal the same scaling of the hosts' own request."]
    report += ["", "| measure | figures | ratio | goal | holds | floor | floor: the library's side replaced by |",
               "|---|---|---:|---|---|---:|---|"]
    for measure, figures, _, ratio_text, target, holds, floor, side in goals:
        held = "not run" if holds is None else "yes" if holds else "**no**"
        report.append("| %s | %s | %s | %s | %s | %s | %s |" % (measure, figures, ratio_text, target, held, floor, side))
    report += ["", "| measured | figures | ratio |", "|---|---|---:|"]
    report += ["| %s | %s | %s |" % row for row in details]
    return report, goals


def holds_report(all_goals, dates):
    """Per goal, its ratio in each run and in how many runs it held."""
    n = len(all_goals)
    lines = ["%d runs (%s); each goal's ratio in each run and in how many it held:" % (n, "; ".join(dates)), "",
             "| measure | goal | " + " | ".join("run %d" % (i + 1) for i in range(n)) + " | held |",
             "|---|---|" + "---:|" * n + "---|"]
    for row in zip(*all_goals):
        measure, target = row[0][0], row[0][4]
        ratios = [(g[3] or g[1]).split(" (")[0] if g[5] is not None else "not run" for g in row]
        held = sum(1 for g in row if g[5])
        lines.append("| %s | %s | %s | %d of %d |" % (measure, target, " | ".join(ratios), held, n))
    return lines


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


def option(argv, name, default=None):
    values = [a.split("=", 1)[1] for a in argv if a.startswith(name + "=")]
    return values[-1] if values else default


def main(argv):
    smoke, partial = "--smoke" in argv, "--partial" in argv
    readme = option(argv, "--readme")
    dll = [int(option(argv, "--dll-bytes"))] if option(argv, "--dll-bytes") else []
    runs_count = int(option(argv, "--runs", "1"))
    aslr = option(argv, "--aslr", "")
    paths = [a for a in argv if not a.startswith("--")]
    if not paths or runs_count < 1 or len(paths) % runs_count:
        raise SystemExit("ratios.py: %d files are not %d runs of as many processes each" % (len(paths), runs_count))
    loaded = [load(path) for path in paths]
    errors = [e for _, _, more in loaded for e in more]
    counted = loaded[0][1]
    if option(argv, "--counts"):
        _, counted, count_errors = load(option(argv, "--counts"))
        errors += count_errors
    if errors:
        print("benchmarks that failed:\n  " + "\n  ".join(errors))
        return 1

    per_run = len(paths) // runs_count
    all_goals, dates, report = [], [], []
    for i in range(runs_count):
        report, goals = run_report(loaded[i * per_run:(i + 1) * per_run], counted, dll, aslr)
        all_goals.append(goals)
        dates.append(loaded[i * per_run][0]["context"].get("date", "?"))
    if runs_count > 1:
        report = holds_report(all_goals, dates) + ["", "The last run:", ""] + report
    missing = [line for line in report if "not run (" in line]
    if smoke:
        report.insert(0, "A brief run: its ratios mean little; the figures show that every benchmark ran.")
    print("\n".join(report))
    if missing and not partial:
        print("figures missing from the run: %d rows" % len(missing))
        return 1
    if readme and not smoke:
        write_into(readme, report)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
