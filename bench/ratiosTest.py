#!/usr/bin/env python3
"""Checks of bench/ratios.py over made-up runs whose ratios are known:
each goal's ratio and floor from the right figures, the holds counted over
several runs, the process count the value-name goal asks, and a missing
figure failing a smoke run. bench/run --smoke runs it."""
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


def row(goals, start):
    found = [g for g in goals if g[0].startswith(start)]
    return found[0] if found else None


FRAMEWORK = {"EnumValueName_Framework/1": 60.0, "EnumValueName_HostWithoutTable/1": 48.0,
             "EnumValueName_HostWithBlock/1": 54.0, "EnumValue_Library/1": 4.0}
THREADS = "EnumValueName_%sThreads/1/real_time/threads:%d"


def threads(framework8, host8):
    return {THREADS % ("Framework", 1): 10.0, THREADS % ("Framework", 8): framework8,
            THREADS % ("HostWithoutTable", 1): 20.0, THREADS % ("HostWithoutTable", 8): host8}


# (what, processes' times, processes' rates, goal's start, ratio, floor text, holds)
CASES = [
    ("framework / export, floors from the host alone and with a block", [FRAMEWORK], None,
     "framework request / plain", 15.0, "12.0; 13.5", True),
    ("the library's share", [FRAMEWORK], None, "the library's share", 1.25, "1.00; 1.12", True),
    ("the share over the target", [dict(FRAMEWORK, **{"EnumValueName_Framework/1": 72.0})], None,
     "the library's share", 1.5, "1.00; 1.12", False),
    ("scaling, bounded by the hosts' own", [{}], [threads(65.0, 140.0)], "framework requests per second", 6.5,
     "7.00", True),
    ("reverse lookup, floor of strlen", [{"BM_AttributesFromPropertyName": 12.0, "BM_PropertyName": 4.0,
                                          "BM_ReverseFloorStrlen/0": 5.0}], None, "property name, reverse", 3.0,
     "1.25", True),
    ("type name, floor of strlen", [{"EnumType_Library": 5.4, "EnumType_Gperf": 6.0, "EnumType_FloorStrlen": 3.0}],
     None, "type name, library / gperf", 0.9, "0.50", True),
    ("the median over processes, range beside it",
     [{"EnumValueChain_Library/1": a, "EnumValueChain_FlatHashMap/1": 10.0, "EnumValueChain_Floor/0": 2.0}
      for a in (7.0, 8.0, 9.5)], None, "value name, dependent chain", 0.8, "0.20 (0.20–0.20)", True),
    ("value name above the floor, 5 processes",
     [{"EnumValue_Library/1": 3.0, "EnumValue_FlatHashMap/1": 4.5, "EnumValue_Floor/0": 2.0}] * 5, None,
     "value name above", 0.4, "0 (2.00 ns off)", True),
    ("value name above the floor, one process too few",
     [{"EnumValue_Library/1": 3.0, "EnumValue_FlatHashMap/1": 4.5, "EnumValue_Floor/0": 2.0}] * 4, None,
     "value name above", 0.4, "0 (2.00 ns off)", False),
]

for what, times, rates, start, ratio, floor, holds in CASES:
    processes = [benchmarks(t, (rates or [None] * len(times))[i]) for i, t in enumerate(times)]
    goal = row(ratios.goals_of(processes, {}, []), start)
    check(goal is not None and goal[2] is not None and abs(goal[2] - ratio) < 1e-9,
          "%s: ratio %r, expected %r" % (what, goal and goal[2], ratio))
    check(goal is not None and goal[6] == floor, "%s: floor %r, expected %r" % (what, goal and goal[6], floor))
    check(goal is not None and goal[5] is holds, "%s: holds %r, expected %r" % (what, goal and goal[5], holds))

spread = row(ratios.goals_of([benchmarks(
    {"EnumValueChain_Library/1": a, "EnumValueChain_FlatHashMap/1": 10.0, "EnumValueChain_Floor/0": 2.0})
    for a in (7.0, 8.0, 9.5)], {}, []), "value name, dependent chain")
check(spread[3] == "0.80 (0.70–0.95)", "the range over processes: %r" % spread[3])
check(row(ratios.goals_of([benchmarks({})], {}, []), "the library's share")[5] is None,
      "a goal without its figures holds nothing")
allocs = {"EnumValueName_Framework/1": {"allocs/call": 2.0}, "EnumValueName_HostWithoutTable/1": {"allocs/call": 1.0}}
allocs_row = row(ratios.goals_of([benchmarks({})], allocs, []), "allocations")
check(allocs_row[5] is True and allocs_row[6] == "1.000", "allocations and their floor: %r" % (allocs_row,))
allocs["EnumValueName_Framework/1"]["allocs/call"] = 3.0
check(row(ratios.goals_of([benchmarks({})], allocs, []), "allocations")[5] is False, "three allocations held")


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


# Three runs of one process; the share holds in the first and last only.
shares = [benchmarks(dict(FRAMEWORK, **{"EnumValueName_Framework/1": f})) for f in (60.0, 72.0, 55.0)]
status, printed = main_of(["--runs=3", "--partial"], shares)
share_line = [line for line in printed.splitlines() if line.startswith("| the library's share") and "of 3" in line]
check(status == 0 and share_line and share_line[0].endswith("| 1.25 | 1.50 | 1.15 | 2 of 3 |"),
      "holds over three runs: %r" % share_line)
check("The last run:" in printed and "day 2" in printed.split("The last run:")[1], "the tables are the last run's")
status, printed = main_of(["--smoke"], [benchmarks(FRAMEWORK)])
check(status == 1 and "not run (" in printed, "a smoke run with figures missing passed")
status, _ = main_of(["--smoke", "--partial"], [benchmarks(FRAMEWORK)])
check(status == 0, "a partial smoke run failed")
with contextlib.redirect_stdout(io.StringIO()):
    try:
        main_of(["--runs=2"], shares)
        check(False, "three files taken as two runs")
    except SystemExit:
        pass

for failure in failures:
    print("FAILED: " + failure)
print("ratios.py: %s" % ("%d checks failed" % len(failures) if failures else "every check passed"))
sys.exit(1 if failures else 0)
