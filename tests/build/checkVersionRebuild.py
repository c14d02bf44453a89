#!/usr/bin/env python3
"""The Windows version resource follows a component's version on an
incremental build: a copy of the tree is built for Windows (one host DLL),
the line that defines that host's version is changed, and a plain rebuild,
with no configure asked for, must give a DLL whose resource names the new
version and no longer the old one.

    checkVersionRebuild.py --source DIR --cmake CMAKE --work DIR"""

import os
import re
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import scriptChecks  # noqa: E402

VERSION_SOURCE = "host/zynvornu/zynvornuVersion.cpp"
VERSION_LINE = re.compile(r"^(#define ZYNVORNU_VERSION )0x0101C000u(.*)$", re.M)
OLD_TEXT, NEW_TEXT = "1.0.1f0", "1.0.1f7"


def resource_texts(dll):
    """The version texts the DLL carries, as the resource holds them (UTF-16)."""
    data = open(dll, "rb").read()
    return {text for text in (OLD_TEXT, NEW_TEXT) if text.encode("utf-16-le") + b"\0\0" in data}


def main():
    options = scriptChecks.options("--source", "--cmake", "--work")

    shutil.rmtree(options.work, ignore_errors=True)
    tree = os.path.join(options.work, "tree")
    shutil.copytree(options.source, tree, ignore=shutil.ignore_patterns(".git", "build"))
    build = os.path.join(options.work, "build")
    checks = scriptChecks.Checks()

    def run(*command):
        ok, output = scriptChecks.run(list(command))
        return checks.check(ok, "%s: %s" % (" ".join(command[:4]), output[-600:]))

    dll = os.path.join(build, "bin", "zynvornu.dll")
    if (run(options.cmake, "-S", tree, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
            "-DCMAKE_TOOLCHAIN_FILE=" + os.path.join(tree, "cmake", "mingw-i686.cmake"),
            "-DZYNVEXAU_BUILD_TESTS=OFF", "-DZYNVEXAU_BUILD_TOOLS=OFF")
            and run(options.cmake, "--build", build, "--target", "zynvornu")):
        checks.check(resource_texts(dll) == {OLD_TEXT},
                     "the first build's resource names %s, not %s" % (sorted(resource_texts(dll)), OLD_TEXT))
        path = os.path.join(tree, VERSION_SOURCE)
        text = open(path).read()
        changed, count = VERSION_LINE.subn(r"\g<1>0x0101C007u\g<2>", text)
        if checks.check(count == 1, "%s has no line '#define ZYNVORNU_VERSION 0x0101C000u'" % VERSION_SOURCE):
            open(path, "w").write(changed)
            if run(options.cmake, "--build", build, "--target", "zynvornu"):
                checks.check(resource_texts(dll) == {NEW_TEXT}, "after the version line changed the resource names "
                             "%s, not %s" % (sorted(resource_texts(dll)), NEW_TEXT))
    shutil.rmtree(options.work, ignore_errors=True)
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
