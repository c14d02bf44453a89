"""The wine server the Windows suite runs against: every test requires the
fixture that starts it, and the server it started holds none of a test's
output open (its standard streams are /dev/null)."""
import json
import os
import subprocess
import sys

import scriptChecks

checks = scriptChecks.Checks()
check = checks.check


def check_every_test_requires(ctest, build, fixture, fixture_tests):
    listing = subprocess.run([ctest, "--show-only=json-v1"], cwd=build, capture_output=True, text=True)
    check(listing.returncode == 0, f"ctest --show-only failed: {listing.stderr.strip()}")
    if listing.returncode != 0:
        return
    tests = json.loads(listing.stdout)["tests"]
    missing = []
    for test in tests:
        if test["name"] in fixture_tests:
            continue
        required = [p["value"] for p in test.get("properties", []) if p["name"] == "FIXTURES_REQUIRED"]
        if not any(fixture in value for value in required):
            missing.append(test["name"])
    check(len(tests) > len(fixture_tests), "ctest lists no test but the fixture's")
    check(not missing, f"tests that do not require the {fixture} fixture: {missing}")


def server_of_prefix():
    """The processes of the wine server of WINEPREFIX: wine names its
    working folder after the prefix's device and inode."""
    prefix = os.environ.get("WINEPREFIX") or os.path.join(os.environ["HOME"], ".wine")
    status = os.stat(prefix)
    folder = f"server-{status.st_dev:x}-{status.st_ino:x}"
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/comm") as f:
                name = f.read().strip()
            if name.startswith("wineserver") and os.path.basename(os.readlink(f"/proc/{pid}/cwd")) == folder:
                found.append(pid)
        except OSError:
            pass  # gone, or not ours
    return found


def check_server_streams():
    servers = server_of_prefix()
    check(servers, "no wine server is up for the prefix")
    for pid in servers:
        for stream in range(3):
            try:
                target = os.readlink(f"/proc/{pid}/fd/{stream}")
            except FileNotFoundError:
                continue  # closed
            check(target == "/dev/null", f"wine server {pid} holds stream {stream} open: {target}")


def main():
    options = scriptChecks.options("--ctest", "--build", "--fixture",
                                   extra=[("--fixture-tests", {"nargs": "+", "required": True})])
    check_every_test_requires(options.ctest, options.build, options.fixture, options.fixture_tests)
    check_server_streams()
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
