#!/usr/bin/env python3
"""The library's start-up, memory and size figures, as one JSON object.

  libraryFigures.py STARTUP LIBRARY EMPTY [--rounds=N]

STARTUP is zynvexauStartup: it loads LIBRARY and EMPTY (an empty library
with the same dependencies) in turn, each in a fresh process that has the
hosts loaded, and reports the median time from dlopen to the first answer
and the private dirty memory of each one's mapping. Beside that, the
stripped size of each (copies stripped in a temporary folder) and the
library's relocations: the entries of .rela.dyn and .rela.plt, the words
of .relr.dyn, and the relative relocations that are left unpacked."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile


def stripped_bytes(path, folder):
    copy = os.path.join(folder, os.path.basename(path))
    shutil.copyfile(path, copy)
    subprocess.run(["strip", copy], check=True)
    return os.path.getsize(copy)


def relocations(path):
    """Entries of each relocation section, by name, and the RELATIVE ones left in .rela.dyn."""
    listing = subprocess.run(["readelf", "-rW", path], check=True, capture_output=True, text=True).stdout
    sections = {name: int(count) for name, count in
                re.findall(r"Relocation section '([^']+)' at offset \S+ contains (\d+) entr", listing)}
    sections["unpacked relative"] = listing.count("R_X86_64_RELATIVE")
    return sections


def main(argv):
    rounds = [a.split("=", 1)[1] for a in argv if a.startswith("--rounds=")]
    paths = [a for a in argv if not a.startswith("--")]
    if len(paths) != 3:
        raise SystemExit(__doc__)
    startup, library, empty = paths
    measured = json.loads(subprocess.run([startup, library, empty] + rounds[-1:], check=True, capture_output=True,
                                         text=True).stdout)
    with tempfile.TemporaryDirectory() as folder:
        measured["library"]["stripped_bytes"] = stripped_bytes(os.path.realpath(library), folder)
        measured["empty"]["stripped_bytes"] = stripped_bytes(os.path.realpath(empty), folder)
    measured["library"]["relocations"] = relocations(os.path.realpath(library))
    # Every loaded library has a page the loader wrote (its global offset
    # table at least) and takes time to load: a zero is a failed reading.
    for side in ("library", "empty"):
        if measured[side]["private_dirty_kb"] <= 0 or measured[side]["us"] <= 0:
            raise SystemExit("libraryFigures.py: no private dirty memory or no time read for %s: %r"
                             % (measured[side]["path"], measured[side]))
    print(json.dumps(measured, indent=1))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
