#!/usr/bin/env python3
"""vexa beside a host library whose version the string pack refuses: the
library stays loaded on Linux but registers no class, so every command that
needs a string pack exits 3, while the plain exports still answer. Standard
error holds exactly what the README says: the load's two lines, then vexa's
one line when it fails.

    checkRefusedLoad.py --vexa PATH --library-folder DIR"""

import os
import sys

from vexaTool import Checks, options as tool_options, run


# What the refused host and this library print while the library is loaded.
LOAD_LINES = [
    "[zynquelmu] version check failed.  Component zynvexau desires the range 1.0.0a1543 - 1.0.0f0"
    " however zynquelmu is 1.0.0a0",
    "[zynvexau] version check with zynquelm failed with status = -50252",
]
VEXA_LINE = ("vexa: the object broker gave no string pack of class nZYNVEXA100::tCppEnglishStringPack (status -50351)"
             ": the library refused to load, or its load ran out of memory")


def main():
    options = tool_options(("--library-folder", {"required": True}))
    environment = dict(os.environ, LD_LIBRARY_PATH=options.library_folder)

    cases = [
        (["enum", "4244", "10348"], 3, ""),
        (["property", "4244"], 3, ""),
        (["dump"], 3, ""),
        (["report", "--status", "-1"], 3, ""),
        # No string pack needed: the plain exports answer.
        (["enum", "4244"], 0, "10348\tAIVoltageUnitsVolts\n10065\tAIVoltageUnitsFromCustomScale\n"),
        (["attribute", "VordaAIVoltageUnits"], 0, "4244\n"),
        (["attribute", "CZynVordaAIChannel.VoltageUnits"], 0, "4244\n"),
        (["value", "AIVoltageUnitsVolts"], 0, "4244\t10348\tAIVoltageUnitsVolts\n"),
        (["search", "--kind", "label", "Reserved Value"], 0, "label\t222\tReserved Value\n"),
    ]
    checks = Checks()
    for words, status, expected in cases:
        returncode, stdout, stderr = run(options.prefix, words, env=environment, timeout=60)
        lines = stderr.decode("latin-1").splitlines()
        problems = []
        if returncode != status:
            problems.append("exit status %d, expected %d" % (returncode, status))
        if stdout.decode("latin-1") != expected:
            problems.append("stdout %r" % stdout[:200])
        # Standard error holds the load's two lines, then vexa's one line
        # when it exits 3, and nothing else.
        if lines[:2] != LOAD_LINES:
            problems.append("stderr does not begin with the load's two lines: %r" % lines[:2])
        own = lines[2:]
        expected_own = [VEXA_LINE] if status == 3 else []
        if own != expected_own:
            problems.append("vexa's own stderr lines %r, expected %r" % (own, expected_own))
        checks.check(not problems, "vexa %s: %s" % (" ".join(words), "; ".join(problems)))
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
