#!/usr/bin/env python3
"""The cost of one run of a program, each contender run once per round in
turn (the order rotating every round), so that a slow spell of a shared
machine falls on every contender alike. Prints each contender's median wall
time and its ratio of medians to the first contender's.

    toolRunCost.py [--rounds N] --contender NAME=COMMAND ... -- ARGUMENTS...

COMMAND is split into words as a shell would (an emulator before the
program, for instance: cmake/quietWine.sh, the Windows build's, runs wine
with its debug channels quiet); ARGUMENTS follow it in every run. Each run must exit
0; its output is dropped. Under wine, start the wine server first
(`wineserver -p`), or the first run's start of it is counted."""

import argparse
import shlex
import statistics
import subprocess
import sys
import time


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=40)
    parser.add_argument("--contender", action="append", required=True, metavar="NAME=COMMAND")
    parser.add_argument("arguments", nargs="*")
    options = parser.parse_args()

    contenders = []
    for text in options.contender:
        name, _, command = text.partition("=")
        contenders.append((name, shlex.split(command)))
    times = {name: [] for name, _ in contenders}
    for round_number in range(options.rounds + 1):
        shift = round_number % len(contenders)
        for name, command in contenders[shift:] + contenders[:shift]:
            start = time.perf_counter()
            # No pipe of ours: a wine server that the run starts would hold it.
            done = subprocess.run(command + options.arguments, stdin=subprocess.DEVNULL,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            elapsed = time.perf_counter() - start
            if done.returncode != 0:
                print("%s failed with status %d" % (name, done.returncode), file=sys.stderr)
                return 1
            if round_number > 0:  # the first round only warms the caches
                times[name].append(elapsed)

    first = statistics.median(times[contenders[0][0]])
    print("%-24s %10s %10s" % ("contender", "median ms", "ratio"))
    for name, _ in contenders:
        median = statistics.median(times[name])
        print("%-24s %10.1f %10.2f" % (name, median * 1000, median / first))
    return 0


if __name__ == "__main__":
    sys.exit(main())
