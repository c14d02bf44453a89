#!/usr/bin/env python3
"""Runs one example and compares what it prints with the expected text.

    runExample.py --expected FILE [--emulator PROGRAM]... -- COMMAND [ARGUMENT]...

Passes when the example exits 0, prints exactly the expected text on stdout
and nothing on stderr."""

import difflib
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import scriptChecks  # noqa: E402


def main():
    options = scriptChecks.options("--expected", extra=[scriptChecks.EMULATOR,
                                                        ("command", {"nargs": "+"})])

    with open(options.expected, "rb") as file:
        expected = file.read()
    done = subprocess.run(options.emulator + options.command, stdin=subprocess.DEVNULL, capture_output=True,
                          timeout=300)
    # Windows programs in text mode end their lines in CR LF.
    out = done.stdout.replace(b"\r\n", b"\n") if options.emulator else done.stdout
    checks = scriptChecks.Checks()
    checks.check(done.returncode == 0, "exit status %d" % done.returncode)
    checks.check(not done.stderr, "stderr: %r" % done.stderr[:500])
    diff = difflib.unified_diff(expected.decode("latin-1").splitlines(True), out.decode("latin-1").splitlines(True),
                                "expected", "printed")
    checks.check(out == expected, "stdout differs:\n" + "".join(diff))
    return checks.finish()

if __name__ == "__main__":
    sys.exit(main())
