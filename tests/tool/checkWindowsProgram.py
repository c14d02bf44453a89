#!/usr/bin/env python3
"""vexa.exe's own part on Windows. Loading its DLLs itself: each DLL missing in turn, one that is
not a DLL, a framework whose version the string pack refuses, a DLL of the
same name in the current directory only, and a folder deeper than MAX_PATH.
A failure gives exit status 3, nothing on stdout and one line on stderr
naming the DLL and the system's text for the cause. The help works without
any DLL, asked with "/?" or "-?" before or after a command; a reader that
goes away ends the tool quietly with status 4, as on Linux where the signal
is ignored; on a
console (a terminal, through `script`) a non-ASCII text shows as given.

    checkWindowsProgram.py --bin DIR --refused-folder DIR --emulator PROGRAM..."""

import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import scriptChecks  # noqa: E402

LIBRARIES = ["ZYNPLIXU.dll", "zynvornu.dll", "zynkeshu.dll", "zynquelmu.dll", "zynvexau.dll"]
FILES = LIBRARIES + ["vexaBridge.dll", "vexaCommands.dll", "vexa.exe"]


def environment():
    # Nothing on WINEPATH: the DLLs are found beside the program or not at all.
    values = dict(os.environ)
    values.pop("WINEPATH", None)
    return values


def run(emulator, folder, words, cwd=None):
    done = subprocess.run(emulator + [os.path.join(folder, "vexa.exe")] + words, env=environment(), cwd=cwd,
                          stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
    return done.returncode, done.stdout.decode("utf-8", "replace"), done.stderr.decode("utf-8", "replace")


def copy_tree(source, folder, leave_out=()):
    os.makedirs(folder)
    for name in FILES:
        if name not in leave_out:
            shutil.copy(os.path.join(source, name), folder)


def main():
    options = scriptChecks.options("--bin", "--refused-folder", "--objdump", extra=[scriptChecks.EMULATOR])

    work = tempfile.mkdtemp(prefix="vexa-load-")
    checks = scriptChecks.Checks()

    def expect(what, answer, wanted):
        checks.check(answer == wanted, "%s: %r, expected %r" % (what, answer, wanted))

    # One line naming the DLL and a cause in words; returns the cause.
    def expect_load_failure(what, folder, line_start, cwd=None):
        status, out, err = run(options.emulator, folder, ["enum", "4244", "10348"], cwd)
        match = re.fullmatch(re.escape(line_start) + r"(\S[^\n]*)\n", err)
        cause = match.group(1) if match else None
        checks.check(status == 3 and not out and cause is not None and not cause.startswith("system error"),
                     "%s: status %d, stdout %r, stderr %r, expected a line '%s<cause>'"
                     % (what, status, out[:200], err[:400], line_start))
        return cause

    try:
        # vexa.exe splits its own command line: it imports the system's core
        # and the C runtime only, no shell32 and what that one loads.
        dump = subprocess.run([options.objdump, "-p", os.path.join(options.bin, "vexa.exe")], capture_output=True,
                              text=True, check=True).stdout
        imports = {name.lower() for name in re.findall(r"DLL Name: (\S+)", dump)}
        checks.check("kernel32.dll" in imports and all(
            name in ("kernel32.dll", "msvcrt.dll", "ucrtbase.dll", "vcruntime140.dll") or name.startswith("api-ms-win-")
            for name in imports), "vexa.exe imports the core and the C runtime only: %s" % sorted(imports))
        # Arguments with blanks, quotes and backslashes reach the tool as
        # given (the emulator quotes them by the platform's rules): the JSON
        # row of a miss carries the name; the empty one finds its 6 values.
        for name in ['a "quoted" name', 'back\\slash\\', 'trailing\\"', '\\\\server\\share', '"', ""]:
            status, out, err = run(options.emulator, options.bin, ["--json", "value", name])
            rows = json.loads(out) if status == (0 if name == "" else 1) and out.startswith("[") else None
            checks.check(rows is not None and [row["text"] for row in rows] == [name] * (6 if name == "" else 1),
                         "vexa.exe --json value %r: status %d, stdout %r, stderr %r" % (name, status, out[:200], err))
        status, out, _ = run(options.emulator, options.bin, ["attribute", "CZynVordaInput Buffer Size (in samples per channel)"])
        expect("a name with blanks and parentheses", (status, out), (0, "6252\n"))

        causes = set()
        for missing in LIBRARIES + ["vexaBridge.dll", "vexaCommands.dll"]:
            folder = os.path.join(work, "without-" + missing)
            copy_tree(options.bin, folder, leave_out=[missing])
            causes.add(expect_load_failure("without " + missing, folder, "vexa: cannot load %s: " % missing))
        # The same cause each time: the system's text for a missing module.
        expect("one cause for every missing DLL", len(causes), 1)

        folder = os.path.join(work, "broken")
        copy_tree(options.bin, folder)
        with open(os.path.join(folder, "zynkeshu.dll"), "wb") as broken:
            broken.write(b"not a DLL\n" * 100)
        broken_cause = expect_load_failure("a zynkeshu.dll that is no DLL", folder, "vexa: cannot load zynkeshu.dll: ")
        expect("a file that is no DLL is not reported as missing", broken_cause in causes, False)

        folder = os.path.join(work, "refused")
        shutil.copytree(options.refused_folder, folder)
        # What the folder lacks (it may hold the refused framework alone)
        # comes from the build as it is.
        for name in FILES:
            if not os.path.exists(os.path.join(folder, name)):
                shutil.copy(os.path.join(options.bin, name), folder)
        expect("beside a refused framework", run(options.emulator, folder, ["enum", "4244", "10348"]),
               (3, "", "vexa: zynvexau.dll refused to load: "
                       "[zynvexau] version check with zynquelm failed with status = -50252\n"))

        # A framework in the current directory is not taken for the missing one.
        planted = os.path.join(work, "planted")
        copy_tree(options.bin, planted)
        folder = os.path.join(work, "without-framework")
        copy_tree(options.bin, folder, leave_out=["zynquelmu.dll"])
        expect_load_failure("zynquelmu.dll only in the current directory", folder,
                            "vexa: cannot load zynquelmu.dll: ", cwd=planted)

        # Deeper than MAX_PATH, as installed and with a DLL missing there.
        deep = os.path.join(work, *(["a folder name of forty characters, each"] * 8))
        copy_tree(options.bin, deep)
        checks.check(len(deep) >= 300, "the deep folder is only %d characters long" % len(deep))
        expect("vexa.exe %d characters deep" % len(deep), run(options.emulator, deep, ["enum", "4244", "10348"]),
               (0, "AIVoltageUnitsVolts\n", ""))
        os.remove(os.path.join(deep, "zynvornu.dll"))
        expect_load_failure("deep, without zynvornu.dll", deep, "vexa: cannot load zynvornu.dll: ")

        # With everything in place vexa.exe gives the commands' answer and status.
        expect("enum 4244 10348", run(options.emulator, options.bin, ["enum", "4244", "10348"]),
               (0, "AIVoltageUnitsVolts\n", ""))
        expect("enum 4244 1", run(options.emulator, options.bin, ["enum", "4244", "1"]),
               (1, "\n", "vexa enum: attribute 4244 has no value 1\n"))

        # The help, with no DLL to load, in every way of asking.
        bare = os.path.join(work, "bare")
        os.makedirs(bare)
        shutil.copy(os.path.join(options.bin, "vexa.exe"), bare)
        tool_help = run(options.emulator, options.bin, ["help"])
        enum_help = run(options.emulator, options.bin, ["help", "enum"])
        expect("vexa help starts with its usage", (tool_help[0], tool_help[1][:6]), (0, "Usage:"))
        expect("vexa help enum is the help of enum", (enum_help[0], enum_help[1][:18]), (0, "Usage: vexa enum ["))
        for words, wanted in [(["help"], tool_help), (["/?"], tool_help), (["-?"], tool_help),
                              (["help", "enum"], enum_help), (["enum", "/?"], enum_help), (["/?", "enum"], enum_help),
                              (["enum", "-?"], enum_help), (["enum", "4244", "/?"], enum_help)]:
            expect("without any DLL: vexa " + " ".join(words), run(options.emulator, bare, words), wanted)

        # A reader that stops after one line.
        process = subprocess.Popen(options.emulator + [os.path.join(options.bin, "vexa.exe"), "dump"],
                                   env=environment(), stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE)
        process.stdout.readline()
        process.stdout.close()
        err = process.stderr.read()
        status = process.wait(timeout=120)
        expect("vexa dump with its reader gone: status and stderr", (status, err[:300]), (4, b""))

        # On a console: the text the pipe carries, as the terminal shows it.
        words = ["report", "--status", "-50352", "--task", "\u00dcn\u00ef"]
        piped = run(options.emulator, options.bin, words)
        expect("report through a pipe", piped[0], 0)
        command = " ".join(shlex.quote(word) for word in options.emulator + [os.path.join(options.bin, "vexa.exe")] + words)
        shown = subprocess.run(["script", "-qec", command, "/dev/null"], env=environment(), stdin=subprocess.DEVNULL,
                               capture_output=True, timeout=120)
        screen = re.sub(r"\x1b\[[0-9;?]*[A-Za-z]", "", shown.stdout.decode("utf-8", "replace")).replace("\r", "")
        expect("report on a console", (shown.returncode, screen), (0, piped[1]))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
