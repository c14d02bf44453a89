#!/usr/bin/env python3
"""Runs exitDuringWork many times in each layout, several at once, each run
bounded by a timeout: every run must end with status 7. A run that hangs is
killed and reported with its layout.

    checkExitDuringWork.py --program EXE --runs N [--emulator PROGRAM]..."""

import argparse
import concurrent.futures
import os
import subprocess
import sys

LAYOUTS = [("lookups", "exit"), ("packs", "exit"), ("lookups", "return"), ("packs", "return")]
END_STATUS = 7
# A run takes well under a second; the bound leaves room for a slow start
# with other runs beside it.
TIMEOUT = 60


def run(command):
    environment = dict(os.environ)
    process = subprocess.Popen(command, env=environment, stdin=subprocess.DEVNULL,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    try:
        _, err = process.communicate(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        process.kill()
        process.communicate()
        return "hung"
    if process.returncode != END_STATUS:
        return "status %d: %r" % (process.returncode, err.decode("latin-1")[:300])
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--runs", type=int, required=True)
    parser.add_argument("--emulator", action="append", default=[])
    options = parser.parse_args()

    jobs = []
    for layout in LAYOUTS:
        for _ in range(options.runs):
            jobs.append((layout, options.emulator + [options.program] + list(layout)))
    passed = failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(6, os.cpu_count() or 1)) as pool:
        outcomes = pool.map(lambda job: (job[0], run(job[1])), jobs)
        problems = {}
        for layout, problem in outcomes:
            if problem is None:
                passed += 1
            else:
                failed += 1
                problems.setdefault((layout, problem), 0)
                problems[(layout, problem)] += 1
    for (layout, problem), count in sorted(problems.items()):
        print("FAIL %s %s: %s in %d of %d runs" % (layout[0], layout[1], problem, count, options.runs))
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
