#!/usr/bin/env python3
"""Runs one example and compares what it prints with the expected text.

    runExample.py --expected FILE [--emulator PROGRAM]... -- COMMAND [ARGUMENT]...

Passes when the example exits 0, prints exactly the expected text on stdout
and nothing on stderr."""

import argparse
import difflib
import subprocess
import sys


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--expected", required=True)
    parser.add_argument("--emulator", action="append", default=[])
    parser.add_argument("command", nargs="+")
    options = parser.parse_args()

    with open(options.expected, "rb") as file:
        expected = file.read()
    done = subprocess.run(options.emulator + options.command, stdin=subprocess.DEVNULL, capture_output=True,
                          timeout=300)
    # Windows programs in text mode end their lines in CR LF.
    out = done.stdout.replace(b"\r\n", b"\n") if options.emulator else done.stdout
    problems = []
    if done.returncode != 0:
        problems.append("exit status %d" % done.returncode)
    if done.stderr:
        problems.append("stderr: %r" % done.stderr[:500])
    if out != expected:
        diff = difflib.unified_diff(expected.decode("latin-1").splitlines(True), out.decode("latin-1").splitlines(True),
                                    "expected", "printed")
        problems.append("stdout differs:\n" + "".join(diff))
    for problem in problems:
        print("FAIL " + problem)
    print("%d passed, %d failed" % (0 if problems else 1, 1 if problems else 0))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
