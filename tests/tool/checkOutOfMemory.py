#!/usr/bin/env python3
"""vexa under memory failure, as a process: each command line runs once with
an allocator that counts the allocations, then once for each k with the
k-th allocation failing. Every run must answer what the run without
failure answered, or end with exit status 3, nothing on standard output and
one line on standard error
("vexa: out of memory" where the tool's own allocation failed); never a
signal (an abort) or a message of the C++ runtime.

On Linux the allocator is a library preloaded into vexa, failing the C
heap's allocations. On Windows vexa.exe runs from a folder of its own
beside the DLLs as built, with a testing copy of its commands library whose
operator new fails instead (tests/tool/failingOperatorNew.cpp).

    checkOutOfMemory.py --vexa PROGRAM --preload LIBRARY
    checkOutOfMemory.py --vexa VEXA.EXE --commands VEXACOMMANDS.DLL --emulator PROGRAM..."""

import concurrent.futures
import os
import shutil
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
]
# A command line the parser refuses: vexa.exe refuses it before it loads
# its commands library, the only place its allocations fail.
REFUSED = ["no-such-command"]


# The DLLs vexa.exe loads from its own folder.
WINDOWS_LIBRARIES = ["ZYNPLIXU.dll", "zynvornu.dll", "zynkeshu.dll", "zynquelmu.dll", "zynvexau.dll"]


def run(prefix, words, environment):
    done = subprocess.run(prefix + words, capture_output=True, env=environment, timeout=120,
                          stdin=subprocess.DEVNULL)
    return done.returncode, done.stdout, done.stderr


def windows_folder(work, vexa, commands):
    """A folder with vexa.exe, the DLLs beside it as built and the testing
    copy of its commands library; the program's path in it."""
    folder = os.path.join(work, "bin")
    os.makedirs(folder)
    for name in WINDOWS_LIBRARIES + [os.path.basename(vexa)]:
        shutil.copy(os.path.join(os.path.dirname(vexa), name), folder)
    shutil.copy(commands, os.path.join(folder, "vexaCommands.dll"))
    return os.path.join(folder, os.path.basename(vexa))


def main():
    arguments = scriptChecks.options(
        "--vexa", extra=[scriptChecks.EMULATOR, ("--preload", {}), ("--commands", {})])
    checks = scriptChecks.Checks()
    out_of_memory_seen = 0
    with tempfile.TemporaryDirectory() as work:
        count_file = os.path.join(work, "count")
        base = dict(os.environ, ZYNVEXAU_ALLOCATION_COUNT=count_file)
        if arguments.commands:
            prefix = arguments.emulator + [windows_folder(work, arguments.vexa, arguments.commands)]
            # The program opens the file by a Windows name: wine's drive Z:
            # is the root of the Unix tree.
            if arguments.emulator:
                base["ZYNVEXAU_ALLOCATION_COUNT"] = "Z:" + count_file.replace("/", "\\")
            base.pop("WINEPATH", None)
        else:
            prefix = [arguments.vexa]
            base["LD_PRELOAD"] = arguments.preload

        def failing(words, k):
            status, out, err = run(prefix, words, dict(base, ZYNVEXAU_FAIL_ALLOCATION=str(k)))
            lines = err.decode(errors="replace").splitlines()
            ended = status == 3 and out == b"" and len(lines) == 1 and b"terminate" not in err
            return (status, out, err), ended, ended and lines[0] == "vexa: out of memory"

        for words in COMMANDS + ([] if arguments.commands else [REFUSED]):
            if os.path.exists(count_file):
                os.remove(count_file)
            expected = run(prefix, words, base)
            count = int(open(count_file).read()) if os.path.exists(count_file) else 0
            if not checks.check(count > 0, f"{words}: the failing allocator counted no allocation"):
                continue
            # Under wine each run takes a while: a few at once.
            with concurrent.futures.ThreadPoolExecutor(max_workers=4 if arguments.emulator else 1) as pool:
                results = pool.map(lambda k: failing(words, k), range(1, count + 1))
                for k, ((status, out, err), ended, out_of_memory) in enumerate(results, 1):
                    out_of_memory_seen += out_of_memory
                    checks.check((status, out, err) == expected or ended,
                                 f"{' '.join(words)}, allocation {k} of {count} failing: exit {status}, "
                                 f"stdout {out[:120]!r}, stderr {err[:300]!r}")
    checks.check(out_of_memory_seen > 0,
                 "no run ended with 'vexa: out of memory': the tool's own allocations were not reached")
    return checks.finish(most=40)


if __name__ == "__main__":
    sys.exit(main())
