#!/usr/bin/env python3
"""Every function and datum that an installed header declares, without
defining it there, must come from an installed library. This reads the
declarations from clang's AST of all installed headers, compiled for the
target, and writes a C program that takes the address of each one by its
mangled name: the program links only when every one is exported.

    declaredSymbols.py --include DIR --output FILE.c [--windows] -- CLANG ARGUMENTS...

The clang command (with its target and flags) parses the headers; the
program is printed to FILE.c, and the names to standard output."""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

FUNCTIONS = {"FunctionDecl", "CXXMethodDecl", "CXXConstructorDecl", "CXXDestructorDecl", "CXXConversionDecl"}
# Declarations whose members are not code of their own: templates are
# instantiated by their users, and what an unnamed namespace holds is local.
SKIPPED_SCOPES = {"ClassTemplateDecl", "FunctionTemplateDecl", "ClassTemplatePartialSpecializationDecl",
                  "VarTemplateDecl", "TypeAliasTemplateDecl"}


class tWalker:
    """Walks the dump in its order: clang writes a location's file only when
    it differs from the one written before."""

    def __init__(self, include):
        self.include = os.path.realpath(include) + os.sep
        self.file = ""
        self.names = []

    def location(self, loc):
        if not isinstance(loc, dict):
            return
        if "spellingLoc" in loc or "expansionLoc" in loc:
            self.location(loc.get("spellingLoc"))
            self.location(loc.get("expansionLoc"))
        elif "file" in loc:
            self.file = loc["file"]

    def node_file(self, node):
        self.location(node.get("loc"))
        declared_in = self.file
        node_range = node.get("range", {})
        self.location(node_range.get("begin"))
        self.location(node_range.get("end"))
        return declared_in

    def ours(self, path):
        return bool(path) and os.path.realpath(path).startswith(self.include)

    def needs_export(self, node, in_record):
        kind = node.get("kind")
        if node.get("isImplicit") or node.get("inline") or node.get("constexpr"):
            return False
        if kind in FUNCTIONS:
            if node.get("explicitlyDeleted") or node.get("explicitlyDefaulted") or node.get("pure"):
                return False
            if node.get("storageClass") == "static" and not in_record:
                return False
            # A body in the header is an inline definition.
            return not any(child.get("kind") == "CompoundStmt" for child in node.get("inner", []))
        if kind == "VarDecl":
            if in_record:
                return node.get("storageClass") == "static"
            return node.get("storageClass") == "extern"
        return False

    def walk(self, node, in_record=False, skipped=False, abstract=False):
        kind = node.get("kind")
        declared_in = self.node_file(node)
        if kind == "NamespaceDecl" and not node.get("name"):
            skipped = True
        if kind in SKIPPED_SCOPES:
            skipped = True
        if (not skipped and self.ours(declared_in) and self.needs_export(node, in_record)
                and node.get("mangledName")):
            name = node["mangledName"]
            if kind == "CXXConstructorDecl" and abstract:
                # An abstract class is only ever constructed as a base: its
                # callers need the base-object constructor (C2), and clang
                # emits no complete-object one (C1), which clang's AST names.
                name = re.sub(r"C1E", "C2E", name, count=1)
            self.names.append((name, declared_in, node.get("name", "")))
        record = kind == "CXXRecordDecl"
        if record:
            abstract = bool(node.get("definitionData", {}).get("isAbstract"))
        if kind in FUNCTIONS or kind == "VarDecl":
            # Bodies and initialisers hold no declarations of the interface,
            # but their locations still have to be read in order.
            for child in node.get("inner", []):
                self.walk(child, in_record, True)
            return
        if kind in ("NamespaceDecl", "TranslationUnitDecl", "LinkageSpecDecl"):
            in_record = False
        for child in node.get("inner", []):
            self.walk(child, record or in_record, skipped, abstract)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--include", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--windows", action="store_true")
    parser.add_argument("clang", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    clang = [word for word in options.clang if word != "--"]

    headers = []
    for folder, _, files in os.walk(options.include):
        headers += [os.path.relpath(os.path.join(folder, name), options.include) for name in files if name.endswith(".h")]
    if not headers:
        print("no headers under %s" % options.include, file=sys.stderr)
        return 1
    with tempfile.NamedTemporaryFile("w", suffix=".cpp", delete=False) as unit:
        unit.write("".join("#include <%s>\n" % header for header in sorted(headers)))
    try:
        done = subprocess.run(clang + ["-x", "c++", "-std=c++17", "-fsyntax-only", "-I", options.include,
                                       "-Xclang", "-ast-dump=json", unit.name], capture_output=True)
    finally:
        os.unlink(unit.name)
    if done.returncode != 0:
        sys.stderr.write(done.stderr.decode(errors="replace")[:2000])
        return 1
    walker = tWalker(options.include)
    walker.walk(json.loads(done.stdout))
    symbols = sorted(set(name for name, _, _ in walker.names))
    if not symbols:
        print("no declarations found in the installed headers", file=sys.stderr)
        return 1

    # For i686 Windows clang's names already carry the leading underscore;
    # the import libraries give each export an __imp_ pointer, functions and
    # data alike.
    prefix = "__imp_" if options.windows else ""
    with open(options.output, "w") as program:
        program.write("/* Generated by declaredSymbols.py: one reference per declaration. */\n")
        program.write("#include <stdio.h>\n\n")
        for index, symbol in enumerate(symbols):
            program.write('extern char symbol%d __asm__("%s%s");\n' % (index, prefix, symbol))
        program.write("\nstatic const void* const symbols[] = {\n")
        program.write("".join("    &symbol%d,\n" % index for index in range(len(symbols))))
        program.write("};\n\nint main(void) {\n")
        program.write("    unsigned count = 0, i;\n")
        program.write("    for (i = 0; i < sizeof symbols / sizeof symbols[0]; ++i) count += symbols[i] != 0;\n")
        program.write('    printf("%u declarations linked\\n", count);\n')
        program.write("    return count == sizeof symbols / sizeof symbols[0] ? 0 : 1;\n}\n")
    for name, declared_in, short in sorted(walker.names):
        print("%s\t%s\t%s" % (name, os.path.relpath(declared_in, options.include), short))
    return 0


if __name__ == "__main__":
    sys.exit(main())
