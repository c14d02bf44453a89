#!/usr/bin/env python3
"""Checks of the build's own machinery.

    checkBuild.py --source DIR --cmake CMAKE [--toolchain FILE]

- the table of presets in docs/building.md names each configure preset, and no other;
- every build the scripts make is a preset that `cmake --list-presets`
  shows, used as it is: no script configures a build folder by hand or
  changes a preset's cache with -D;
- the CMake minimum is the one the presets' version needs;
- scripts/test, with a suite that fails, still runs the other suite, ends
  with its "ctest: N passed, N failed" line counting the failure, leaves no
  temporary file and exits non-zero;
- scripts/reliability, with two steps that fail, runs the third, names the
  two in FAILED: lines and exits non-zero;
- the project configures without GoogleTest, natively and for Windows, with
  the tests turned off."""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import scriptChecks  # noqa: E402

# The CMake release that reads each presets version.
PRESETS_CMAKE = {2: (3, 20), 3: (3, 21), 4: (3, 23), 5: (3, 24), 6: (3, 25)}

# Scripts that build, and how.
BUILD_SCRIPTS = ["scripts/test", "scripts/reliability", "scripts/vexa", "fuzz/run", "bench/run", "python/run-tests",
                 "scripts/package", "python/setup.py"]

checks = scriptChecks.Checks()
check = checks.check


def listed_presets(cmake, source):
    listing = subprocess.run([cmake, "--list-presets=all"], cwd=source, capture_output=True, text=True)
    check(listing.returncode == 0, f"cmake --list-presets failed: {listing.stderr.strip()}")
    return set(re.findall(r'^\s+"([^"]+)"', listing.stdout, re.M))


def check_presets(cmake, source):
    listed = listed_presets(cmake, source)
    for script in BUILD_SCRIPTS:
        path = os.path.join(source, script)
        if not os.path.exists(path):
            continue
        text = open(path).read()
        for name in re.findall(r"--preset[ =]\"?([A-Za-z0-9_-]+)", text):
            check(name in listed, f"{script} uses preset {name}, which cmake --list-presets does not show")
        for by_hand in re.findall(r"^.*\b(?:cmake|ctest)\b.*(?:\s-S\s|\s-B\s|--test-dir).*$", text, re.M):
            check(False, f"{script} builds or tests outside a preset: {by_hand.strip()}")
        for rewrite in re.findall(r"^.*\bcmake\b.*--preset.*\s-D.*$", text, re.M):
            check(False, f"{script} rewrites a preset's cache: {rewrite.strip()}")
        # A Python script's commands are lists of words.
        for call in re.findall(r"\[\s*cmake\s*,[^\]]*\]", text):
            words = re.findall(r"\"([^\"]*)\"", call)
            if "--preset" not in words and "--install" not in words:
                check(False, f"{script} runs cmake outside a preset: {call}")
            elif any(w in ("-S", "-B") or w.startswith("-D") for w in words):
                check(False, f"{script} runs a preset with its own folder or cache: {call}")
            elif "--preset" in words:
                name = words[words.index("--preset") + 1] if words[-1] != "--preset" else ""
                check(name in listed, f"{script} uses preset {name}, which cmake --list-presets does not show")

    presets = json.load(open(os.path.join(source, "CMakePresets.json")))
    # The table of presets in docs/building.md ("| preset | what |") names
    # each one a user can configure, and no other.
    configurable = {p["name"] for p in presets["configurePresets"] if not p.get("hidden")}
    in_readme, inside = set(), False
    for _, line, fenced in scriptChecks.markdown_lines(os.path.join(source, "docs", "building.md")):
        inside = not fenced and (line.startswith("| preset |") or (inside and line.startswith("|")))
        if inside:
            in_readme |= set(re.findall(r"`([^`]+)`", line.split("|")[1]))
    check(in_readme == configurable, f"docs/building.md's table of presets names {sorted(in_readme - configurable)}, "
                                     f"which are none, and lacks {sorted(configurable - in_readme)}")
    needed = PRESETS_CMAKE.get(presets["version"])
    top = open(os.path.join(source, "CMakeLists.txt")).read()
    found = re.search(r"cmake_minimum_required\(VERSION (\d+)\.(\d+)", top)
    check(needed is not None, f"presets version {presets['version']} unknown to this check")
    check(found is not None, "no cmake_minimum_required in CMakeLists.txt")
    if needed and found:
        minimum = (int(found.group(1)), int(found.group(2)))
        check(minimum >= needed, f"cmake_minimum_required {minimum} is below {needed}, which presets "
                                 f"version {presets['version']} need")


STUB_CTEST = """#!/bin/sh
# One suite fails, the other passes.
case "$*" in
  *native-debug*) echo "67% tests passed, 1 tests failed out of 3"; exit 8 ;;
  *) echo "100% tests passed, 0 tests failed out of 2"; exit 0 ;;
esac
"""


def check_test_script(source):
    with tempfile.TemporaryDirectory() as work:
        tree = os.path.join(work, "tree")
        os.makedirs(os.path.join(tree, "scripts"))
        shutil.copy(os.path.join(source, "scripts", "test"), os.path.join(tree, "scripts", "test"))
        os.makedirs(os.path.join(tree, "python"))
        for helper in ["scripts/install-deps", "python/run-tests"]:
            with open(os.path.join(tree, helper), "w") as f:
                f.write("exit 0\n")
        stubs = os.path.join(work, "bin")
        os.makedirs(stubs)
        for name, body in [("ctest", STUB_CTEST), ("cmake", "#!/bin/sh\nexit 0\n"),
                           ("wineboot", "#!/bin/sh\nexit 0\n"), ("wineserver", "#!/bin/sh\nexit 0\n")]:
            path = os.path.join(stubs, name)
            with open(path, "w") as f:
                f.write(body)
            os.chmod(path, 0o755)
        temporary = os.path.join(work, "tmp")
        os.makedirs(temporary)
        environment = dict(os.environ, PATH=stubs + os.pathsep + os.environ["PATH"], TMPDIR=temporary,
                           WINEPREFIX=os.path.join(work, "wineprefix"))
        run = subprocess.run(["bash", os.path.join(tree, "scripts", "test"), "--quick"], env=environment,
                             capture_output=True, text=True, timeout=60)
        lines = run.stdout.strip().splitlines()
        check(run.returncode != 0, "scripts/test exits 0 although a suite failed")
        # native-debug 2 of 3, native-clang, windows and windows-gcc 2 of 2 each.
        check(lines[-1:] == ["ctest: 8 passed, 1 failed"],
              f"scripts/test does not close with 'ctest: 8 passed, 1 failed': {lines[-3:]}")
        check("== windows (wine)" in lines, "scripts/test stops before the second suite after a failing one")
        check(os.listdir(temporary) == [], f"scripts/test leaves temporary files: {os.listdir(temporary)}")


# For scripts/reliability: the concurrency step's tests and the fuzzers
# fail, memcheck passes; each stub notes its call.
RELIABILITY_STUBS = {
    "bin/cmake": "#!/bin/sh\necho \"cmake $*\" >> \"$CALLS\"\n",
    "bin/ctest": """#!/bin/sh
echo "ctest $*" >> "$CALLS"
case "$*" in
  *native-tsan*) echo "50% tests passed, 1 tests failed out of 2"; exit 8 ;;
  *) echo "100% tests passed, 0 tests failed out of 4" ;;
esac
""",
    "fuzz/run": "echo \"fuzz/run $*\" >> \"$CALLS\"\nexit 1\n",
    "scripts/install-deps": "exit 0\n",
}


def check_reliability_script(source):
    """Each step of scripts/reliability runs whatever the others gave, and
    the failed ones are named at the end."""
    with tempfile.TemporaryDirectory() as work:
        tree = os.path.join(work, "tree")
        for relative, body in dict(RELIABILITY_STUBS, **{"scripts/reliability": None}).items():
            path = os.path.join(tree if not relative.startswith("bin/") else work, relative)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            if body is None:
                shutil.copy(os.path.join(source, relative), path)
            else:
                with open(path, "w") as f:
                    f.write(body)
                os.chmod(path, 0o755)
        calls = os.path.join(work, "calls")
        environment = dict(os.environ, PATH=os.path.join(work, "bin") + os.pathsep + os.environ["PATH"], CALLS=calls)
        run = subprocess.run(["bash", os.path.join(tree, "scripts", "reliability"), "--smoke"], env=environment,
                             capture_output=True, text=True, timeout=60)
        lines = run.stdout.splitlines()
        called = open(calls).read().splitlines() if os.path.exists(calls) else []
        check(run.returncode != 0, "scripts/reliability exits 0 although two steps failed")
        check([line for line in lines if line.startswith("FAILED:")]
              == ["FAILED: concurrency under ThreadSanitizer", "FAILED: fuzzing"],
              f"scripts/reliability does not name the two failed steps, and those only: {lines[-4:]}")
        check("ctest --preset native-memcheck -V" in called and "fuzz/run --smoke" in called,
              f"scripts/reliability stops at its first failing step: it ran {called}")


def check_without_googletest(cmake, source, toolchain):
    cases = [("native", ["-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON"])]
    if toolchain:
        cases.append(("windows", [f"-DCMAKE_TOOLCHAIN_FILE={toolchain}",
                                  "-DZYNVEXAU_GTEST_SOURCE_DIR=/nonexistent/googletest"]))
    for name, options in cases:
        with tempfile.TemporaryDirectory() as build:
            run = subprocess.run([cmake, "-S", source, "-B", build, "-G", "Ninja"] + options,
                                 capture_output=True, text=True)
            check(run.returncode == 0,
                  f"{name}: configuring without GoogleTest fails: {run.stderr.strip()[-400:]}")
            cache = open(os.path.join(build, "CMakeCache.txt")).read() if run.returncode == 0 else ""
            check(run.returncode != 0 or "ZYNVEXAU_BUILD_TESTS:BOOL=OFF" in cache,
                  f"{name}: without GoogleTest the tests are not turned off")


def check_configurations(cmake, source):
    """BUILD_SHARED_LIBS=OFF is refused with the reason; a build with tests
    off has no testing build of the hosts or the library."""
    with tempfile.TemporaryDirectory() as build:
        run = subprocess.run([cmake, "-S", source, "-B", build, "-G", "Ninja", "-DBUILD_SHARED_LIBS=OFF"],
                             capture_output=True, text=True)
        check(run.returncode != 0 and "shared library by its nature" in run.stderr,
              f"BUILD_SHARED_LIBS=OFF is not refused with its reason: {run.stderr.strip()[-400:]}")
    with tempfile.TemporaryDirectory() as build:
        run = subprocess.run([cmake, "-S", source, "-B", build, "-G", "Ninja", "-DZYNVEXAU_BUILD_TESTS=OFF"],
                             capture_output=True, text=True)
        if check(run.returncode == 0, f"configuring with tests off fails: {run.stderr.strip()[-400:]}"):
            targets = subprocess.run(["ninja", "-C", build, "-t", "targets", "all"], capture_output=True, text=True)
            testing = [line.split(":")[0] for line in targets.stdout.splitlines()
                       if re.search(r"_testing|zynvexau_internal|/testing/", line)]
            check(targets.returncode == 0 and not testing,
                  f"a build with tests off builds testing targets: {testing[:5]}")


def main():
    arguments = scriptChecks.options("--source", "--cmake", extra=[("--toolchain", {})])
    check_presets(arguments.cmake, arguments.source)
    check_test_script(arguments.source)
    check_reliability_script(arguments.source)
    check_without_googletest(arguments.cmake, arguments.source, arguments.toolchain)
    check_configurations(arguments.cmake, arguments.source)
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
