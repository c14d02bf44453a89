#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and compares the export table
# of each installed library with the documented set in exports/NAME.txt:
# demangled names, one a line; a line tagged "[linux] " or "[windows] "
# holds on that target only, "[gcc] " or "[clang] " with that compiler only,
# "[linux-clang] " where both hold (what either compiler legitimately
# emits: clang makes no complete-object constructor for an abstract class,
# and exports construction vtables); a tag with a question mark
# ("[linux?] ") names a copy the compiler emits only where it did not
# inline its users away (unoptimised builds), so it may be exported or not;
# "#" starts a comment.
# Nothing more may be exported (no test control) and nothing less.
#
#   checkExports.sh --installed=DIR --target=linux|windows --compiler=gcc|clang --tool=NM_OR_OBJDUMP
#       [--libdir=RELATIVE_DIR]
# (--installed: the installed tree, read only)
set -uo pipefail

source "$(dirname "$0")/../support/scriptChecks.sh"
installed= target= compiler= tool= libdir=lib
take_options installed target tool compiler libdir -- "$@"
documented=$(dirname "$0")/exports

work=$(mktemp -d "${TMPDIR:-/tmp}/zynvexau-exports.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The names a library exports, demangled, sorted.
exported() {
  if [ "$target" = windows ]; then
    "$tool" -p "$1" | awk '/\[Ordinal\/Name Pointer\] Table/ { listing = 1; next }
                           listing && /^\t\[/ { print $NF; next }
                           listing { listing = 0 }'
  else
    # The sanitizers' own markers are not part of the interface; the
    # version node of a library with a version script is no export, and
    # each name loses its version (versioned() checks it).
    "$tool" -D --defined-only "$1" | awk '$2 != "A" { print $NF }' | grep -v '^__odr_asan' | sed 's/@.*//'
  fi | c++filt | LC_ALL=C sort
}

# versioned FILE NODE: the exports of FILE that are not under NODE.
versioned() {
  "$tool" -D --defined-only "$1" | awk -v node="$2" '$2 != "A" && $NF !~ ("@@" node "$") { print $NF }'
}

# The documented names for this target, sorted: those that must be
# exported (kind "must"), or those that may be (kind "may").
documented_for() {
  sed -e 's/#.*//' -e 's/[[:space:]]*$//' "$1" | awk -v target="$target" -v compiler="$compiler" -v kind="$2" '
    /^$/ { next }
    /^\[[a-z-]+\??\] / {
      tag = substr($1, 2, length($1) - 2)
      optional = sub(/\?$/, "", tag)
      holds = 1
      parts = split(tag, part, "-")
      for (i = 1; i <= parts; i++) if (part[i] != target && part[i] != compiler) holds = 0
      if (holds && (optional ? kind == "may" : kind == "must")) print substr($0, length($1) + 2)
      next
    }
    kind == "must" { print }' | LC_ALL=C sort
}

for library in zynvexau ZYNPLIXU zynvornu zynkeshu zynquelmu; do
  if [ "$target" = windows ]; then file=$installed/bin/$library.dll; else file=$installed/$libdir/lib$library.so; fi
  if [ ! -f "$file" ]; then
    fail "$library: not installed"
    continue
  fi
  exported "$file" >"$work/exported"
  # The string pack's exports are all under its version node.
  if [ "$target" = linux ] && [ "$library" = zynvexau ]; then
    unversioned=$(versioned "$file" ZYNVEXAU_1)
    if [ -n "$unversioned" ]; then
      fail "$library: exported without the version ZYNVEXAU_1: $(head -c 400 <<<"$unversioned")"
    else
      pass
    fi
  fi
  documented_for "$documented/$library.txt" must >"$work/documented"
  documented_for "$documented/$library.txt" may >"$work/optional"
  # What may be exported counts as documented where it is.
  LC_ALL=C comm -12 "$work/exported" "$work/optional" >>"$work/documented"
  LC_ALL=C sort -o "$work/documented" "$work/documented"
  if ! [ -s "$work/exported" ]; then
    fail "$library: no exports read from $file"
  elif ! cmp -s "$work/exported" "$work/documented"; then
    fail "$library: exports differ from $library.txt (< exported only, > documented only)"
    diff "$work/exported" "$work/documented" | grep '^[<>]'
  else
    pass
    echo "ok $library: $(wc -l <"$work/exported") exports as documented"
  fi
done
finish
