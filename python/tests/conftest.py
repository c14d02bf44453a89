"""The references the package is checked against: the vexa tool named by
--vexa (a build of its own, not the library inside the package), its search
and the JSON of its `vexa dump`, or a saved dump named by --dump."""

import json
import subprocess

import pytest


def pytest_addoption(parser):
    parser.addoption("--vexa", help="the vexa tool whose dump is the reference")
    parser.addoption("--dump", help="a saved `vexa dump` instead of --vexa")


@pytest.fixture(scope="session")
def vexa(request):
    path = request.config.getoption("--vexa")
    if not path:
        raise pytest.UsageError("give --vexa PATH_TO_VEXA")
    return path


@pytest.fixture(scope="session")
def dump(request):
    path, vexa = request.config.getoption("--dump"), request.config.getoption("--vexa")
    if path:
        with open(path) as file:
            return json.load(file)
    if vexa:
        return json.loads(subprocess.run([vexa, "dump"], check=True, capture_output=True, text=True).stdout)
    raise pytest.UsageError("give --vexa PATH_TO_VEXA or --dump DUMP.json")
