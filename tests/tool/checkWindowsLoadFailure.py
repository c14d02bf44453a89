#!/usr/bin/env python3
"""vexa.exe when the library cannot be loaded: each DLL missing in turn, the
tool itself missing, and a framework whose version the string pack refuses.
Each gives exit status 3, nothing on stdout and one line on stderr naming
the cause. Also `vexa.exe /?`, the Windows way to ask for the help.

    checkWindowsLoadFailure.py --bin DIR --refused-folder DIR --emulator PROGRAM..."""

import argparse
import glob
import os
import shutil
import subprocess
import sys
import tempfile

LIBRARIES = ["zynvexau.dll", "ZYNPLIXU.dll", "zynvornu.dll", "zynkeshu.dll", "zynquelmu.dll"]
PROGRAMS = ["vexa.exe", "vexaCommands.exe"]


def run(emulator, folder, words):
    # Nothing on WINEPATH: the DLLs are found beside the program or not at all.
    environment = dict(os.environ, WINEDEBUG="-all")
    environment.pop("WINEPATH", None)
    done = subprocess.run(emulator + [os.path.join(folder, "vexa.exe")] + words, env=environment,
                          stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
    return done.returncode, done.stdout.decode("latin-1"), done.stderr.decode("latin-1")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", required=True)
    parser.add_argument("--refused-folder", required=True)
    parser.add_argument("--emulator", action="append", default=[])
    options = parser.parse_args()

    work = tempfile.mkdtemp(prefix="vexa-load-")
    failed = 0
    total = 0

    def expect_failure(what, folder, line):
        nonlocal failed, total
        total += 1
        status, out, err = run(options.emulator, folder, ["enum", "4244", "10348"])
        problems = []
        if status != 3:
            problems.append("exit status %d, expected 3" % status)
        if out:
            problems.append("stdout %r" % out[:200])
        if err != line + "\n":
            problems.append("stderr %r, expected %r" % (err[:400], line + "\n"))
        if problems:
            failed += 1
            print("FAIL %s: %s" % (what, "; ".join(problems)))

    try:
        for missing in LIBRARIES + ["vexaCommands.exe"]:
            folder = os.path.join(work, "without-" + missing)
            os.mkdir(folder)
            for name in LIBRARIES + PROGRAMS:
                if name != missing:
                    shutil.copy(os.path.join(options.bin, name), folder)
            if missing == "vexaCommands.exe":
                line = "vexa: vexaCommands.exe is missing beside vexa.exe"
            else:
                line = "vexa: cannot load zynvexau.dll: %s is missing" % missing
            expect_failure("without " + missing, folder, line)

        folder = os.path.join(work, "refused")
        shutil.copytree(options.refused_folder, folder)
        for name in PROGRAMS:
            shutil.copy(os.path.join(options.bin, name), folder)
        expect_failure("beside a refused framework", folder,
                       "vexa: zynvexau.dll refused to load: "
                       "[zynvexau] version check with zynquelm failed with status = -50252")

        # With everything in place the launcher passes on the tool's answer,
        # and "/?" is the help.
        total += 1
        answer = run(options.emulator, options.bin, ["enum", "4244", "10348"])
        if answer != (0, "AIVoltageUnitsVolts\n", ""):
            failed += 1
            print("FAIL vexa.exe enum 4244 10348 gave %r" % (answer,))
        total += 1
        help_answer = run(options.emulator, options.bin, ["/?"])
        usual = run(options.emulator, options.bin, ["help"])
        if help_answer != usual or usual[0] != 0 or not usual[1].startswith("Usage"):
            failed += 1
            print("FAIL vexa.exe /? gave %r, vexa.exe help %r" % (help_answer[:2], usual[:2]))
        total += 1
        status, out, err = run(options.emulator, options.bin, ["enum", "4244", "1"])
        if (status, out, err) != (1, "", "vexa enum: attribute 4244 has no value 1\n"):
            failed += 1
            print("FAIL vexa.exe passes on the tool's status: %r" % ((status, out, err),))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("%d passed, %d failed" % (total - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
