#!/usr/bin/env python3
"""Checks of bench/ratios.py over made-up runs whose ratios are known:
each goal's ratio and floor from the right figures of the right key order,
the library's memory, start-up and size goals from its figures, the holds
counted over several runs (each with its own library figures), and a
missing figure failing a smoke run. bench/run --smoke runs it."""
import contextlib
import io
import json
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ratios  # noqa: E402

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def benchmarks(times, rates=None):
    """A process's medians: names to nanoseconds, and to requests per second."""
    made = {name: {"name": name, "run_name": name, "real_time": t, "time_unit": "ns"} for name, t in times.items()}
    for name, rate in (rates or {}).items():
        made[name] = {"name": name, "run_name": name, "real_time": 1.0, "time_unit": "ns", "items_per_second": rate}
    return made


def row(goals, start, order=None):
    """The goal whose measure begins with `start`, in the key order `order` when it is given."""
    found = [g for g in goals if g[0].startswith(start) and (order is None or g[8] == order)]
    return found[0] if found else None


FRAMEWORK = {"EnumValueName_Framework/1/0": 60.0, "EnumValueName_OneClassTable/1/0": 59.0,
             "EnumValueName_HostWithoutTable/1/0": 47.2, "EnumValueName_Framework/1/1": 66.0,
             "EnumValueName_OneClassTable/1/1": 60.0, "EnumValueName_HostWithoutTable/1/1": 48.0}
THREADS = "EnumValueName_%sThreads/1/0/real_time/threads:%d"


def threads(framework8, one8, host8):
    return {THREADS % ("Framework", 1): 10.0, THREADS % ("Framework", 8): framework8,
            THREADS % ("OneClassTable", 1): 10.0, THREADS % ("OneClassTable", 8): one8,
            THREADS % ("HostWithoutTable", 1): 20.0, THREADS % ("HostWithoutTable", 8): host8}


# (what, processes' times, processes' rates, goal's start and order, ratio, floor text, holds)
CASES = [
    ("framework / one-class floor, repeated: the floor's own and the host alone beside it", [FRAMEWORK], None,
     ("framework request / the one-class", "repeated"), 60.0 / 59.0, "1.00; 0.80", True),
    ("framework / one-class floor, walk, over its bound", [FRAMEWORK], None,
     ("framework request / the one-class", "walk"), 1.1, "1.00; 0.80", False),
    ("scaling over the hosts' own, the one class's beside it", [{}], [threads(60.0, 70.0, 120.0)],
     ("framework requests per second", "repeated"), 1.0, "1.17", True),
    ("scaling under the hosts' own", [{}], [threads(50.0, 70.0, 120.0)],
     ("framework requests per second", "repeated"), 5.0 / 6.0, "1.17", False),
    ("reverse lookup over its strlen floor, repeated keys", [{"BM_AttributesFromPropertyName/0": 5.0,
                                                             "BM_ReverseFloorStrlen/0/0": 2.5,
                                                             "BM_AttributesFromPropertyName/1": 99.0}], None,
     ("property name, reverse", "repeated"), 2.0, "1.00", False),
    ("type name on the walk, floor of strlen", [{"EnumType_Library/1": 6.0, "EnumType_Gperf/1": 8.0,
                                                 "EnumType_FloorStrlen/1": 4.0, "EnumType_Library/0": 99.0}],
     None, ("type name, library / gperf", "walk"), 0.75, "0.50", True),
    ("type name, repeated keys, over its bound", [{"EnumType_Library/0": 3.9, "EnumType_Gperf/0": 5.0,
                                                   "EnumType_FloorStrlen/0": 2.5}], None,
     ("type name, library / gperf", "repeated"), 0.78, "0.50", False),
    ("mixed keys on the walk, the median over processes",
     [{"EnumValue_Library/0/1": a, "EnumValue_FlatHashMap/0/1": 20.0, "EnumValue_Floor/0/1": 2.0}
      for a in (4.0, 5.0, 9.0)], None, ("value name, rows and misses", "walk"), 0.25, "0.10 (0.10–0.10)", True),
    ("mixed keys on the walk, just over its bound", [{"EnumValue_Library/0/1": 5.2, "EnumValue_FlatHashMap/0/1": 20.0,
                                                     "EnumValue_Floor/0/1": 2.0, "EnumValue_Library/0/0": 1.0}],
     None, ("value name, rows and misses", "walk"), 0.26, "0.10", False),
    ("a chain of rows on the walk", [{"EnumValueChain_Library/1/1": 8.0, "EnumValueChain_FlatHashMap/1/1": 10.0,
                                      "EnumValueChain_Floor/1/1": 2.0}], None,
     ("value name, dependent chain", "walk"), 0.8, "0.20", True),
    ("rows on the walk: the floor is the empty call over the mixed set", [{
        "EnumValue_Library/1/1": 2.0, "EnumValue_FlatHashMap/1/1": 4.0, "EnumValue_Floor/0/1": 1.0}], None,
     ("value name, rows, library", "walk"), 0.5, "0.25", False),
]

for what, times, rates, (start, order), ratio, floor, holds in CASES:
    processes = [benchmarks(t, (rates or [None] * len(times))[i]) for i, t in enumerate(times)]
    goal = row(ratios.goals_of(processes, {}, []), start, order)
    check(goal is not None and goal[2] is not None and abs(goal[2] - ratio) < 1e-9,
          "%s: ratio %r, expected %r" % (what, goal and goal[2], ratio))
    check(goal is not None and goal[6] == floor, "%s: floor %r, expected %r" % (what, goal and goal[6], floor))
    check(goal is not None and goal[5] is holds, "%s: holds %r, expected %r" % (what, goal and goal[5], holds))

spread = row(ratios.goals_of([benchmarks(
    {"EnumValueChain_Library/1/1": a, "EnumValueChain_FlatHashMap/1/1": 10.0, "EnumValueChain_Floor/1/1": 2.0})
    for a in (7.0, 8.0, 9.5)], {}, []), "value name, dependent chain", "walk")
check(spread[3] == "0.80 (0.70–0.95)", "the range over processes: %r" % spread[3])
check(row(ratios.goals_of([benchmarks({})], {}, []), "framework request / the one-class", "walk")[5] is None,
      "a goal without its figures holds nothing")
allocs = {"EnumValueName_Framework/1/0": {"allocs/call": 2.0},
          "EnumValueName_HostWithoutTable/1/0": {"allocs/call": 1.0}}
allocs_row = row(ratios.goals_of([benchmarks({})], allocs, []), "allocations")
check(allocs_row[5] is True and allocs_row[6] == "1.000", "allocations and their floor: %r" % (allocs_row,))
allocs["EnumValueName_Framework/1/0"]["allocs/call"] = 3.0
check(row(ratios.goals_of([benchmarks({})], allocs, []), "allocations")[5] is False, "three allocations held")

# The library's figures: memory, start-up against the empty library, size.
LIBRARY = {"library": {"us": 125.0, "private_dirty_kb": 52, "stripped_bytes": 186480},
           "empty": {"us": 50.0, "private_dirty_kb": 8, "stripped_bytes": 14152}}
library_goals = ratios.goals_of([benchmarks({})], {}, [], LIBRARY)
memory = row(library_goals, "private dirty")
check(memory[2] == 52 and memory[5] is False and memory[6] == "8 kB", "private dirty over 48 kB: %r" % (memory,))
startup = row(library_goals, "dlopen")
check(startup[2] == 2.5 and startup[5] is True and startup[1] == "125 / 50 µs", "start-up at its bound: %r" % (startup,))
slow = dict(LIBRARY, library=dict(LIBRARY["library"], us=130.0))
check(row(ratios.goals_of([benchmarks({})], {}, [], slow), "dlopen")[5] is False, "start-up at 2.6 times held")
size = row(library_goals, "stripped libzynvexau.so")
check(size[5] is True and size[6] == "14,152 B", "the library's size and the empty one's: %r" % (size,))
check(row(ratios.goals_of([benchmarks({})], {}, []), "private dirty")[5] is None,
      "a memory goal without the library's figures holds nothing")
dll = row(ratios.goals_of([benchmarks({})], {}, [122369]), "stripped zynvexau.dll")
check(dll[5] is False, "a DLL a byte over 122,368 held")


def main_of(args, runs):
    """ratios.main over files of the given processes' benchmarks; its status and what it printed."""
    with tempfile.TemporaryDirectory() as folder:
        paths = []
        for i, process in enumerate(runs):
            path = os.path.join(folder, "%d.json" % i)
            with open(path, "w") as f:
                json.dump({"context": {"date": "day %d" % i}, "benchmarks": list(process.values())}, f)
            paths.append(path)
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed):
            status = ratios.main(args + paths)
        return status, printed.getvalue()


# Three runs of one process; the walk's framework goal holds in the first
# and last only; each run its own library figures.
walks = [benchmarks(dict(FRAMEWORK, **{"EnumValueName_Framework/1/1": f})) for f in (60.0, 72.0, 63.0)]


def library_files(folder, figures):
    paths = []
    for i, f in enumerate(figures):
        paths.append(os.path.join(folder, "library-%d.json" % i))
        with open(paths[-1], "w") as out:
            json.dump(f, out)
    return ",".join(paths)


with tempfile.TemporaryDirectory() as folder:
    small = dict(LIBRARY, library=dict(LIBRARY["library"], private_dirty_kb=40))
    libraries = library_files(folder, [LIBRARY, small, LIBRARY])
    status, printed = main_of(["--runs=3", "--partial", "--library=" + libraries], walks)
lines = printed.splitlines()
walk_line = [line for line in lines if line.startswith("| framework request / the one-class") and "| walk |" in line
             and "of 3" in line]
check(status == 0 and walk_line and walk_line[0].endswith("| 1.00 | 1.20 | 1.05 | 2 of 3 |"),
      "holds over three runs: %r" % walk_line)
memory_line = [line for line in lines if line.startswith("| private dirty") and "of 3" in line]
check(memory_line and memory_line[0].endswith("| 52 kB | 40 kB | 52 kB | 1 of 3 |"),
      "each run's own library figures: %r" % memory_line)
check("The last run:" in printed and "day 2" in printed.split("The last run:")[1], "the tables are the last run's")
status, printed = main_of(["--smoke"], [benchmarks(FRAMEWORK)])
check(status == 1 and "not run (" in printed, "a smoke run with figures missing passed")
status, _ = main_of(["--smoke", "--partial"], [benchmarks(FRAMEWORK)])
check(status == 0, "a partial smoke run failed")
with contextlib.redirect_stdout(io.StringIO()):
    try:
        main_of(["--runs=2"], walks)
        check(False, "three files taken as two runs")
    except SystemExit:
        pass

for failure in failures:
    print("FAILED: " + failure)
print("ratios.py: %s" % ("%d checks failed" % len(failures) if failures else "every check passed"))
sys.exit(1 if failures else 0)
