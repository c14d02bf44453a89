#!/usr/bin/env python3
"""The Windows version resource follows a component's version on an
incremental build: a copy of the tree is built for Windows (one host DLL),
the line that defines that host's version is changed, and a plain rebuild,
with no configure asked for, must give a DLL whose resource names the new
version and no longer the old one.

    checkVersionRebuild.py --source DIR --cmake CMAKE --work DIR"""

import argparse
import os
import re
import shutil
import subprocess
import sys

VERSION_SOURCE = "host/zynvornu/zynvornuVersion.cpp"
VERSION_LINE = re.compile(r"^(#define ZYNVORNU_VERSION )0x0101C000u(.*)$", re.M)
OLD_TEXT, NEW_TEXT = "1.0.1f0", "1.0.1f7"


def resource_texts(dll):
    """The version texts the DLL carries, as the resource holds them (UTF-16)."""
    data = open(dll, "rb").read()
    return {text for text in (OLD_TEXT, NEW_TEXT) if text.encode("utf-16-le") + b"\0\0" in data}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--work", required=True)
    options = parser.parse_args()

    shutil.rmtree(options.work, ignore_errors=True)
    tree = os.path.join(options.work, "tree")
    shutil.copytree(options.source, tree, ignore=shutil.ignore_patterns(".git", "build"))
    build = os.path.join(options.work, "build")
    failures = []

    def run(*command):
        done = subprocess.run(command, capture_output=True, text=True)
        if done.returncode != 0:
            failures.append("%s: %s" % (" ".join(command[:4]), (done.stdout + done.stderr)[-600:]))
        return done.returncode == 0

    dll = os.path.join(build, "bin", "zynvornu.dll")
    if (run(options.cmake, "-S", tree, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
            "-DCMAKE_TOOLCHAIN_FILE=" + os.path.join(tree, "cmake", "mingw-i686.cmake"),
            "-DZYNVEXAU_BUILD_TESTS=OFF", "-DZYNVEXAU_BUILD_TOOLS=OFF")
            and run(options.cmake, "--build", build, "--target", "zynvornu")):
        if resource_texts(dll) != {OLD_TEXT}:
            failures.append("the first build's resource names %s, not %s" % (sorted(resource_texts(dll)), OLD_TEXT))
        path = os.path.join(tree, VERSION_SOURCE)
        text = open(path).read()
        changed, count = VERSION_LINE.subn(r"\g<1>0x0101C007u\g<2>", text)
        if count != 1:
            failures.append("%s has no line '#define ZYNVORNU_VERSION 0x0101C000u'" % VERSION_SOURCE)
        else:
            open(path, "w").write(changed)
            if run(options.cmake, "--build", build, "--target", "zynvornu") and resource_texts(dll) != {NEW_TEXT}:
                failures.append("after the version line changed the resource names %s, not %s"
                                % (sorted(resource_texts(dll)), NEW_TEXT))
    shutil.rmtree(options.work, ignore_errors=True)
    for failure in failures:
        print("FAIL " + failure)
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
