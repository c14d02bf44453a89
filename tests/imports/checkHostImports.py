#!/usr/bin/env python3
"""The string pack library takes from its host libraries what hostImports.txt
lists, under the host that the list names, and nothing else; and every entry
of the list for this target is still taken, so the list stays true (but for
those tagged with a question mark, which a build may take or not).

    checkHostImports.py --list FILE --library LIB --target linux --compiler gcc|clang --tool NM --host NAME=LIB...
    checkHostImports.py --list FILE --library DLL --target windows --compiler gcc --tool OBJDUMP
    checkHostImports.py --list FILE --library DLL --target windows --compiler clang --abi msvc
        --tool LLVM_READOBJ --undname LLVM_UNDNAME

On Linux an import is an undefined symbol of the dynamic symbol table that a
host library defines; on Windows, a name of the import table under a host
DLL. Names are compared demangled: in the platform's C++ ABI (--abi msvc)
as llvm-undname writes them, without access, calling convention, result
and class keys, in the form c++filt gives."""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import scriptChecks  # noqa: E402

HOSTS = ["ZYNPLIXU", "zynvornu", "zynkeshu", "zynquelmu"]


def read_list(path, target, compiler, abi):
    """{host: {name: line number}} for this target, and the names that may
    be imported or not."""
    listed = {host: {} for host in HOSTS}
    optional = set()
    host = None
    for number, line in enumerate(open(path), 1):
        line = line.split(" #", 1)[0].strip() if not line.startswith("#") else ""
        if not line:
            continue
        if line.startswith("== "):
            host = line[3:].strip()
            if host not in listed:
                sys.exit(f"{path}:{number}: unknown host {host}")
            continue
        tag = re.match(r"\[([a-z-]+)(\??)\] (.*)", line)
        if tag:
            if any(part not in (target, compiler, abi) for part in tag.group(1).split("-")):
                continue
            line = tag.group(3)
            if tag.group(2):
                optional.add(line)
        if host is None:
            sys.exit(f"{path}:{number}: an entry before the first host")
        listed[host][line] = number
    return listed, optional


def demangle(names):
    if not names:
        return []
    result = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True, text=True, check=True)
    return result.stdout.splitlines()


def dynamic_symbols(nm, library, which):
    result = subprocess.run([nm, "-D", which, library], capture_output=True, text=True, check=True)
    return {line.split()[-1].split("@")[0] for line in result.stdout.splitlines() if line.strip()}


def linux_imports(nm, library, hosts):
    undefined = dynamic_symbols(nm, library, "--undefined-only")
    imports = {}
    for host, path in hosts.items():
        taken = sorted(undefined & dynamic_symbols(nm, path, "--defined-only"))
        imports[host] = set(demangle(taken))
    return imports


def windows_imports(objdump, library):
    listing = subprocess.run([objdump, "-p", library], capture_output=True, text=True, check=True).stdout
    by_dll = {}
    dll = None
    for line in listing.splitlines():
        named = re.match(r"\s*DLL Name: (\S+)", line)
        if named:
            dll = named.group(1)
            continue
        if line.startswith("There is an export table"):
            break
        entry = re.match(r"\t[0-9a-f]+\t\s*\d+\s+(\S+)$", line)
        if dll and entry:
            by_dll.setdefault(dll.lower(), []).append(entry.group(1))
    return {host: set(demangle(by_dll.get(host.lower() + ".dll", []))) for host in HOSTS}


def undecorated(undname, names):
    """llvm-undname's forms of decorated names, as c++filt writes them:
    "public: virtual unsigned long __thiscall nA::tB::f(long, class nA::tC &) const"
    becomes "nA::tB::f(long, nA::tC&) const"."""
    if not names:
        return []
    result = subprocess.run([undname], input="\n".join(names) + "\n", capture_output=True, text=True, check=True)
    forms = [line for line in result.stdout.splitlines() if line.strip() and line not in names]
    plain = []
    for form in forms:
        # The name with its parameters follows the calling convention.
        form = re.split(r"__(?:thiscall|cdecl|stdcall) ", form, maxsplit=1)[-1]
        form = re.sub(r"\b(?:class|struct|enum) ", "", form)
        form = re.sub(r"__(?:thiscall|cdecl|stdcall) ", "", form)
        form = form.replace(" *", "*").replace(" &", "&").replace("(void)", "()")
        plain.append(form)
    return plain


def readobj_imports(readobj, undname, library):
    by_dll = scriptChecks.coff_imports(readobj, library)
    return {host: set(undecorated(undname, sorted(by_dll.get(host.lower() + ".dll", set())))) for host in HOSTS}


def main():
    arguments = scriptChecks.options("--list", "--library", "--tool", extra=[
        ("--target", {"choices": ["linux", "windows"], "required": True}),
        ("--compiler", {"choices": ["gcc", "clang"], "required": True}),
        ("--abi", {"choices": ["itanium", "msvc"], "default": "itanium"}),
        ("--undname", {"help": "llvm-undname, for --abi msvc"}),
        ("--host", {"action": "append", "default": [], "help": "NAME=LIBRARY, on Linux"})])

    listed, optional = read_list(arguments.list, arguments.target, arguments.compiler, arguments.abi)
    if arguments.target == "linux":
        hosts = dict(entry.split("=", 1) for entry in arguments.host)
        if sorted(hosts) != sorted(HOSTS):
            sys.exit(f"--host must name each of {', '.join(HOSTS)}")
        imports = linux_imports(arguments.tool, arguments.library, hosts)
    elif arguments.abi == "msvc":
        imports = readobj_imports(arguments.tool, arguments.undname, arguments.library)
    else:
        imports = windows_imports(arguments.tool, arguments.library)

    checks = scriptChecks.Checks()
    for host in HOSTS:
        unlisted = sorted(imports[host] - set(listed[host]))
        checks.check(not unlisted, f"imported from {host} but not listed: {', '.join(unlisted)}")
        unused = sorted(set(listed[host]) - imports[host] - optional)
        checks.check(not unused, f"listed under {host} in {arguments.list} but not imported: "
                                 + ", ".join(f"{name} (line {listed[host][name]})" for name in unused))
    print(f"host imports: {sum(len(names) for names in imports.values())} names from {len(HOSTS)} hosts")
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
