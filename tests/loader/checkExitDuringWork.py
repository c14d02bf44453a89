#!/usr/bin/env python3
"""Runs exitDuringWork many times in each layout, several at once, each run
bounded by a timeout: every run must end with status 7. A run that hangs is
killed and reported with its layout.

    checkExitDuringWork.py --program EXE --runs N [--emulator PROGRAM]..."""

import concurrent.futures
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import scriptChecks  # noqa: E402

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
    options = scriptChecks.options("--program", extra=[("--runs", {"type": int, "required": True}),
                                                       scriptChecks.EMULATOR])

    jobs = []
    for layout in LAYOUTS:
        for _ in range(options.runs):
            jobs.append((layout, options.emulator + [options.program] + list(layout)))
    checks = scriptChecks.Checks()
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(6, os.cpu_count() or 1)) as pool:
        for layout, problem in pool.map(lambda job: (job[0], run(job[1])), jobs):
            checks.check(problem is None, "%s %s: %s" % (layout[0], layout[1], problem))
    return checks.finish(most=20)


if __name__ == "__main__":
    sys.exit(main())
