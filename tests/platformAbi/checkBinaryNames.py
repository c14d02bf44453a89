#!/usr/bin/env python3
"""The export and import tables of the DLLs built in the platform's C++
ABI hold exactly the decorated names binaryNames.txt lists: every export of
each DLL, and every import of each DLL from each other DLL (the hosts, the
C runtime and the system), nothing more and nothing less, so that a new
import of any DLL, from the C runtime too, fails here. Wine stubs a missing
import instead of refusing the load, so this is what catches one. No table
holds a GCC (Itanium) name, every C++ name is one llvm-undname reads, and no
DLL holds the sections of a C runtime's start-up (.CRT, .tls), which no code
of ours would run.

    checkBinaryNames.py --list FILE --build DIR --readobj LLVM_READOBJ --undname LLVM_UNDNAME

The DLLs are read as `cmake --install DIR` installs them."""

import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import scriptChecks  # noqa: E402


def read_list(path):
    """{(dll, "exports") or (dll, imported dll): {name: line number}}."""
    tables = {}
    table = None
    for number, line in enumerate(open(path), 1):
        line = line.split(" #", 1)[0].strip() if not line.startswith("#") else ""
        if not line:
            continue
        header = re.match(r"== (\S+) (exports|imports (\S+))$", line)
        if header:
            table = (header.group(1).lower(), (header.group(3) or "exports").lower())
            tables.setdefault(table, {})
            continue
        if table is None:
            sys.exit(f"{path}:{number}: a name before the first table")
        tables[table][line] = number
    return tables


def exports(readobj, dll):
    listing = subprocess.run([readobj, "--coff-exports", dll], capture_output=True, text=True, check=True).stdout
    return {name for name in re.findall(r"^\s*Name: (\S+)$", listing, re.M)}


def main():
    arguments = scriptChecks.options("--list", "--build", "--readobj", "--undname")
    listed = read_list(arguments.list)
    with tempfile.TemporaryDirectory() as prefix:
        installed = subprocess.run(["cmake", "--install", arguments.build, "--prefix", prefix], capture_output=True,
                                   text=True)
        if installed.returncode != 0:
            print(installed.stdout + installed.stderr)
            return 1
        return check(arguments, listed, os.path.join(prefix, "bin"))


def check(arguments, listed, bin_dir):
    checks = scriptChecks.Checks()
    found = {}
    dlls = sorted({dll for dll, _ in listed})
    for dll in dlls:
        path = next((os.path.join(bin_dir, name) for name in os.listdir(bin_dir) if name.lower() == dll),
                    None)
        if path is None:
            checks.check(False, f"{dll}: not in {bin_dir}")
            continue
        # Nothing runs a C runtime's initializers or thread-local set-up
        # before DllMain: a DLL that needs them is broken here.
        sections = subprocess.run([arguments.readobj, "--sections", path], capture_output=True, text=True,
                                  check=True).stdout
        startup = sorted(set(re.findall(r"^\s*Name: (\.CRT|\.tls)\b", sections, re.M)))
        checks.check(not startup, f"{dll}: sections of a C runtime's start-up: {', '.join(startup)}")
        found[(dll, "exports")] = exports(arguments.readobj, path)
        for imported, names in scriptChecks.coff_imports(arguments.readobj, path).items():
            found[(dll, imported)] = names

    for table in sorted(set(listed) | set(found)):
        if table[0] not in dlls:
            continue
        where = f"{table[0]} {'exports' if table[1] == 'exports' else 'imports from ' + table[1]}"
        have = found.get(table, set())
        want = listed.get(table, {})
        extra = sorted(have - set(want))
        checks.check(not extra, f"{where}, not listed: {', '.join(extra)}")
        missing = sorted(set(want) - have)
        checks.check(not missing, f"{where}, listed but not there: "
                                  + ", ".join(f"{name} (line {want[name]})" for name in missing))
        itanium = sorted(name for name in have if re.match(r"_+Z", name))
        checks.check(not itanium, f"{where}: GCC C++ names {', '.join(itanium)}")

    decorated = sorted({name for names in found.values() for name in names if name.startswith("?")})
    if decorated:
        result = subprocess.run([arguments.undname], input="\n".join(decorated) + "\n", capture_output=True,
                                text=True)
        unreadable = [line for line in result.stdout.splitlines() if line.startswith("error")]
        checks.check(result.returncode == 0 and not unreadable,
                     f"llvm-undname cannot read {len(unreadable)} names: {' '.join(unreadable[:3])}")
    print(f"binary names: {sum(len(names) for names in found.values())} names in {len(found)} tables "
          f"of {len(dlls)} DLLs, {len(decorated)} decorated")
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
