#!/usr/bin/env python3
"""Each version is set in one place and what carries it follows on a rebuild.

First the tree: the copies the build cannot write (the Python package's
version, the top entry of debian/changelog) must equal the project's
major.minor.update in CMakeLists.txt. Then a copy of the tree is built for
Windows (the string pack's DLL and one host's): the DLLs' version resources
and the man page must name the versions as set; then the string pack's
version is changed where it is set (project(VERSION), ZYNVEXAU_VERSION_STAGE,
ZYNVEXAU_VERSION_BUILD) and so is the line that defines the host's, and a
plain rebuild, with no configure asked for, must give DLLs and a man page
that name the new versions and no longer the old ones, and a string pack DLL
that holds the new packed value. vexa.exe's manifest, a resource too, is
changed alone last: the next plain rebuild must give a vexa.exe that holds
the changed manifest.

    checkVersionRebuild.py --source DIR --cmake CMAKE --work DIR"""

import os
import re
import shutil
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import scriptChecks  # noqa: E402

PROJECT_LINE = re.compile(r"^(project\(zynvexau VERSION )(\d+\.\d+\.\d+)( .*)$", re.M)
STAGE_LINE = re.compile(r"^(set\(ZYNVEXAU_VERSION_STAGE )([dabf])(\))$", re.M)
BUILD_LINE = re.compile(r"^(set\(ZYNVEXAU_VERSION_BUILD )(\d+)(\))$", re.M)
HOST_SOURCE = "host/zynvornu/zynvornuVersion.cpp"
HOST_LINE = re.compile(r"^(#define ZYNVORNU_VERSION )0x0101C000u(.*)$", re.M)

# The string pack's version after the change, as set, as text and packed;
# its text before; the host's before and after.
NEW = ("1.1.0", "b", "3")
OLD_TEXT, NEW_TEXT = "1.0.0f0", "1.1.0b3"
NEW_PACKED = 0x01108003
HOST_OLD_TEXT, HOST_NEW_TEXT = "1.0.1f0", "1.0.1f7"
TEXTS = (OLD_TEXT, NEW_TEXT, HOST_OLD_TEXT, HOST_NEW_TEXT)
MANIFEST = "tools/vexa/vexa.exe.manifest"
# What the change adds to the manifest, after its XML declaration.
MANIFEST_MARK = b"<!-- changed after the first build -->"


def resource_texts(dll):
    """The version texts the DLL carries, as the resource holds them (UTF-16)."""
    data = open(dll, "rb").read()
    return {text for text in TEXTS if text.encode("utf-16-le") + b"\0\0" in data}


def man_version(page):
    """The version the man page's title line names."""
    found = re.match(r'\.TH VEXA 1 \S+ "zynvexau (\S+)"', open(page).read())
    return found.group(1) if found else None


def check_copies(source, checks):
    """The versions the build cannot write equal the project's."""
    found = PROJECT_LINE.search(open(os.path.join(source, "CMakeLists.txt")).read())
    if not checks.check(found, "CMakeLists.txt has a line 'project(zynvexau VERSION X.Y.Z ...)'"):
        return
    project = found.group(2)
    python = re.search(r'^__version__ = "([^"]*)"$', open(os.path.join(source, "python/zynvexau/_version.py")).read(),
                       re.M)
    debian = re.match(r"zynvexau \(([^)-]*)(-[^)]*)?\)", open(os.path.join(source, "debian/changelog")).read())
    for where, version in (("python/zynvexau/_version.py", python and python.group(1)),
                           ("debian/changelog's top entry", debian and debian.group(1))):
        checks.check(version == project, "%s is at %s, the project (CMakeLists.txt) at %s" % (where, version, project))


def set_version(tree, version, checks):
    """Sets the string pack's version where it is set, in CMakeLists.txt;
    whether each of its lines was there."""
    path = os.path.join(tree, "CMakeLists.txt")
    text = open(path).read()
    found = True
    for line, value in zip((PROJECT_LINE, STAGE_LINE, BUILD_LINE), version):
        text, count = line.subn(lambda m: m.group(1) + value + m.group(3), text)
        found = checks.check(count == 1, "CMakeLists.txt: one line matches %s, not %d" % (line.pattern, count)) and found
    open(path, "w").write(text)
    return found


def change_manifest(tree, checks):
    """Adds MANIFEST_MARK to vexa.exe's manifest; whether it could."""
    path = os.path.join(tree, MANIFEST)
    text = open(path, "rb").read()
    declaration, line_feed, rest = text.partition(b"\n")
    if not checks.check(declaration.startswith(b"<?xml ") and line_feed, "%s begins with an XML declaration" % MANIFEST):
        return False
    open(path, "wb").write(declaration + b"\n" + MANIFEST_MARK + b"\n" + rest)
    return True


def main():
    options = scriptChecks.options("--source", "--cmake", "--work")
    checks = scriptChecks.Checks()
    check_copies(options.source, checks)

    shutil.rmtree(options.work, ignore_errors=True)
    tree = os.path.join(options.work, "tree")
    shutil.copytree(options.source, tree, ignore=shutil.ignore_patterns(".git", "build"))
    build = os.path.join(options.work, "build")

    def run(*command):
        ok, output = scriptChecks.run(list(command))
        return checks.check(ok, "%s: %s" % (" ".join(command[:4]), output[-600:]))

    def build_dlls():
        return run(options.cmake, "--build", build, "-j4", "--target", "zynvornu", "zynvexau", "vexa")

    def program_has_mark():
        return MANIFEST_MARK in open(os.path.join(build, "bin", "vexa.exe"), "rb").read()

    def expect(when, host_texts, library_texts, page_text):
        for dll, wanted in (("zynvornu.dll", host_texts), ("zynvexau.dll", library_texts)):
            got = resource_texts(os.path.join(build, "bin", dll))
            checks.check(got == wanted, "%s %s's resource names %s, not %s" % (when, dll, sorted(got), sorted(wanted)))
        page = man_version(os.path.join(build, "tools", "vexa.1"))
        checks.check(page == page_text, "%s the man page names %s, not %s" % (when, page, page_text))

    if (run(options.cmake, "-S", tree, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
            "-DCMAKE_TOOLCHAIN_FILE=" + os.path.join(tree, "cmake", "mingw-i686.cmake"),
            "-DZYNVEXAU_BUILD_TESTS=OFF")
            and build_dlls()):
        expect("at first", {HOST_OLD_TEXT, OLD_TEXT}, {OLD_TEXT}, OLD_TEXT)
        path = os.path.join(tree, HOST_SOURCE)
        changed, count = HOST_LINE.subn(r"\g<1>0x0101C007u\g<2>", open(path).read())
        open(path, "w").write(changed)
        if (checks.check(count == 1, "%s has a line '#define ZYNVORNU_VERSION 0x0101C000u'" % HOST_SOURCE)
                and set_version(tree, NEW, checks) and build_dlls()):
            expect("after the versions changed", {HOST_NEW_TEXT, NEW_TEXT}, {NEW_TEXT}, NEW_TEXT)
            library = open(os.path.join(build, "bin", "zynvexau.dll"), "rb").read()
            checks.check(struct.pack("<I", NEW_PACKED) in library,
                         "after the version changed zynvexau.dll holds 0x%08X" % NEW_PACKED)
            checks.check(not program_has_mark(), "vexa.exe holds no changed manifest before the change")
            if change_manifest(tree, checks) and build_dlls():
                checks.check(program_has_mark(), "after %s alone changed vexa.exe holds it" % MANIFEST)
    shutil.rmtree(options.work, ignore_errors=True)
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
