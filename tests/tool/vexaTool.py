"""What the tool's test runners share: their options, the command prefix
(the emulator first when the tool runs under one) and running vexa; the
tally of checks is the script tests' own (tests/support/scriptChecks.py),
given here as Checks."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import scriptChecks  # noqa: E402
from scriptChecks import Checks  # noqa: E402,F401


def options(*extra):
    """--vexa PATH, --emulator WORD (repeatable), and `extra` as
    (flag, keyword arguments) pairs; the result carries .prefix."""
    parsed = scriptChecks.options("--vexa", extra=(scriptChecks.EMULATOR,) + extra)
    parsed.prefix = parsed.emulator + [parsed.vexa]
    return parsed


def to_bytes(word):
    return word if isinstance(word, bytes) else word.encode("utf-8")


def run(prefix, words, input=None, env=None, timeout=300):
    """(exit status, stdout, stderr) of vexa with `words` (str or bytes);
    `input` (str or bytes) on standard input, else nothing."""
    done = subprocess.run(prefix + [to_bytes(w) for w in words],
                          input=to_bytes(input) if input is not None else None,
                          stdin=subprocess.DEVNULL if input is None else None,
                          capture_output=True, env=env, timeout=timeout)
    return done.returncode, done.stdout, done.stderr


def show(words):
    shown = []
    for word in words:
        text = repr(word)
        shown.append(text if len(text) <= 40 else text[:37] + "...")
    return " ".join(shown)


def reject_constant(name):
    """For json.loads: NaN and Infinity are not JSON."""
    raise ValueError("not JSON: " + name)
