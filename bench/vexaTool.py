#!/usr/bin/env python3
"""What the vexa tool costs where a script leans on it: keys from standard
input, answered as text or as JSON, and names that match nothing against
names that do. Each figure is the median wall time of several runs of the
tool (process start included, keys read from a file, the answer written to
/dev/null), and each goal a ratio of two figures of one run:

  misses    20,000 value names that match nothing, against 20,000 that
            match (vexa value -): a miss is to cost about what a hit costs,
            its suggestions being made only for a single miss (goal <= 2x)
  json      1,000,000 attribute IDs through the framework (vexa property -)
            and 200,000 value names (vexa value -) with --json, against the
            same as text (goal <= 2x)

    vexaTool.py VEXA [--runs N] [--scale F]

--scale shrinks the key counts (CI's smoke run: the goals are not judged)."""

import argparse
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(program, words, keys):
    keys.seek(0)
    start = time.perf_counter()
    subprocess.run([program] + words, stdin=keys, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def timed_pair(program, first, second, runs):
    """The median times of two runs alternated `runs` times, each (words,
    keys) with the answer going to /dev/null (so that the reader's speed does
    not count), so that a slow spell of a shared machine falls on both; and
    one more run's result of each."""
    times = ([], [])
    files = []
    for _, given in (first, second):
        keys = tempfile.TemporaryFile()
        keys.write(given)
        files.append(keys)
    for _ in range(runs):
        for i, (words, _) in enumerate((first, second)):
            times[i].append(run_once(program, words, files[i]))
    for keys in files:
        keys.close()
    results = []
    for words, given in (first, second):
        done = subprocess.run([program] + words, input=given, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if done.returncode not in (0, 1):
            sys.exit("vexa %s: exit status %d: %s" % (" ".join(words), done.returncode, done.stderr[:200]))
        results.append(done)
    return statistics.median(times[0]), statistics.median(times[1]), results


def lines(items):
    return ("\n".join(items) + "\n").encode("ascii")


def cycled(items, count):
    return [items[i % len(items)] for i in range(count)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("vexa")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--scale", type=float, default=1.0)
    options = parser.parse_args()
    vexa = options.vexa

    def count(n):
        return max(1, int(n * options.scale))

    listed = subprocess.run([vexa, "list", "values"], capture_output=True, check=True).stdout.decode("ascii")
    names = sorted({line.split("\t")[2] for line in listed.splitlines() if line.split("\t")[2]})
    listed = subprocess.run([vexa, "list", "properties"], capture_output=True, check=True).stdout.decode("ascii")
    attributes = [line.split("\t")[0] for line in listed.splitlines()]

    rows = []
    hits = lines(cycled(names, count(20000)))
    misses = lines(["NoValueNamed%05d" % i for i in range(count(20000))])
    miss_time, hit_time, (missed, hit) = timed_pair(vexa, (["value", "-"], misses), (["value", "-"], hits),
                                                     options.runs)
    assert hit.returncode == 0, "every hit answered"
    # A miss keeps its key's place with an empty line.
    assert missed.returncode == 1 and missed.stdout == b"\n" * count(20000), "every miss missed"
    rows.append(("%d value names that miss / that match" % count(20000), miss_time, hit_time))

    keys = lines(cycled(attributes, count(1000000)))
    json_time, text_time, (json, text) = timed_pair(vexa, (["property", "--json", "-"], keys),
                                                    (["property", "-"], keys), options.runs)
    assert len(json.stdout.splitlines()) == len(text.stdout.splitlines()) + 2, "one row a key"
    rows.append(("%d attribute IDs, property --json / text" % count(1000000), json_time, text_time))

    given = lines(cycled(names, count(200000)))
    json_time, text_time, _ = timed_pair(vexa, (["value", "--json", "-"], given), (["value", "-"], given),
                                         options.runs)
    rows.append(("%d value names, value --json / text" % count(200000), json_time, text_time))

    print("| | measured | against | ratio | goal |")
    print("|---|---:|---:|---:|---:|")
    missed = 0
    for what, measured, against in rows:
        ratio = measured / against
        print("| %s | %.3f s | %.3f s | %.2f | <= 2 |" % (what, measured, against, ratio))
        missed += ratio > 2
    if options.scale == 1.0 and missed:
        print("%d goal(s) missed" % missed)
    return 0


if __name__ == "__main__":
    sys.exit(main())
