#!/usr/bin/env python3
"""The reference page's size and how soon a reader can use it: the page as
the build wrote it, opened from file:// in headless Chromium (started as the
browser test starts it) a number of times; medians of

  ready     the page's script has run: the search answers, deep links work
            (its performance mark "reference-ready", from navigation start)
  paint     the first contentful paint
  load      the load event's end
  search    typing one word to its hits drawn, for a few words

    referencePage.py PAGE [--loads N]"""

import argparse
import gzip
import os
import statistics
import sys
import tempfile
import time
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "tool"))
from checkReferencePage import BrowserMissing, start_browser  # noqa: E402

WORDS = ["e", "volt", "VoltageUnits", "zqxjv"]

TIMINGS = """
var navigation = performance.getEntriesByType('navigation')[0];
var ready = performance.getEntriesByName('reference-ready')[0];
var paint = performance.getEntriesByName('first-contentful-paint')[0];
return [ready ? ready.startTime : null, paint ? paint.startTime : null, navigation.loadEventEnd];"""

# One word as typed: the input event's handler draws the hits before it
# returns; the time to the next frame counts too.
SEARCH = """
var done = arguments[arguments.length - 1];
var word = document.getElementById('word');
var start = performance.now();
word.value = arguments[0];
word.dispatchEvent(new Event('input'));
requestAnimationFrame(function () {
  setTimeout(function () { done([performance.now() - start, document.querySelectorAll('#hits li').length]); }, 0);
});"""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page")
    parser.add_argument("--loads", type=int, default=15)
    options = parser.parse_args()
    with open(options.page, "rb") as page:
        source = page.read()
    print("reference page: %d bytes, %d gzipped" % (len(source), len(gzip.compress(source, 9))))

    work = tempfile.mkdtemp(prefix="vexa-reference-bench.")
    try:
        browser = start_browser(os.path.join(work, "profile"))
    except BrowserMissing as missing:
        print("referencePage: %s" % missing)
        return 1
    try:
        url = "file://" + urllib.parse.quote(os.path.abspath(options.page))
        loads = []
        for _ in range(options.loads):
            browser.get("about:blank")
            browser.get(url)
            for _ in range(100):  # the paint is noted a little after the load
                load = browser.execute_script(TIMINGS)
                if None not in load:
                    break
                time.sleep(0.02)
            loads.append(load)
        if any(None in load for load in loads):
            print("referencePage: the page gave no ready mark or paint: %s" % loads[:3])
            return 1
        for index, name in enumerate(("ready", "paint", "load")):
            print("  %-6s median %7.1f ms  (of %d loads, %.1f to %.1f)" % (
                name, statistics.median(l[index] for l in loads), len(loads), min(l[index] for l in loads),
                max(l[index] for l in loads)))
        browser.set_script_timeout(30)
        for word in WORDS:
            times, hits = [], 0
            for _ in range(max(3, options.loads)):
                browser.execute_async_script(SEARCH, "")
                elapsed, hits = browser.execute_async_script(SEARCH, word)
                times.append(elapsed)
            print("  search %-14r median %6.1f ms to %d hits drawn" % (word, statistics.median(times), hits))
    finally:
        browser.quit()
    return 0


if __name__ == "__main__":
    sys.exit(main())
