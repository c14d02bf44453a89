#!/usr/bin/env python3
"""Installs a build made without the tool, whole and in its components, and
finds the package from projects that enable C only or no language.

    installParts.py --source DIR --cmake CMAKE --work DIR

- with ZYNVEXAU_BUILD_TOOLS=OFF the install still gives the library, the
  package files and the host libraries, each by a versioned SONAME;
- the components runtime and devel alone hold none of the stand-in hosts;
  the hosts component holds them all, as a system's own would; runtime
  alone holds the library by its SONAME and nothing to build against;
- the package answers a request for its own major version only;
- find_package(zynvexau) works in a project(... NONE) and a C-only project,
  from the whole install, and from the two components with the hosts found
  in a prefix of their own; the C example built that way prints what it
  must."""

import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import scriptChecks  # noqa: E402

HOSTS = ["ZYNPLIXU", "zynvornu", "zynkeshu", "zynquelmu"]

checks = scriptChecks.Checks()
check = checks.check
run = scriptChecks.run


CONSUMER_NONE = """cmake_minimum_required(VERSION 3.25)
project(consumerWithoutLanguage NONE)
find_package(zynvexau 1 CONFIG REQUIRED)
foreach(target zynvexau::zynvexau zynvexau::zynquelmu)
  if(NOT TARGET ${target})
    message(FATAL_ERROR "no ${target}")
  endif()
endforeach()
# A host is a shared library with its SONAME, whether the package's own or
# found on the system: CMake then gives the linker what it needs to find
# the hosts' own dependencies.
get_target_property(type zynvexau::zynquelmu TYPE)
get_target_property(soname zynvexau::zynquelmu IMPORTED_SONAME)
get_target_property(soname_release zynvexau::zynquelmu IMPORTED_SONAME_RELEASE)
if(NOT type STREQUAL "SHARED_LIBRARY" OR NOT (soname STREQUAL "libzynquelmu.so.1" OR soname_release STREQUAL "libzynquelmu.so.1"))
  message(FATAL_ERROR "zynvexau::zynquelmu is ${type} with SONAME ${soname} ${soname_release}")
endif()
"""

CONSUMER_C = """cmake_minimum_required(VERSION 3.25)
project(consumerInC C)
find_package(zynvexau 1 CONFIG REQUIRED)
add_executable(enumNames ${EXAMPLE})
target_link_libraries(enumNames PRIVATE zynvexau::zynvexau)
"""


def consume(cmake, work, name, text, prefixes, source, library_path=None):
    folder = os.path.join(work, name)
    os.makedirs(folder)
    with open(os.path.join(folder, "CMakeLists.txt"), "w") as f:
        f.write(text)
    build = os.path.join(folder, "build")
    ok, log = run([cmake, "-S", folder, "-B", build, "-G", "Ninja", "-DCMAKE_PREFIX_PATH=" + ";".join(prefixes),
                   "-DEXAMPLE=" + os.path.join(source, "examples", "c", "enumNames.c")])
    if not check(ok, f"{name}: find_package fails: {log[-600:]}"):
        return
    if "add_executable" not in text:
        return
    ok, log = run([cmake, "--build", build])
    if not check(ok, f"{name}: the C example does not build: {log[-600:]}"):
        return
    environment = dict(os.environ)
    if library_path:
        environment["LD_LIBRARY_PATH"] = library_path
    ok, output = run([os.path.join(build, "enumNames")], env=environment)
    expected = open(os.path.join(source, "tests", "examples", "expected", "enumNames.txt")).read().strip()
    check(ok and output == expected, f"{name}: the C example printed {output[:200]!r}")


def installed(prefix, relative):
    return os.path.lexists(os.path.join(prefix, relative))


def main():
    arguments = scriptChecks.options("--source", "--cmake", "--work")
    cmake, source, work = arguments.cmake, arguments.source, arguments.work
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)

    build = os.path.join(work, "build")
    ok, log = run([cmake, "-S", source, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                   "-DZYNVEXAU_BUILD_TOOLS=OFF", "-DZYNVEXAU_BUILD_TESTS=OFF"])
    if ok:
        ok, log = run([cmake, "--build", build, "--parallel", "4"])
    if not check(ok, f"the build without the tool fails: {log[-600:]}"):
        return checks.finish()

    whole = os.path.join(work, "whole")
    ok, log = run([cmake, "--install", build, "--prefix", whole])
    check(ok, f"cmake --install without the tool fails: {log[-600:]}")
    for relative in ["lib/libzynvexau.so.1", "lib/libzynvexau.so", "include/zynvexau/enumLookup.h",
                     "lib/cmake/zynvexau/zynvexauConfig.cmake", "lib/cmake/zynvexau/zynvexauTargets.cmake",
                     "lib/pkgconfig/zynvexau.pc"] + [f"lib/lib{host}.so.1" for host in HOSTS]:
        check(installed(whole, relative), f"the install without the tool lacks {relative}")
    check(not installed(whole, "bin/vexa"), "the install without the tool has bin/vexa")

    # A packager's split: the string pack without the stand-ins, which a
    # system provides (here: a prefix of their own).
    package, system = os.path.join(work, "package"), os.path.join(work, "system")
    for prefix, components in [(package, ["runtime", "devel"]), (system, ["hosts"])]:
        for component in components:
            ok, log = run([cmake, "--install", build, "--prefix", prefix, "--component", component])
            check(ok, f"cmake --install --component {component} fails: {log[-600:]}")
    for host in HOSTS:
        libraries = os.listdir(os.path.join(package, "lib")) if installed(package, "lib") else []
        check(not any(name.startswith(f"lib{host}.") for name in libraries),
              f"runtime and devel install lib{host}")
        check(not installed(package, f"include/{host}"), f"runtime and devel install the {host} headers")
        check(installed(system, f"lib/lib{host}.so.1") and installed(system, f"lib/lib{host}.so"),
              f"the hosts component lacks lib{host}.so.1 or its link name")
        check(installed(system, f"include/{host}"), f"the hosts component lacks the {host} headers")
    check(installed(package, "lib/libzynvexau.so.1") and installed(package, "lib/cmake/zynvexau/zynvexauConfig.cmake"),
          "runtime and devel lack the library or the package")

    # The runtime component alone is what a program needs to run: the
    # library by its SONAME, nothing to build against.
    runtime = os.path.join(work, "runtime")
    ok, log = run([cmake, "--install", build, "--prefix", runtime, "--component", "runtime"])
    check(ok, f"cmake --install --component runtime fails: {log[-600:]}")
    check(installed(runtime, "lib/libzynvexau.so.1"), "the runtime component lacks lib/libzynvexau.so.1")
    for relative in ["lib/libzynvexau.so", "include", "lib/cmake", "lib/pkgconfig"]:
        check(not installed(runtime, relative), f"the runtime component installs {relative}")

    consume(cmake, work, "noLanguageWhole", CONSUMER_NONE, [whole], source)
    consume(cmake, work, "noLanguageSplit", CONSUMER_NONE, [package, system], source)
    consume(cmake, work, "cOnlyWhole", CONSUMER_C, [whole], source)
    consume(cmake, work, "cOnlySplit", CONSUMER_C, [package, system], source,
            library_path=os.path.join(system, "lib"))
    # The package's version rule: the same major version, no older and no
    # newer one, and not a newer release of this major.
    for request, found in [("1", True), ("1.0", True), ("1.0.0", True), ("0.9", False), ("0", False),
                           ("2", False), ("1.1", False)]:
        name = "version" + request.replace(".", "_")
        folder = os.path.join(work, name)
        os.makedirs(folder)
        with open(os.path.join(folder, "CMakeLists.txt"), "w") as f:
            f.write(CONSUMER_VERSION.replace("@REQUEST@", request))
        ok, log = run([cmake, "-S", folder, "-B", os.path.join(folder, "build"), "-DCMAKE_PREFIX_PATH=" + whole])
        check(ok and ("found=" + ("1" if found else "0")) in log,
              f"find_package(zynvexau {request}) should {'' if found else 'not '}find 1.0.0: {log[-400:]}")
    return checks.finish()


CONSUMER_VERSION = """cmake_minimum_required(VERSION 3.25)
project(consumerOfVersion NONE)
find_package(zynvexau @REQUEST@ CONFIG QUIET)
if(zynvexau_FOUND)
  message(STATUS "found=1")
else()
  message(STATUS "found=0")
endif()
"""


if __name__ == "__main__":
    sys.exit(main())
