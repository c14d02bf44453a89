"""What the tool's test runners share: their options, the command prefix
(the emulator first when the tool runs under one), running vexa, and the
closing "N passed, N failed" line."""

import argparse
import subprocess


def options(*extra):
    """--vexa PATH, --emulator WORD (repeatable), and `extra` as
    (flag, keyword arguments) pairs; the result carries .prefix."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--vexa", required=True)
    parser.add_argument("--emulator", action="append", default=[])
    for flag, keywords in extra:
        parser.add_argument(flag, **keywords)
    parsed = parser.parse_args()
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


class Checks:
    """Named checks, each printed when it fails, and the closing line."""

    def __init__(self):
        self.results = []

    def check(self, condition, what):
        self.results.append((bool(condition), what))
        return bool(condition)

    def finish(self):
        failed = [what for ok, what in self.results if not ok]
        for what in failed:
            print("FAIL " + what)
        print("%d passed, %d failed" % (len(self.results) - len(failed), len(failed)))
        return 1 if failed else 0


def reject_constant(name):
    """For json.loads: NaN and Infinity are not JSON."""
    raise ValueError("not JSON: " + name)
