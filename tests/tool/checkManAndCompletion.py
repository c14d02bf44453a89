#!/usr/bin/env python3
"""The installed man page and bash completion: installs the build into a
temporary prefix, renders share/man/man1/vexa.1 with `man -l` (no
warnings, 80 columns) and finds in it every command that the installed
`vexa --help` lists; then drives the completion function in bash.

    checkManAndCompletion.py --vexa PATH --build DIR [--emulator PROGRAM]"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

from vexaTool import Checks, options as tool_options, run

# (words typed so far, the last one being completed; the completions offered)
COMPLETIONS = [
    (["vexa", ""], "attribute describe dump enum fragment help html label list property report search status value"
                   " version"
                   " -h --help -V --version"),
    (["vexa", "v"], "value version"),
    (["vexa", "--v"], "--version"),
    (["vexa", "li"], "list"),
    (["vexa", "list", ""], "types labels fragments properties attributes"),
    (["vexa", "list", "pr"], "properties"),
    (["vexa", "list", "-"], "--json --help"),
    (["vexa", "search", "--kind", ""], "fragment label property type value"),
    (["vexa", "search", "--kind", "v"], "value"),
    (["vexa", "search", "--kind=l"], "--kind=label"),
    (["vexa", "search", "--"], "--kind --json --help --"),
    (["vexa", "search", "volt", "--j"], "--json"),
    (["vexa", "enum", "--"], "--json --help --"),
    (["vexa", "attribute", "-"], "--json --help --"),
    (["vexa", "enum", "4244", ""], ""),
    (["vexa", "report", "--s"], "--status"),
    (["vexa", "report", "--status", ""], ""),
    (["vexa", "report", "--status", "1", "--"], "--status --header --property --label --task --help"),
    (["vexa", "dump", "-"], "--help"),
    (["vexa", "html", "-"], "--help --"),
    (["vexa", "h"], "help html"),
    (["vexa", "help", "de"], "describe"),
    (["vexa", "help", "enum", ""], ""),
    (["vexa", "nosuch", "-"], ""),
]


def completions(script, words):
    program = ('source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); '
               '_vexa; printf "%s\\n" "${COMPREPLY[@]}"')
    done = subprocess.run(["bash", "--norc", "--noprofile", "-c", program, "bash", script] + words,
                          capture_output=True, text=True, timeout=60)
    return done.returncode, [w for w in done.stdout.split("\n") if w], done.stderr


def main():
    options = tool_options(("--build", {"required": True}))
    checks = Checks()
    prefix = tempfile.mkdtemp(prefix="vexa-docs.")
    try:
        done = subprocess.run(["cmake", "--install", options.build, "--prefix", prefix],
                              capture_output=True, text=True, timeout=300)
        if not checks.check(done.returncode == 0, "cmake --install: %s" % done.stderr[-300:]):
            return checks.finish()
        page = os.path.join(prefix, "share", "man", "man1", "vexa.1")
        script = os.path.join(prefix, "share", "bash-completion", "completions", "vexa")
        tool = os.path.join(prefix, "bin", os.path.basename(options.vexa))
        checks.check(os.path.isfile(page), "the man page is installed as share/man/man1/vexa.1")
        checks.check(os.path.isfile(script), "the completion is installed as share/bash-completion/completions/vexa")

        status, out, _ = run(options.emulator + [tool], ["--help"])
        listed = re.findall(r"^  ([a-z]+) ", out.decode("latin-1").split("Commands:\n", 1)[-1], re.M)
        checks.check(status == 0 and len(listed) >= 13, "the installed vexa --help lists the commands: %s" % listed)

        environment = dict(os.environ, MANWIDTH="80", MAN_KEEP_FORMATTING="", MANPAGER="cat", PAGER="cat")
        done = subprocess.run(["man", "--warnings", "-l", page], capture_output=True, text=True, env=environment,
                              timeout=60)
        rendered = done.stdout
        checks.check(done.returncode == 0 and done.stderr == "", "man -l renders the page without a warning: %r"
                     % done.stderr[:300])
        checks.check(rendered and all(len(line) <= 80 for line in rendered.split("\n")), "the page fits 80 columns")
        commands = re.findall(r"^       ([a-z]+)\b", rendered.split("\nCOMMANDS\n", 1)[-1].split("\nOPTIONS\n")[0],
                              re.M)
        for command in listed:
            checks.check(command in commands, "the man page describes the command %s" % command)
        for option in ("-h, --help", "-V, --version", "--json", "--kind KIND"):
            checks.check(re.search(r"^       " + re.escape(option), rendered, re.M), "the man page has %s" % option)
        for section in ("EXIT STATUS", "JSON", "EXAMPLES"):
            checks.check("\n%s\n" % section in rendered, "the man page has a section %s" % section)

        for words, expected in COMPLETIONS:
            status, offered, errors = completions(script, words)
            checks.check(status == 0 and errors == "" and sorted(offered) == sorted(expected.split()),
                         "completing %r offers %s, expected %s %s" % (" ".join(words), offered, expected.split(),
                                                                     errors[:200]))
        # Every command the tool lists is offered, and nothing else.
        _, offered, _ = completions(script, ["vexa", ""])
        checks.check(sorted(w for w in offered if not w.startswith("-")) == sorted(listed),
                     "the completion offers exactly the commands of vexa --help")
    finally:
        shutil.rmtree(prefix, ignore_errors=True)
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
