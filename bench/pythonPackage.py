#!/usr/bin/env python3
"""What the installed Python package costs: its import, a lookup against a
dictionary of the same data, and lookups from eight threads at once through
the library as the package loads it (ctypes.PyDLL) against the same
prototypes through ctypes.CDLL. Runs the interpreter that has the package
installed (python/run-tests leaves one in build/python-venv):

  import    the time `import zynvexau` takes in a fresh interpreter (the
            library loaded, nothing looked up), median of 21 processes
            (goal <= 10 ms)
  lookup    enum_value_name, property_name and attribute_id against the
            same key in a dict of the same data (goal <= 3x)
  threads   the same 800,000 calls of GetVexaEnumValueName made by 8 threads
            at once, against one thread (the GIL kept across each call by
            PyDLL; CDLL releases and takes it again on every call)

    pythonPackage.py [--python PATH] [--smoke]"""

import argparse
import os
import statistics
import subprocess
import sys

LOOKUPS = r"""
import timeit, zynvexau
zynvexau.enum_value_name(4244, 10348)
values = {(a, v): n for a in [x.id for x in zynvexau.attributes()] for v, n in zynvexau.attribute(a).values.items()}
properties = dict(zynvexau.property_names())
types = {name: attribute for attribute, name in zynvexau.enum_types()}
zynvexau.property_name(4244), zynvexau.attribute_id("VordaAIVoltageUnits")
number = NUMBER
def best(statement, scope):
    return min(timeit.repeat(statement, globals=scope, number=number, repeat=7)) / number * 1e9
# The keys as variables on both sides, so that the dictionary's side builds
# its key as the package's does, rather than reading a folded constant.
scope = dict(globals(), attribute=4244, value=10348, name="VordaAIVoltageUnits")
for what, call, plain in [
    ("enum_value_name(4244, 10348)", "zynvexau.enum_value_name(attribute, value)", "values[attribute, value]"),
    ("property_name(4244)", "zynvexau.property_name(attribute)", "properties[attribute]"),
    ("attribute_id('VordaAIVoltageUnits')", "zynvexau.attribute_id(name)", "types[name]"),
]:
    print(what, best(call, scope), best(plain, scope))
"""

THREADS = r"""
import ctypes, threading, time, zynvexau
from zynvexau import _native
library = {"PyDLL": _native.LIBRARY, "CDLL": ctypes.CDLL(zynvexau.library_path())}
for name, handle in library.items():
    function = handle.GetVexaEnumValueName
    function.restype, function.argtypes = ctypes.c_char_p, [ctypes.c_int32, ctypes.c_int32]
calls = CALLS
def work(function, count):
    for _ in range(count):
        function(4244, 10348)
for name, handle in library.items():
    function = handle.GetVexaEnumValueName
    start = time.perf_counter(); work(function, calls); one = time.perf_counter() - start
    threads = [threading.Thread(target=work, args=(function, calls // 8)) for _ in range(8)]
    start = time.perf_counter()
    for thread in threads: thread.start()
    for thread in threads: thread.join()
    print(name, one, time.perf_counter() - start)
"""


def main():
    parser = argparse.ArgumentParser()
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    parser.add_argument("--python", default=os.path.join(root, "build", "python-venv", "bin", "python"))
    parser.add_argument("--smoke", action="store_true")
    options = parser.parse_args()
    python = options.python
    runs = 3 if options.smoke else 21

    program = "import time; start = time.perf_counter(); import zynvexau; print(time.perf_counter() - start)"
    imports = [float(subprocess.run([python, "-c", program], check=True, capture_output=True, text=True,
                                    cwd="/").stdout) for _ in range(runs)]
    import_ms = statistics.median(imports) * 1000

    number = "2000" if options.smoke else "200000"
    out = subprocess.run([python, "-c", LOOKUPS.replace("NUMBER", number)], check=True, capture_output=True,
                         text=True, cwd="/").stdout
    calls = "8000" if options.smoke else "800000"
    threads = subprocess.run([python, "-c", THREADS.replace("CALLS", calls)], check=True, capture_output=True,
                             text=True, cwd="/").stdout

    print("| | measured | against | ratio | goal |")
    print("|---|---:|---:|---:|---:|")
    print("| import zynvexau | %.1f ms | | | <= 10 ms |" % import_ms)
    for line in out.splitlines():
        what, call, plain = line.rsplit(" ", 2)
        print("| %s / dict | %.0f ns | %.0f ns | %.2f | <= 3 |" % (what, float(call), float(plain),
                                                               float(call) / float(plain)))
    for line in threads.splitlines():
        name, one, eight = line.split()
        print("| %s calls, 8 threads / 1 thread | %.3f s | %.3f s | %.2f | |" % (name, float(eight), float(one),
                                                                            float(eight) / float(one)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
