#!/usr/bin/env python3
"""Every figure the README states is one the code computes today.

The README's prose (fenced blocks and `code` left aside, where examples
and identifiers stand) is read for numbers. A number that counts something
must be one of the published figures (tables/internal/publishedFigures.h,
which the tables' static_asserts hold the rows to) or an ordinal of the
module-definition file; the few numbers that name a thing rather than
count it are listed below with what they name.
A figure that goes stale, or a new one written out without a place in the
header, fails the check.
"""
import argparse
import re
import sys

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
}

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


def prose(path):
    """The README's lines outside fenced blocks, with `code` spans blanked."""
    inside = False
    with open(path) as file:
        for number, line in enumerate(file, 1):
            if line.startswith("```"):
                inside = not inside
                continue
            if not inside:
                yield number, re.sub(r"`[^`]*`", "``", re.sub(r"\]\([^)]*\)", "]()", line))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--readme", required=True)
    parser.add_argument("--figures", required=True)
    parser.add_argument("--module-definition", required=True)
    args = parser.parse_args()
    published = figures(args.figures)
    with open(args.module_definition) as file:
        ordinals = {int(n) for n in re.findall(r"@(\d+)", file.read())}
    if len(published) < 5:
        print("%s: expected the published figures, found %d" % (args.figures, len(published)))
        return 1
    failures = 0
    stated = set()
    for line, text in prose(args.readme):
        for match in NUMBER.finditer(text):
            value = int(match.group(1).replace(",", ""))
            if value in published:
                stated.add(value)
            elif value not in NAMES and value not in ordinals and value > 1:
                print("README.md:%d: %s is no published figure: %s" % (line, match.group(1), text.strip()))
                failures += 1
    print("published figures the README states: %s" %
          ", ".join("%s %d" % (published[v], v) for v in sorted(stated)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
