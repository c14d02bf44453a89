#!/usr/bin/env python3
"""vexa under memory failure, as a process: each command line runs once with
a preloaded allocator that counts the allocations, then once for each k with
the k-th allocation failing. Every run must answer what the run without
failure answered, or end with exit status 3, nothing on standard output and
one line on standard error
("vexa: out of memory" where the tool's own allocation failed); never a
signal (an abort) or a message of the C++ runtime.

    checkOutOfMemory.py --vexa PROGRAM --preload LIBRARY"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import scriptChecks  # noqa: E402

COMMANDS = [
    ["enum", "4244", "10348"],
    ["describe", "4244", "10348"],
    ["property", "4244"],
    ["label", "0"],
    ["attribute", "VordaChannelType"],
    ["enum", "4244"],
    ["report", "--property", "4244=10348", "--status", "-200077"],
    ["report", "--status", "-200077", "--property", "4244=10348", "--property", "6271"],
    ["no-such-command"],
]


def run(vexa, words, environment):
    done = subprocess.run([vexa] + words, capture_output=True, env=environment, timeout=60)
    return done.returncode, done.stdout, done.stderr


def main():
    arguments = scriptChecks.options("--vexa", "--preload")
    checks = scriptChecks.Checks()
    out_of_memory_seen = 0
    with tempfile.TemporaryDirectory() as work:
        count_file = os.path.join(work, "count")
        base = dict(os.environ, LD_PRELOAD=arguments.preload, ZYNVEXAU_ALLOCATION_COUNT=count_file)
        for words in COMMANDS:
            expected = run(arguments.vexa, words, base)
            with open(count_file) as f:
                count = int(f.read())
            checks.check(count > 0, f"{words}: the preloaded allocator counted no allocation")
            for k in range(1, count + 1):
                environment = dict(base, ZYNVEXAU_FAIL_ALLOCATION=str(k))
                status, out, err = run(arguments.vexa, words, environment)
                lines = err.decode(errors="replace").splitlines()
                ended = status == 3 and out == b"" and len(lines) == 1 and b"terminate" not in err
                out_of_memory_seen += ended and lines[0] == "vexa: out of memory"
                checks.check((status, out, err) == expected or ended,
                             f"{' '.join(words)}, allocation {k} of {count} failing: exit {status}, "
                             f"stdout {out[:120]!r}, stderr {err[:300]!r}")
    checks.check(out_of_memory_seen > 0,
                 "no run ended with 'vexa: out of memory': the tool's own allocations were not reached")
    return checks.finish(most=40)


if __name__ == "__main__":
    sys.exit(main())
