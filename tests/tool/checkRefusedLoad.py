#!/usr/bin/env python3
"""vexa beside a host library whose version the string pack refuses: the
library stays loaded on Linux but registers no class, so every command that
needs a string pack exits 3, while the plain exports still answer. Standard
error holds exactly what the README says: the load's two lines, then vexa's
one line when it fails.

    checkRefusedLoad.py --vexa PATH --library-folder DIR"""

import argparse
import os
import subprocess
import sys


# What the refused host and this library print while the library is loaded.
LOAD_LINES = [
    "[zynquelmu] version check failed.  Component zynvexau desires the range 1.0.0a1543 - 1.0.0f0"
    " however zynquelmu is 1.0.0a0",
    "[zynvexau] version check with zynquelm failed with status = -50252",
]
VEXA_LINE = "vexa: the object broker gave no string pack of class nZYNVEXA100::tCppEnglishStringPack (status -50351)"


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
        # Standard error holds the load's two lines, then vexa's one line
        # when it exits 3, and nothing else.
        if lines[:2] != LOAD_LINES:
            problems.append("stderr does not begin with the load's two lines: %r" % lines[:2])
        own = lines[2:]
        expected_own = [VEXA_LINE] if status == 3 else []
        if own != expected_own:
            problems.append("vexa's own stderr lines %r, expected %r" % (own, expected_own))
        if problems:
            failed += 1
            print("FAIL vexa %s: %s" % (" ".join(words), "; ".join(problems)))
    print("%d passed, %d failed" % (len(cases) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
