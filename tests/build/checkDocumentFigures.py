#!/usr/bin/env python3
"""Every figure the documents state is one the code computes today.

    checkDocumentFigures.py --source DIR

The prose of README.md, docs/developing.md and tests/README.md (fenced
blocks and `code` left aside, where examples and identifiers stand) is read
for numbers. A number that counts something must be one of the published
figures (tables/internal/publishedFigures.h, which the tables' static_asserts
hold the rows to), a setting read from the script that uses it (SETTINGS),
or, in a paragraph that speaks of ordinals, an ordinal of the
module-definition file; the few numbers that name a
thing rather than count it are listed below with what they name.
A figure that goes stale, or a new one written out without a place in the
header or the table of settings, fails the check.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import scriptChecks  # noqa: E402

# Numbers that name, not count: each is a key or an identifier the code
# defines, written in prose.
NAMES = {
    2: "table ID of the property names",
    4: "table ID of the error property labels",
    5: "table ID of the report fragments",
    4244: "the example's attribute (AIVoltageUnits)",
    10348: "the example's value (Volts)",
    12: "Debian 12, the oldest system the build is tested on",
    6: "CMake presets version 6",
    32: "32-bit Windows",
    64: "64-bit",
    8: "8-bit texts",
    16: "16-bit code units",
    3: "Python 3",
    7: "Windows 7",
}

DOCUMENTS = ["README.md", "docs/developing.md", "tests/README.md"]
FIGURES = "tables/internal/publishedFigures.h"
MODULE_DEFINITION = "source/zynvexau.def"
# Figures that a script sets: (file, pattern whose group is the figure, what it is).
SETTINGS = [
    ("fuzz/run", r'seconds="\$\{FUZZ_SECONDS:-(\d+)\}"', "seconds of a fuzz target's run"),
    ("fuzz/run", r"--smoke\) seconds=(\d+)", "seconds of a fuzz target's smoke run"),
]

FIGURE_LINE = re.compile(r"inline constexpr std::size_t (k\w+) = (\d+);")
# A standalone integer, thousands separated or not; not part of a version,
# a name (C++17, i686) or a range of versions.
NUMBER = re.compile(r"(?<![\w.+\-/#])(\d{1,3}(?:,\d{3})+|\d+)(?![\w.\-/]|\.\d)")


def figures(header):
    found = {}
    with open(header) as file:
        for line in file:
            match = FIGURE_LINE.search(line)
            if match:
                found[int(match.group(2))] = match.group(1)
    return found


def settings(source):
    found = {}
    for path, pattern, what in SETTINGS:
        with open(os.path.join(source, path)) as file:
            match = re.search(pattern, file.read(), re.M)
        if match:
            found[int(match.group(1))] = "%s (%s)" % (what, path)
    return found


def paragraphs(path):
    """A document's paragraphs outside fenced blocks, each a list of (line
    number, text) with `code` spans and link targets blanked."""
    paragraph = []
    for number, line, fenced in scriptChecks.markdown_lines(path):
        if fenced or not line.strip():
            if paragraph:
                yield paragraph
            paragraph = []
        else:
            paragraph.append((number, re.sub(r"`[^`]*`", "``", re.sub(r"\]\([^)]*\)", "]()", line))))
    if paragraph:
        yield paragraph


def main():
    source = scriptChecks.options("--source").source
    checks = scriptChecks.Checks()
    published = figures(os.path.join(source, FIGURES))
    set_by_scripts = settings(source)
    with open(os.path.join(source, MODULE_DEFINITION)) as file:
        ordinals = {int(n) for n in re.findall(r"@(\d+)", file.read())}
    checks.check(len(published) >= 5, "%s: expected the published figures, found %d" % (FIGURES, len(published)))
    checks.check(len(set_by_scripts) == len(SETTINGS),
                 "a setting is no longer where SETTINGS looks: found %s" % sorted(set_by_scripts.values()))
    stated = set()
    for document in DOCUMENTS:
        for paragraph in paragraphs(os.path.join(source, document)):
            # Ordinals stand only where the text speaks of them.
            allowed = NAMES.keys() | (ordinals if any("ordinal" in text for _, text in paragraph) else set())
            for line, text in paragraph:
                for match in NUMBER.finditer(text):
                    value = int(match.group(1).replace(",", ""))
                    computed = value in published or value in set_by_scripts
                    if computed:
                        stated.add(value)
                    checks.check(computed or value in allowed or value <= 1,
                                 "%s:%d: %s is no published figure: %s" % (document, line, match.group(1), text.strip()))
    print("figures the documents state: %s" %
          ", ".join("%s %d" % (published.get(v) or set_by_scripts[v], v) for v in sorted(stated)))
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
