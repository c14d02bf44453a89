#!/usr/bin/env python3
"""The installed man page and bash completion: in the build's installed
tree (--installed), checks share/man/man1/vexa.1 with `mandoc -Tlint` and
`groff -ww`, renders it with `man -l` (no warnings, 80 columns) and finds in
it every command of the installed `vexa --help` with its arguments, the
tool's version, every status code and the sections a reader looks for; then
types into an interactive bash, through readline in a tmux pane, and reads
what Tab completes. The commands and options the completion offers are
checked against the command table, as `vexa --help` and each command's
usage line give it.

    checkManAndCompletion.py --vexa PATH --build DIR [--emulator PROGRAM]"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from vexaTool import Checks, options as tool_options, run

# (typed, what the line reads after one Tab): readline in a real bash, with
# bash's own word splitting (so --kind=v reaches the function as --kind, =, v).
# An '@' typed after the Tab shows the blank that a whole completion adds.
LINE_COMPLETIONS = [
    ("vexa propert", "vexa property "),
    ("vexa --json propert", "vexa --json property "),
    ("vexa -- sta", "vexa -- status "),
    ("vexa search --kind=val", "vexa search --kind=value "),
    ("vexa search --kind va", "vexa search --kind value "),
    ("vexa search --kind=st", "vexa search --kind=status "),
    ("vexa search volt --kind=fr", "vexa search volt --kind=fragment "),
    ("vexa list ty", "vexa list types "),
    ("vexa list types ", "vexa list types "),
    ("vexa list --json sta", "vexa list --json statuses "),
    ("vexa attribute VordaAIVoltageU", "vexa attribute VordaAIVoltageUnits "),
    ("vexa attribute CZynVordaAIChannel.VoltageU", "vexa attribute CZynVordaAIChannel.VoltageUnits "),
    ("vexa attribute CZynVordaInput\\ Buffer", "vexa attribute CZynVordaInput\\ Buffer\\ Size\\ \\(in\\ samples\\ per\\ channel\\) "),
    ("vexa value AIVoltageUnitsVo", "vexa value AIVoltageUnitsVolts "),
    ("vexa enum 4244", "vexa enum 4244 "),
    ("vexa enum 6271", "vexa enum 6271 "),
    ("vexa enum 4244 1034", "vexa enum 4244 10348 "),
    ("vexa describe 4244 10348 ", "vexa describe 4244 10348 "),
    ("vexa status -5035", "vexa status -5035"),
    ("vexa status -50351", "vexa status -50351 "),
    ("vexa help des", "vexa help describe "),
    ("vexa help enum ", "vexa help enum "),
    ("vexa report --sta", "vexa report --status "),
    ("vexa enum --js", "vexa enum --json "),
    ("vexa nosuch ", "vexa nosuch "),
]

# (typed, words one Tab lists, readline set to show them at once): ambiguous
# completions, all shown.
LISTED_COMPLETIONS = [
    ("vexa search --kind=", "fragment label property type value status"),
    ("vexa search --kind ", "fragment label property type value status"),
    ("vexa list ", "types labels fragments properties attributes values statuses"),
    ("vexa status -5035", "-50350 -50351 -50352"),
    ("vexa enum 4244 ", "10348 10065"),
    ("vexa property -", "--json -k --with-keys --help --"),
    ("vexa describe -", "--json --help --"),
    ("vexa v", "value version"),
]


class Pane:
    """An interactive bash (or zsh, with its completion system started) in a
    tmux pane, with the completion sourced."""

    def __init__(self, work, script, bin_folder, shell="bash"):
        self.socket = os.path.join(work, "tmux.socket." + shell)
        environment = dict(os.environ, PATH=bin_folder + os.pathsep + os.environ["PATH"], TERM="xterm")
        if shell == "zsh":
            home = os.path.join(work, "zsh")
            os.makedirs(home, exist_ok=True)
            with open(os.path.join(home, ".zshrc"), "w") as file:
                file.write("PS1='$ '\nautoload -U compinit && compinit -u -d %s/.zcompdump\nsource %s\n"
                           % (home, script))
            environment["ZDOTDIR"] = home
            command = "zsh -i"
        else:
            rc = os.path.join(work, "bashrc")
            with open(rc, "w") as file:
                file.write("PS1='$ '\nsource %s\nbind 'set show-all-if-ambiguous on'\n"
                           "bind 'set completion-query-items 0'\nbind 'set page-completions off'\n"
                           "bind 'set bell-style none'\n" % script)
            command = "bash --noprofile --rcfile %s -i" % rc
        self.tmux(["new-session", "-d", "-x", "200", "-y", "60", command], env=environment)
        self.settle()

    def tmux(self, words, env=None):
        return subprocess.run(["tmux", "-S", self.socket] + words, capture_output=True, text=True, timeout=30,
                              env=env).stdout

    def screen(self):
        return self.tmux(["capture-pane", "-p"]).rstrip("\n")

    def settle(self):
        """Waits until the pane has not changed for a while."""
        last, still, deadline = None, 0, time.time() + 20
        while time.time() < deadline and still < 3:
            time.sleep(0.05)
            now = self.screen()
            still = still + 1 if now == last else 0
            last = now
        return last

    def complete(self, typed, tabs):
        """The screen after typing `typed` and pressing Tab `tabs` times;
        the line is then cleared."""
        self.tmux(["send-keys", "-l", typed])
        self.settle()
        for _ in range(tabs):
            self.tmux(["send-keys", "Tab"])
            self.settle()
        self.tmux(["send-keys", "-l", "@"])
        screen = self.settle()
        self.tmux(["send-keys", "C-u"])
        self.tmux(["send-keys", "C-l"])
        self.settle()
        return screen

    def close(self):
        self.tmux(["kill-server"])


def last_line(screen):
    """The command line, without the prompt and the '@' typed last."""
    lines = [line for line in screen.split("\n") if line.strip()]
    line = lines[-1] if lines else ""
    line = line[2:] if line.startswith("$ ") else line
    return line[:-1] if line.endswith("@") else line


def check_completion(checks, work, prefix, listed):
    script = os.path.join(prefix, "share", "bash-completion", "completions", "vexa")
    bin_folder = os.path.join(prefix, "bin")
    pane = Pane(work, script, bin_folder)
    try:
        for typed, expected in LINE_COMPLETIONS:
            screen = pane.complete(typed, 1)
            checks.check(last_line(screen) == expected,
                         "bash completes %r to %r, expected %r" % (typed, last_line(screen), expected))
        for typed, expected in LISTED_COMPLETIONS:
            screen = pane.complete(typed, 1)
            shown = set(" ".join(line for line in screen.split("\n") if not line.startswith("$ ")).split())
            checks.check(shown == set(expected.split()),
                         "bash lists for %r: %s, expected %s" % (typed, sorted(shown), sorted(expected.split())))
        # html FILE: names of files, a folder completed with its slash and
        # no blank, candidates listed by their last part.
        pages = os.path.join(work, "pages")
        os.makedirs(os.path.join(pages, "sub"), exist_ok=True)
        open(os.path.join(pages, "ref.html"), "w").close()
        typed = "vexa html %s/s" % pages
        line = last_line(pane.complete(typed, 1))
        checks.check(line == "vexa html %s/sub/" % pages, "bash completes %r to %r, a folder with no blank" % (typed, line))
        screen = pane.complete("vexa html %s/" % pages, 1)
        shown = set(" ".join(line for line in screen.split("\n") if not line.startswith("$ ")).split())
        checks.check(shown == {"ref.html", "sub/"}, "bash lists the files of a folder by name: %s" % sorted(shown))
        # Every command of the table, and nothing else.
        screen = pane.complete("vexa ", 1)
        offered = set(" ".join(line for line in screen.split("\n") if not line.startswith("$ ")).split())
        checks.check(offered == set(listed), "bash offers exactly the commands of vexa --help: %s" % sorted(offered))
    finally:
        pane.close()


# What zsh, through its bash completion layer, completes the same: every
# line of LINE_COMPLETIONS but the ones zsh lists rather than completes.
ZSH_DIFFERENT = {"vexa status -5035"}


def check_zsh_completion(checks, work, prefix):
    if not checks.check(shutil.which("zsh") is not None, "zsh is installed (scripts/install-deps)"):
        return
    script = os.path.join(prefix, "share", "bash-completion", "completions", "vexa")
    pane = Pane(work, script, os.path.join(prefix, "bin"), shell="zsh")
    try:
        for typed, expected in LINE_COMPLETIONS:
            if typed in ZSH_DIFFERENT:
                continue
            line = last_line(pane.complete(typed, 1))
            checks.check(line == expected, "zsh completes %r to %r, expected %r" % (typed, line, expected))
    finally:
        pane.close()


def check_options_against_table(checks, script, tool_prefix, listed):
    """The options offered after each command are the ones its usage line
    (made from the command table) names, through the function itself."""
    program = ('source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); '
               '_vexa vexa; printf "%s\\n" "${COMPREPLY[@]}"')
    for command in listed:
        _, out, _ = run(tool_prefix, [command, "--help"])
        usage = out.decode("latin-1").split("\n", 1)[0]
        takes_json = "[--json]" in usage
        takes_keys = "[--with-keys]" in usage
        done = subprocess.run(["bash", "--norc", "--noprofile", "-c", program, "bash", script, "vexa", command, "--"],
                              capture_output=True, text=True, timeout=60)
        offered = set(done.stdout.split())
        checks.check(("--json" in offered) == takes_json and ("--with-keys" in offered) == takes_keys
                     and "--help" in offered,
                     "the completion's options after %s (%s) match its usage %r" % (command, sorted(offered), usage))


def meaning_words(text):
    """The lower-case words of a meaning, without what parentheses add (the
    libraries the tool names, the page's asides)."""
    return set(re.findall(r"[a-z]+", re.sub(r"\([^)]*\)", "", text).lower()))


def check_status_meanings(checks, tool_prefix, section):
    """Each code's meaning as `vexa status` prints it is the page's for that
    code: of the words that only one code's entry on the page uses, the
    printed meaning shares the most with its own code's (a meaning printed
    for the wrong code, -50252 saying "newer", shares more with another)."""
    entries = re.findall(r"^       (-\d+) \w+\n((?:        +\S.*\n?)+)", section, re.M)
    words = {code: meaning_words(text) for code, text in entries}
    distinctive = {code: {word for word in own if not any(word in words[other] for other in words if other != code)}
                   for code, own in words.items()}
    for code in words:
        status, out, _ = run(tool_prefix, ["status", code])
        printed = meaning_words(out.decode("latin-1").partition("\t")[2])
        shared = {other: len(printed & distinctive[other]) for other in words}
        best = max(shared.values())
        checks.check(status == 0 and shared[code] == best > 0 and list(shared.values()).count(best) == 1,
                     "vexa status %s prints the page's meaning of %s (words only its entry uses, shared per code: %s)"
                     % (code, code, shared))
    checks.check(len(words) >= 2, "the page's STATUS CODES section gives each code a meaning: %s" % sorted(words))


def check_page(checks, page, tool_prefix, listed):
    done = subprocess.run(["mandoc", "-Tlint", page], capture_output=True, text=True, timeout=60)
    checks.check(done.returncode == 0 and done.stdout + done.stderr == "",
                 "mandoc -Tlint finds nothing: %r" % (done.stdout + done.stderr)[:300])
    done = subprocess.run(["groff", "-ww", "-man", "-z", page], capture_output=True, text=True, timeout=60)
    checks.check(done.returncode == 0 and done.stderr == "", "groff -ww warns of nothing: %r" % done.stderr[:300])

    environment = dict(os.environ, MANWIDTH="80", MAN_KEEP_FORMATTING="", MANPAGER="cat", PAGER="cat")
    done = subprocess.run(["man", "--warnings", "-l", page], capture_output=True, text=True, env=environment,
                          timeout=60)
    rendered = done.stdout
    checks.check(done.returncode == 0 and done.stderr == "", "man -l renders the page without a warning: %r"
                 % done.stderr[:300])
    checks.check(rendered and all(len(line) <= 80 for line in rendered.split("\n")), "the page fits 80 columns")

    # Each command as the table gives it (name and arguments), in the
    # COMMANDS section.
    _, out, _ = run(tool_prefix, ["--help"])
    entries = re.findall(r"^  (\S.*?)  +\S", out.decode("latin-1").split("Commands:\n", 1)[-1].split("\n\n")[0], re.M)
    commands = rendered.split("\nCOMMANDS\n", 1)[-1].split("\nOPTIONS\n")[0]
    # A tag as wide as the indent or less shares its line with the text.
    for entry in entries:
        checks.check(re.search(r"^       %s(\s{2,}|$)" % re.escape(entry), commands, re.M),
                     "the man page describes the command %r" % entry)
    checks.check(len(entries) == len(listed), "vexa --help gives each command's arguments: %r" % entries)
    for option in ("-h, --help", "-V, --version", "--json", "-k, --with-keys", "--kind KIND", "--"):
        checks.check(re.search(r"^       " + re.escape(option) + r"(\s|$)", rendered, re.M),
                     "the man page has %s" % option)
    for section in ("EXIT STATUS", "JSON", "STATUS CODES", "FILES", "EXAMPLES", "SEE ALSO"):
        checks.check("\n%s\n" % section in rendered, "the man page has a section %s" % section)

    # The footer names the version vexa --version prints.
    _, out, _ = run(tool_prefix, ["--version"])
    version = out.decode("latin-1").split("\n")[0].rsplit(" ", 1)[-1]
    footer = [line for line in rendered.strip().split("\n") if line.strip()][-1]
    checks.check(re.match(r"^zynvexau %s\s+\d{4}-\d\d-\d\d\s+VEXA\(1\)$" % re.escape(version), footer),
                 "the footer names the tool's version %s: %r" % (version, footer))
    # Every status code the tool knows, with its name, and each exit status.
    _, out, _ = run(tool_prefix, ["list", "statuses"])
    codes = [line.split("\t")[:2] for line in out.decode("latin-1").split("\n") if line]
    section = rendered.split("\nSTATUS CODES\n", 1)[-1].split("\nEXIT STATUS\n")[0]
    shown = re.findall(r"^       (-\d+) (\w+)$", section, re.M)
    checks.check([list(c) for c in shown] == codes, "STATUS CODES lists %s as vexa list statuses does: %s"
                 % (shown, codes))
    check_status_meanings(checks, tool_prefix, section)
    section = rendered.split("\nEXIT STATUS\n", 1)[-1].split("\nFILES\n")[0]
    checks.check(re.findall(r"^       (\d)\s", section, re.M) == ["0", "1", "2", "3", "4"],
                 "EXIT STATUS gives 0 to 4")


def main():
    # --installed: the build's tree as installed once for every test
    # (the installedTree fixture), only read here.
    options = tool_options(("--installed", {"required": True}))
    checks = Checks()
    work = tempfile.mkdtemp(prefix="vexa-docs.")
    prefix = options.installed
    try:
        page = os.path.join(prefix, "share", "man", "man1", "vexa.1")
        script = os.path.join(prefix, "share", "bash-completion", "completions", "vexa")
        tool_prefix = options.emulator + [os.path.join(prefix, "bin", os.path.basename(options.vexa))]
        checks.check(os.path.isfile(page), "the man page is installed as share/man/man1/vexa.1")
        checks.check(os.path.isfile(script), "the completion is installed as share/bash-completion/completions/vexa")

        status, out, _ = run(tool_prefix, ["--help"])
        listed = re.findall(r"^  ([a-z]+)\b", out.decode("latin-1").split("Commands:\n", 1)[-1].split("\n\n")[0], re.M)
        checks.check(status == 0 and "help" in listed, "the installed vexa --help lists the commands: %s" % listed)

        check_page(checks, page, tool_prefix, listed)
        check_options_against_table(checks, script, tool_prefix, listed)
        # The completion runs the tool for names: a Linux shell's, so the
        # interactive test runs beside the Linux tool only.
        if not options.emulator:
            check_completion(checks, work, prefix, listed)
            check_zsh_completion(checks, work, prefix)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
