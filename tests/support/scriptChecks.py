"""What the Python script tests share: their required options, a tally of
named checks closed by the line "N passed, N failed", a command run for its
status and output, and a Markdown file's lines with their fences.

A script beside this folder finds it with
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
(tests/tool/vexaTool.py does so for the tool's runners)."""

import argparse
import re
import subprocess


# For options(extra=...): --emulator WORD, repeatable, the words that run
# a program of the other target (none for a native one).
EMULATOR = ("--emulator", {"action": "append", "default": []})


def options(*required, extra=()):
    """The command line: each flag of `required` a required value, and
    `extra` as (flag, keyword arguments) pairs for argparse."""
    parser = argparse.ArgumentParser()
    for flag in required:
        parser.add_argument(flag, required=True)
    for flag, keywords in extra:
        parser.add_argument(flag, **keywords)
    return parser.parse_args()


class Checks:
    """Named checks, each printed with FAIL when it fails, and the closing
    line; finish() gives the script's exit status."""

    def __init__(self):
        self.results = []

    def check(self, condition, what):
        self.results.append((bool(condition), what))
        return bool(condition)

    def failed(self):
        return [what for ok, what in self.results if not ok]

    def finish(self, most=None):
        """Prints the failures (the first `most` of them, when given) and
        "N passed, N failed"; 1 when any check failed, else 0."""
        failed = self.failed()
        for what in failed[:most]:
            print("FAIL " + what)
        if most is not None and len(failed) > most:
            print("(+%d more failures)" % (len(failed) - most))
        print("%d passed, %d failed" % (len(self.results) - len(failed), len(failed)))
        return 1 if failed else 0


def run(command, **keywords):
    """(exits 0, stdout and stderr as one text, stripped) of `command`, run
    with nothing on standard input; `keywords` go to subprocess.run."""
    keywords.setdefault("stdin", subprocess.DEVNULL)
    done = subprocess.run(command, capture_output=True, text=True, **keywords)
    return done.returncode == 0, (done.stdout + done.stderr).strip()


def markdown_lines(path):
    """(line number, line, inside a fenced block) for each line of a
    Markdown file; the fence lines themselves are left out."""
    inside = False
    with open(path) as file:
        for number, line in enumerate(file, 1):
            if line.startswith("```"):
                inside = not inside
                continue
            yield number, line, inside


def markdown_blocks(path):
    """The fenced blocks of a Markdown file in their order, each its lines."""
    blocks, inside = [], False
    with open(path) as file:
        for line in file:
            if line.startswith("```"):
                inside = not inside
                if inside:
                    blocks.append([])
            elif inside:
                blocks[-1].append(line)
    return blocks


def coff_imports(readobj, dll):
    """The import table of a Windows DLL or program, read by llvm-readobj:
    {imported DLL, lower case: set of the names taken from it}."""
    listing = subprocess.run([readobj, "--coff-imports", dll], capture_output=True, text=True, check=True).stdout
    by_dll = {}
    current = None
    for line in listing.splitlines():
        named = re.match(r"\s*Name: (\S+)$", line)
        if named:
            current = by_dll.setdefault(named.group(1).lower(), set())
            continue
        symbol = re.match(r"\s*Symbol: (\S+) \(\d+\)$", line)
        if symbol and current is not None:
            current.add(symbol.group(1))
    return by_dll
