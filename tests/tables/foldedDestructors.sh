#!/usr/bin/env bash
# The catalogue's table classes, each with a vtable of its own, share one
# complete and one deleting destructor in the linked library: deleting any
# factory-made table calls one address (predicted, and stored once).
# Usage: foldedDestructors.sh NM LIBRARY CLASSES
set -euo pipefail
nm=$1 library=$2 classes=$3

"$nm" "$library" | awk -v classes="$classes" '
  # Name ends: D1 the complete destructor, D0 the deleting one.
  match($NF, /tEnumTableClassIL[jm][0-9]+EED[01]Ev$/) {
    kind = substr($NF, length($NF) - 3, 2)
    names[kind]++
    if (!((kind, $1) in seen)) { seen[kind, $1] = 1; addresses[kind]++ }
  }
  END {
    bad = 0
    for (k = 0; k <= 1; k++) {
      kind = "D" k
      printf "%s: %d classes, %d addresses\n", kind, names[kind], addresses[kind]
      if (names[kind] != classes || addresses[kind] != 1) bad = 1
    }
    exit bad
  }'
