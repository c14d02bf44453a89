#!/usr/bin/env python3
"""vexa beside a host library whose version the string pack refuses: the
library stays loaded on Linux but registers no class, so every command that
needs a string pack exits 3 with its own line last on stderr, while the plain
exports still answer.

    checkRefusedLoad.py --vexa PATH --library-folder DIR"""

import argparse
import os
import subprocess
import sys


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--vexa", required=True)
    parser.add_argument("--library-folder", required=True)
    options = parser.parse_args()
    environment = dict(os.environ, LD_LIBRARY_PATH=options.library_folder)

    cases = [
        (["enum", "4244", "10348"], 3, ""),
        (["property", "4244"], 3, ""),
        (["dump"], 3, ""),
        (["report", "--status", "-1"], 3, ""),
        # No string pack needed: the plain exports answer.
        (["enum", "4244"], 0, "10348\tAIVoltageUnitsVolts\n10065\tAIVoltageUnitsFromCustomScale\n"),
        (["attribute", "VordaAIVoltageUnits"], 0, "4244\n"),
    ]
    failed = 0
    for words, status, expected in cases:
        done = subprocess.run([options.vexa] + words, env=environment, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=60)
        lines = done.stderr.decode("latin-1").splitlines()
        problems = []
        if done.returncode != status:
            problems.append("exit status %d, expected %d" % (done.returncode, status))
        if done.stdout.decode("latin-1") != expected:
            problems.append("stdout %r" % done.stdout[:200])
        # The load's own message names the refused host first.
        if not lines or "version check with zynquelm failed" not in done.stderr.decode("latin-1"):
            problems.append("no version check message on stderr: %r" % done.stderr[:300])
        if status == 3 and (not lines or not lines[-1].startswith("vexa: the object broker gave no string pack")):
            problems.append("last stderr line is not vexa's: %r" % lines[-1:])
        if problems:
            failed += 1
            print("FAIL vexa %s: %s" % (" ".join(words), "; ".join(problems)))
    print("%d passed, %d failed" % (len(cases) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
