#!/usr/bin/env python3
"""vexa under memory failure, as a process: each command line runs once with
a preloaded allocator that counts the allocations, then once for each k with
the k-th allocation failing, then once for each k with every allocation from
the k-th on failing (from the first: before main, the C++ runtime's emergency
pool too). Every run must answer what the run without failure answered, or
end with exit status 3, nothing on standard output and one line on standard
error that says memory ran out ("vexa: out of memory" where the tool's own
allocation failed); never a signal (an abort) or a message of the C++
runtime. Then each command line runs under every `ulimit -v` limit, 16 KiB
apart, from below the smallest one at which the dynamic loader starts the
program to the smallest one at which it answers, with the same rule.

On Linux the allocator is a library preloaded into vexa, failing the C
heap's allocations. On Windows, where nothing can be preloaded, vexa.exe
runs from a folder of its own beside the DLLs as built, with a testing copy
of its commands library whose operator new fails the k-th of its own
allocations instead (tests/tool/failingOperatorNew.cpp); there only the
lines that reach that library count, one allocation failing at a time.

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
    ["no-such-command"],
    # Misses, whose line is made after the answers.
    ["label", "0", "999", "1"],
    ["value", "AIVoltageUnitsVolts", "Nope"],
    ["attribute", "VordaChanelType"],
    ["--json", "enum", "81"],
    ["describe", "4244", "1"],
    ["search", "zzzz"],
    ["status", "0", "7"],
    ["--json", "version"],
]

# The DLLs vexa.exe loads from its own folder.
WINDOWS_LIBRARIES = ["ZYNPLIXU.dll", "zynvornu.dll", "zynkeshu.dll", "zynquelmu.dll", "zynvexau.dll", "vexaBridge.dll"]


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


def ended_for_memory(status, out, err):
    lines = err.decode(errors="replace").splitlines()
    return status == 3 and out == b"" and len(lines) == 1 and "memory" in lines[0] and b"terminate" not in err


def under_limit(vexa, words, kib):
    done = subprocess.run(["sh", "-c", 'ulimit -v "$0" && exec "$@"', str(kib), vexa] + words,
                          capture_output=True, timeout=60)
    return done.returncode, done.stdout, done.stderr


def check_address_space_limits(checks, vexa, words, expected):
    """From the smallest limit at which the program answers, down in steps of
    16 KiB until the loader cannot start it (exit 127) three times running."""
    low, high = 0, 1 << 20
    while high - low > 16:
        middle = (low + high) // 2
        if under_limit(vexa, words, middle) == expected:
            high = middle
        else:
            low = middle
    started_nowhere = 0
    kib = high
    while started_nowhere < 3 and kib > 0:
        status, out, err = under_limit(vexa, words, kib)
        # The dynamic loader's own failures, before the program runs.
        if status == 127 and (b"error while loading shared libraries" in err or b"cannot allocate TLS" in err):
            started_nowhere += 1
        else:
            started_nowhere = 0
            checks.check((status, out, err) == expected or ended_for_memory(status, out, err),
                         f"{' '.join(words)} under ulimit -v {kib}: exit {status}, stdout {out[:120]!r}, "
                         f"stderr {err[:300]!r}")
        kib -= 16


def main():
    arguments = scriptChecks.options(
        "--vexa", extra=[scriptChecks.EMULATOR, ("--preload", {}), ("--commands", {})])
    checks = scriptChecks.Checks()
    out_of_memory_seen = 0
    reached = 0
    windows = bool(arguments.commands)
    with tempfile.TemporaryDirectory() as work:
        count_file = os.path.join(work, "count")
        base = dict(os.environ, ZYNVEXAU_ALLOCATION_COUNT=count_file)
        if windows:
            prefix = arguments.emulator + [windows_folder(work, arguments.vexa, arguments.commands)]
            # The program opens the file by a Windows name: wine's drive Z:
            # is the root of the Unix tree.
            if arguments.emulator:
                base["ZYNVEXAU_ALLOCATION_COUNT"] = "Z:" + count_file.replace("/", "\\")
            base.pop("WINEPATH", None)
            modes = ("ZYNVEXAU_FAIL_ALLOCATION",)
        else:
            prefix = [arguments.vexa]
            base["LD_PRELOAD"] = arguments.preload
            modes = ("ZYNVEXAU_FAIL_ALLOCATION", "ZYNVEXAU_FAIL_FROM")

        def failing(words, mode, k):
            status, out, err = run(prefix, words, dict(base, **{mode: str(k)}))
            return (status, out, err), ended_for_memory(status, out, err)

        for words in COMMANDS:
            if os.path.exists(count_file):
                os.remove(count_file)
            expected = run(prefix, words, base)
            count = 0
            if os.path.exists(count_file):
                with open(count_file) as f:
                    count = int(f.read())
            if windows and count == 0:
                continue  # refused or answered before the commands library loads
            reached += 1
            checks.check(count > 0, f"{words}: the failing allocator counted no allocation")
            for mode in modes:
                # Under wine each run takes a while: a few at once.
                with concurrent.futures.ThreadPoolExecutor(max_workers=4 if arguments.emulator else 1) as pool:
                    results = pool.map(lambda k: failing(words, mode, k), range(1, count + 1))
                    for k, ((status, out, err), ended) in enumerate(results, 1):
                        out_of_memory_seen += ended and err.replace(b"\r", b"") == b"vexa: out of memory\n"
                        checks.check((status, out, err) == expected or ended,
                                     f"{' '.join(words)}, allocation {k} of {count} failing "
                                     f"({'and every later one' if mode == 'ZYNVEXAU_FAIL_FROM' else 'alone'}): "
                                     f"exit {status}, stdout {out[:120]!r}, stderr {err[:300]!r}")
            if not windows:
                check_address_space_limits(checks, arguments.vexa, words,
                                           run(prefix, words, dict(os.environ)))
    checks.check(reached >= 8, f"only {reached} command lines reached the failing allocator")
    checks.check(out_of_memory_seen > 0,
                 "no run ended with 'vexa: out of memory': the tool's own allocations were not reached")
    return checks.finish(most=40)


if __name__ == "__main__":
    sys.exit(main())
