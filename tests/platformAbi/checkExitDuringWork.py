#!/usr/bin/env python3
"""Runs exitDuringWorkFromC many times in each layout beside the control,
in one run, several at once, each run bounded by a timeout. A run ends with
status 7, hangs (killed at the timeout) or ends otherwise (a crash). The
control's hangs and crashes are the system's own (wine's heap and thread
start-up): our layouts are held to no more than the control's rate, within
three standard deviations of the two rates' difference, and every run that
ends with a status of its own must end with 7.

    checkExitDuringWork.py --program EXE --build DIR --runs N [--emulator PROGRAM]...

The DLLs are those `cmake --install DIR` installs."""

import concurrent.futures
import math
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import scriptChecks  # noqa: E402

# Each layout of ours with its control: as many threads, which only allocate.
LAYOUTS = {"packs": "control4", "packs+heap": "control6", "mixed+heap": "control6"}
ENDINGS = ["exit", "return"]
END_STATUS = 7
# A run takes about a second; a hung one is given ten before it is killed.
TIMEOUT = 10


def run(command):
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    try:
        process.communicate(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        process.kill()
        process.communicate()
        return "hung"
    if process.returncode == END_STATUS:
        return "ended"
    if process.returncode in (1, 2):
        return "failed %d" % process.returncode
    return "crashed"


def within(ours, ours_runs, control, control_runs):
    """ours/ours_runs is at most control/control_runs, give or take three
    standard deviations of the difference of two such rates."""
    pooled = (ours + control) / (ours_runs + control_runs)
    spread = math.sqrt(pooled * (1 - pooled) * (1 / ours_runs + 1 / control_runs))
    return ours / ours_runs <= control / control_runs + 3 * spread


def main():
    options = scriptChecks.options("--program", "--build", extra=[("--runs", {"type": int, "required": True}),
                                                                  scriptChecks.EMULATOR])
    with tempfile.TemporaryDirectory() as prefix:
        installed = subprocess.run(["cmake", "--install", options.build, "--prefix", prefix], capture_output=True,
                                   text=True)
        if installed.returncode != 0:
            print(installed.stdout + installed.stderr)
            return 1
        return check(options, "Z:" + os.path.join(prefix, "bin").replace("/", "\\"))


def check(options, folder):
    jobs = []
    for _ in range(options.runs):
        for ending in ENDINGS:
            for layout in [name for pair in LAYOUTS.items() for name in pair]:
                jobs.append(((layout, ending), options.emulator + [options.program, folder, layout, ending]))
    outcomes = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(6, os.cpu_count() or 1)) as pool:
        for key, outcome in pool.map(lambda job: (job[0], run(job[1])), jobs):
            outcomes.setdefault(key, []).append(outcome)

    checks = scriptChecks.Checks()
    totals = {"ours": [0, 0, 0], "control": [0, 0, 0]}
    for (layout, ending), results in sorted(outcomes.items()):
        failed = [result for result in results if result.startswith("failed")]
        # Most runs end as they should: a program that cannot run fails here.
        checks.check(results.count("ended") * 2 > len(results),
                     f"{layout} {ending}: only {results.count('ended')} of {len(results)} runs ended with {END_STATUS}")
        checks.check(not failed, f"{layout} {ending}: a request failed or a DLL did not load: {failed[:3]}")
        side = totals["control" if layout.startswith("control") else "ours"]
        side[0] += len(results)
        side[1] += results.count("hung")
        side[2] += results.count("crashed")
        print(f"{layout} {ending}: {len(results)} runs, {results.count('hung')} hung, "
              f"{results.count('crashed')} crashed")
    ours, control = totals["ours"], totals["control"]
    print(f"ours: {ours[0]} runs, {ours[1]} hung, {ours[2]} crashed; control (no DLL of ours, as many threads, "
          f"which only allocate): {control[0]} runs, {control[1]} hung, {control[2]} crashed: the control's rate is wine's own")
    checks.check(within(ours[1], ours[0], control[1], control[0]), "our layouts hang more often than the control")
    checks.check(within(ours[2], ours[0], control[2], control[0]), "our layouts crash more often than the control")
    return checks.finish(most=20)


if __name__ == "__main__":
    sys.exit(main())
