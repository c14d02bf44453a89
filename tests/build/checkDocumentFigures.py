#!/usr/bin/env python3
"""Every figure the documents state is one the code computes today.

    checkDocumentFigures.py --source DIR

The prose of README.md, docs/*.md and tests/README.md (fenced
blocks and `code` left aside, where examples and identifiers stand) is read
for numbers, in digits or in words ("three" to "twelve"). A number in
words before a noun the build counts (WORD_COUNTS: the fuzz targets, the
host libraries, the library's layers) must be that count. Any other
number that counts something must be one of the published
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

DOCUMENTS = ["README.md", "docs/building.md", "docs/calling.md", "docs/developing.md", "tests/README.md"]
FIGURES = "tables/internal/publishedFigures.h"
MODULE_DEFINITION = "source/zynvexau.def"
# Figures that a script sets: (file, pattern whose group is the figure, what it is).
SETTINGS = [
    ("fuzz/run", r'seconds="\$\{FUZZ_SECONDS:-(\d+)\}"', "seconds of a fuzz target's run"),
    ("fuzz/run", r"--smoke\) seconds=(\d+)", "seconds of a fuzz target's smoke run"),
]

# Nouns whose count the build states: (words after the number, file, pattern
# whose matches are counted, what they are).
WORD_COUNTS = [
    (r"(?:libFuzzer|fuzz) targets?\b|fuzzers\b", "fuzz/CMakeLists.txt", r"^\s*zynvexau_fuzzer\(", "fuzz targets"),
    (r"(?:stand-in )?host librar", "host/CMakeLists.txt", r"^zynvexau_host_library\(", "host libraries"),
    (r"layers\b", None, r"^zynvexau_library_layer\(", "layers of the library"),
]
WORDS = {"two": 2, "three": 3, "four": 4, "five": 5, "six": 6, "seven": 7, "eight": 8, "nine": 9, "ten": 10,
         "eleven": 11, "twelve": 12}
NUMBER_WORD = re.compile(r"\b(%s)\b\s+(\S.*)?" % "|".join(WORDS), re.I)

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


def word_counts(source):
    """Each noun of WORD_COUNTS with its count in the tree."""
    found = []
    for noun, path, pattern, what in WORD_COUNTS:
        paths = [path] if path else [os.path.join(folder, "CMakeLists.txt")
                                     for folder in ("tableClasses", "tables", "source")]
        count = 0
        for one in paths:
            with open(os.path.join(source, one)) as file:
                count += len(re.findall(pattern, file.read(), re.M))
        found.append((re.compile(noun), count, what))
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
    counted = word_counts(source)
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
                for match in NUMBER_WORD.finditer(text):
                    value = WORDS[match.group(1).lower()]
                    after = match.group(2) or ""
                    noun = next(((count, what) for pattern, count, what in counted if pattern.match(after)), None)
                    if noun:
                        checks.check(value == noun[0], "%s:%d: %s %s, but the build has %d: %s"
                                     % (document, line, match.group(1), noun[1], noun[0], text.strip()))
                    else:
                        checks.check(value in published or value in set_by_scripts or value in allowed,
                                     "%s:%d: %s is no published figure: %s"
                                     % (document, line, match.group(1), text.strip()))
    print("figures the documents state: %s" %
          ", ".join("%s %d" % (published.get(v) or set_by_scripts[v], v) for v in sorted(stated)))
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
