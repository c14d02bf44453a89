#!/usr/bin/env python3
"""The goals table of benchmark runs.

Reads the JSON that bench/run writes, takes the median of the repetitions
(or the single run with --smoke) and prints two tables: the goals, each
with its figures, its ratio, whether it holds and its floor, and the
figures behind them. Every ratio divides two figures of the same process.

  ratios.py [--smoke] [--partial] [--runs=N] [--aslr=on|off] [--dll-bytes=N]
            [--counts=counts.json] [--library=figures.json[,figures.json...]] [--readme=README.md]
            bench.json [bench.json...]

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
(the benchmarks beside the hosts' testing build, which counts). The
start-up, memory and size figures come from one file per run that
bench/libraryFigures.py writes, given in the order of the runs.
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
# The key orders, each benchmark's last argument (bench/benchKeys.h).
REPEATED, WALK = "0", "1"
ORDERS = ((REPEATED, "repeated"), (WALK, "walk"))

# What bounds each goal's library side from below.
EMPTY_CALL = "an empty call into a library"
EMPTY_CALL_CHAINED = "an empty call, chained"
EMPTY_STRLEN = "an empty call + strlen of the name"
ONE_CLASS = "the request with one table class for every attribute"
ONE_CLASS_SCALING = "the request with one table class, its own 8 / 1 over the hosts'"
EMPTY_LIBRARY = "an empty library with the same dependencies"
HOST_ALONE = "the host request without a table object"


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


def goals_of(processes, counted, dll, library=None):
    """The goals of one run: rows of (measure, figures, ratio, ratio text, goal, holds, floor, floor's side, order);
    holds is None where a figure is missing. `library` holds the run's start-up, memory and size figures
    (libraryFigures.py)."""
    goals = []

    def per_process(fn):
        return [fn(lambda name, r=r: figure(r, name), r) for r in processes]

    def goal(measure, order, target, holds_fn, ratio_fn, figures=None, floor=None, side="", fmt="%.2f"):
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
            goals.append((measure, text, ratio, ratio_text, target, holds_fn(ratio), floor_text, side, order))
        except Missing as missing:
            goals.append((measure, "not run (%s)" % missing, None, "", target, None, "", side, order))

    def ratio_of(a, b):
        return lambda time, r: time(a) / time(b)

    def time_of(name):
        return lambda time, r: time(name)

    def versus(measure, order, target, holds_fn, library, peer, floor=None, side="", fmt="%.2f", time_fmt="%.2f"):
        """A goal on the time of `library` over that of `peer`, both beside it."""
        goal(measure, order, target, holds_fn, ratio_of(library, peer),
             (time_of(library), time_of(peer), time_fmt, "ns"), floor, side, fmt)

    def at_most(bound):
        return lambda x: x <= bound

    versus("value name, rows and misses mixed, library / flat_hash_map", "walk", "<= 0.25", at_most(0.25),
           "EnumValue_Library/0/" + WALK, "EnumValue_FlatHashMap/0/" + WALK,
           ratio_of("EnumValue_Floor/0/" + WALK, "EnumValue_FlatHashMap/0/" + WALK), EMPTY_CALL)
    versus("value name, dependent chain of rows, library / flat_hash_map", "walk", "<= 0.80", at_most(0.80),
           "EnumValueChain_Library/1/" + WALK, "EnumValueChain_FlatHashMap/1/" + WALK,
           ratio_of("EnumValueChain_Floor/1/" + WALK, "EnumValueChain_FlatHashMap/1/" + WALK), EMPTY_CALL_CHAINED)
    versus("value name, rows, library / flat_hash_map", "walk", "<= 0.45", at_most(0.45),
           "EnumValue_Library/1/" + WALK, "EnumValue_FlatHashMap/1/" + WALK,
           ratio_of("EnumValue_Floor/0/" + WALK, "EnumValue_FlatHashMap/1/" + WALK), EMPTY_CALL)
    for order, order_name, bound in ((WALK, "walk", 0.80), (REPEATED, "repeated", 0.75)):
        versus("type name, library / gperf", order_name, "<= %.2f" % bound, at_most(bound),
               "EnumType_Library/" + order, "EnumType_Gperf/" + order,
               ratio_of("EnumType_FloorStrlen/" + order, "EnumType_Gperf/" + order), EMPTY_STRLEN)
    for what, lookup, names in (("value", "BM_EnumValuesFromName/", "1"),
                                ("property", "BM_AttributesFromPropertyName/", "0")):
        floor = "BM_ReverseFloorStrlen/%s/%s" % (names, REPEATED)
        versus("%s name, reverse lookup / (empty call + strlen of the same names)" % what, "repeated", "<= 1.80",
               at_most(1.80), lookup + REPEATED, floor, lambda: "1.00", EMPTY_STRLEN + ", itself")
    for order, order_name, bound in ((REPEATED, "repeated", 1.03), (WALK, "walk", 1.06)):
        versus("framework request / the one-class table floor, rows", order_name, "<= %.2f" % bound,
               at_most(bound), "EnumValueName_Framework/1/" + order, "EnumValueName_OneClassTable/1/" + order,
               (lambda: "1.00", ratio_of("EnumValueName_HostWithoutTable/1/" + order,
                                         "EnumValueName_OneClassTable/1/" + order)),
               ONE_CLASS + ", itself; " + HOST_ALONE, time_fmt="%.1f")

    def scaling(benchmark):
        def ratio(time, r):
            name = benchmark + "/1/0/real_time/threads:%d"
            return figure(r, name % 8, "items_per_second") / figure(r, name % 1, "items_per_second")
        return ratio

    def over_hosts(benchmark):
        own, hosts = scaling(benchmark), scaling("EnumValueName_HostWithoutTableThreads")
        return lambda time, r: own(time, r) / hosts(time, r)

    goal("framework requests per second, 8 threads / 1, over the hosts' own 8 / 1, same run", "repeated",
         ">= 0.95", lambda x: x >= 0.95, over_hosts("EnumValueName_FrameworkThreads"), None,
         over_hosts("EnumValueName_OneClassTableThreads"), ONE_CLASS_SCALING)

    def from_library(measure, target, holds_fn, own, floor, unit_text, side):
        """A goal on one of the run's library figures (no processes, no order)."""
        if library is None:
            goals.append((measure, "not run (bench/libraryFigures.py)", None, "", target, None, "", side, ""))
            return
        value, figures, ratio_text = own(library)
        goals.append((measure, figures, value, ratio_text, target, holds_fn(value), floor(library), side, ""))

    from_library("private dirty memory of the library's mapping, per process", "<= 48 kB", at_most(48),
                 lambda f: (f["library"]["private_dirty_kb"], "%d kB" % f["library"]["private_dirty_kb"],
                            "%d kB" % f["library"]["private_dirty_kb"]),
                 lambda f: "%d kB" % f["empty"]["private_dirty_kb"], "kB", EMPTY_LIBRARY)
    from_library("dlopen to first answer, hosts loaded / an empty library's", "<= 2.5", at_most(2.5),
                 lambda f: (f["library"]["us"] / f["empty"]["us"],
                            "%.0f / %.0f µs" % (f["library"]["us"], f["empty"]["us"]),
                            "%.2f" % (f["library"]["us"] / f["empty"]["us"])),
                 lambda f: "1.00", "", EMPTY_LIBRARY + ", itself")
    from_library("stripped libzynvexau.so", "<= 200,000 B", at_most(200000),
                 lambda f: (f["library"]["stripped_bytes"], "%d bytes" % f["library"]["stripped_bytes"],
                            "{:,} B".format(f["library"]["stripped_bytes"])),
                 lambda f: "{:,} B".format(f["empty"]["stripped_bytes"]), "", EMPTY_LIBRARY)
    if dll:
        goals.append(("stripped zynvexau.dll (platform ABI build)", "%d bytes" % dll[0], dll[0],
                      "{:,} B".format(dll[0]), "<= 122,368 B", dll[0] <= 122368, "",
                      "none measured: no call bounds a size", ""))
    else:
        goals.append(("stripped zynvexau.dll (platform ABI build)", "not built (windows preset)", None, "",
                      "<= 122,368 B", None, "", "", ""))
    try:
        allocs = figure(counted, "EnumValueName_Framework/1/0", "allocs/call")
        alone = figure(counted, "EnumValueName_HostWithoutTable/1/0", "allocs/call")
        goals.append(("allocations per framework request over a row", "%.3f" % allocs, allocs, "",
                      "2: the table object and the name", allocs <= 2.0, "%.3f" % alone, HOST_ALONE, "repeated"))
    except Missing as missing:
        goals.append(("allocations per framework request over a row", "not run (%s)" % missing, None, "",
                      "2: the table object and the name", None, "", HOST_ALONE, "repeated"))
    return goals


def details_of(runs, processes, counted, library=None):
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

    def pair(measured, a, b, fmt="%.2f"):
        def fn():
            x, y = t(a), t(b)
            return (fmt + " / " + fmt + " ns") % (x, y), "%.2f" % (x / y)
        detail(measured, fn)

    # The value names' two ways of asking: the benchmarks' prefix, the key set
    # of their floor, and their names in the table.
    ways = (("EnumValue", "0", "independent", "a call into a library that does nothing, value shape"),
            ("EnumValueChain", "1", "dependent chain", "the same call in a dependent chain"))
    for order, order_name in ORDERS:
        for prefix, floor_keys, way, floor_name in ways:
            floor = "%s_Floor/%s/%s" % (prefix, floor_keys, order)
            detail("%s, %s" % (floor_name, order_name), lambda floor=floor: ("%.2f ns" % t(floor), ""))
            for arg, keys in KEYS:
                for peer, name in (("FlatHashMap", "flat_hash_map"), ("UnorderedMap", "unordered_map")):
                    pair("value name, %s, %s, %s: library / %s" % (way, keys, order_name, name),
                         "%s_Library/%s/%s" % (prefix, arg, order), "%s_%s/%s/%s" % (prefix, peer, arg, order))
    for order, order_name in ORDERS:
        detail("a call into a library that does nothing, type-name shape, %s" % order_name,
               lambda order=order: ("%.2f ns" % t("EnumType_Floor/" + order), ""))
        for peer, name in (("FlatHashMap", "flat_hash_map<string_view>"),
                           ("UnorderedMap", "unordered_map<string_view>")):
            pair("type name, %s: library / %s" % (order_name, name), "EnumType_Library/" + order,
                 "EnumType_%s/%s" % (peer, order))
        for peer, name in (("Gperf", "gperf"), ("FlatHashMap", "flat_hash_map")):
            pair("type name, dependent chain, %s: library / %s" % (order_name, name),
                 "EnumTypeChain_Library/" + order, "EnumTypeChain_%s/%s" % (peer, order))
    detail("full string comparisons per type-name lookup (most; mean)", lambda: (
        "%g; %.2f" % (figure(runs, "EnumType_Library/0", "cmp/call max"),
                      figure(runs, "EnumType_Library/0", "cmp/call mean")), ""))
    detail("allocations per call of either plain export", lambda: ("%g" % max(
        figure(counted, "EnumValue_Library/0/0", "allocs/call"), figure(counted, "EnumType_Library/0", "allocs/call")),
        ""))
    for order, order_name in ORDERS:
        pair("value name, reverse lookup, %s: library / (empty call + strlen)" % order_name,
             "BM_EnumValuesFromName/" + order, "BM_ReverseFloorStrlen/1/" + order)
        pair("property name, reverse lookup, %s: library / (empty call + strlen)" % order_name,
             "BM_AttributesFromPropertyName/" + order, "BM_ReverseFloorStrlen/0/" + order)
    for order, order_name in ORDERS:
        for arg, keys in KEYS:
            pair("framework request / (export + widening), %s, %s" % (keys, order_name),
                 "EnumValueName_Framework/%s/%s" % (arg, order), "EnumValueName_ExportAndWiden/%s/%s" % (arg, order),
                 "%.1f")
            pair("framework request / the one-class table floor, %s, %s" % (keys, order_name),
                 "EnumValueName_Framework/%s/%s" % (arg, order), "EnumValueName_OneClassTable/%s/%s" % (arg, order),
                 "%.1f")
            pair("the one-class table floor / the host request without a table object, %s, %s" % (keys, order_name),
                 "EnumValueName_OneClassTable/%s/%s" % (arg, order),
                 "EnumValueName_HostWithoutTable/%s/%s" % (arg, order), "%.1f")
        pair("the host request with a block / without, rows, %s" % order_name,
             "EnumValueName_HostWithBlock/1/" + order, "EnumValueName_HostWithoutTable/1/" + order, "%.1f")
    threads = ("EnumValueName_FrameworkThreads", "EnumValueName_OneClassTableThreads",
               "EnumValueName_HostWithoutTableThreads", "EnumValueName_ExportAndWidenThreads")
    for n in (1, 2, 4, 8):
        def scaling(n=n):
            rates = [[figure(r, "%s/1/0/real_time/threads:%d" % (b, k), "items_per_second")
                      for b in threads for k in (n, 1)] for r in processes]
            rate = [median([p[i] for p in rates]) for i in range(8)]
            scale = [median([p[i] / p[i + 1] for p in rates]) for i in (0, 2, 4, 6)]
            return "%.2f; %.2f; %.2f; %.1f M/s" % tuple(rate[i] / 1e6 for i in (0, 2, 4, 6)), \
                "%.2f; %.2f; %.2f; %.2f" % tuple(scale)
        detail("requests per second on %d thread%s, repeated: framework; one-class table; host without a table; "
               "export + widening" % (n, "s" if n > 1 else ""), scaling)
    for arg, where in (("0", "first"), ("1", "middle"), ("2", "last")):
        def prop(arg=arg):
            return "%.1f; %.1f ns" % (t("PropertyName_Framework/" + arg), t("PropertyName_WidenOnly/" + arg)), ""
        detail("property name through the framework, %s row; widening alone" % where, prop)
    if library is not None:
        relocations = library["library"].get("relocations", {})
        details.append(("the library's relocations: " + "; ".join(relocations),
                        "; ".join(str(n) for n in relocations.values()), ""))
        details.append(("private dirty memory of each host's mapping",
                        "; ".join("%s %d kB" % item for item in library.get("hosts", {}).items()), ""))
    return details


def run_report(loaded, counted, dll, aslr, library=None):
    """The goals and the figures of one run (its processes' files), as lines of Markdown, and its goals."""
    data, runs, _ = loaded[0]
    processes = [r for _, r, _ in loaded]
    goals = goals_of(processes, counted, dll, library)
    details = details_of(runs, processes, counted, library)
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
              "(the last column): an empty call, an empty call and strlen, the request with one table class for "
              "every attribute, or an empty library. The order is the keys': repeated (one shuffled order again "
              "and again, which the processor learns) or walk (a position drawn for every call, never repeating)."]
    report += ["", "| measure | order | figures | ratio | goal | holds | floor | floor: the library's side replaced by |",
               "|---|---|---|---:|---|---|---:|---|"]
    for measure, figures, _, ratio_text, target, holds, floor, side, order in goals:
        held = "not run" if holds is None else "yes" if holds else "**no**"
        report.append("| %s | %s | %s | %s | %s | %s | %s | %s |" % (
            measure, order or "—", figures, ratio_text, target, held, floor, side))
    report += ["", "| measured | figures | ratio |", "|---|---|---:|"]
    report += ["| %s | %s | %s |" % row for row in details]
    return report, goals


def holds_report(all_goals, dates):
    """Per goal, its ratio in each run and in how many runs it held."""
    n = len(all_goals)
    lines = ["%d runs (%s); each goal's ratio in each run and in how many it held:" % (n, "; ".join(dates)), "",
             "| measure | order | goal | " + " | ".join("run %d" % (i + 1) for i in range(n)) + " | held |",
             "|---|---|---|" + "---:|" * n + "---|"]
    for row in zip(*all_goals):
        measure, target, order = row[0][0], row[0][4], row[0][8]
        ratios = [(g[3] or g[1]).split(" (")[0] if g[5] is not None else "not run" for g in row]
        held = sum(1 for g in row if g[5])
        lines.append("| %s | %s | %s | %s | %d of %d |" % (measure, order or "—", target, " | ".join(ratios), held, n))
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
    # One file of library figures per run, in the order of the runs.
    libraries = []
    for path in (option(argv, "--library", "") or "").split(","):
        if path:
            with open(path) as f:
                libraries.append(json.load(f))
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
        library = libraries[i] if i < len(libraries) else None
        report, goals = run_report(loaded[i * per_run:(i + 1) * per_run], counted, dll, aslr, library)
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
