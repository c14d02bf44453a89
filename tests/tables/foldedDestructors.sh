#!/usr/bin/env bash
# The catalogue's table classes, each with a vtable of its own, share one
# complete and one deleting destructor in the linked library: deleting any
# factory-made table calls one address (predicted, and stored once).
# Usage: foldedDestructors.sh NM LIBRARY CLASSES
set -euo pipefail
nm=$1 library=$2 classes=$3

"$nm" "$library" | awk -v classes="$classes" '
  # D0 is the deleting destructor; D1, or D2 where the compiler names the
  # complete one by the base-object one, the complete destructor. A
  # compiler may give the classes no complete destructor of their own at
  # all, every vtable naming the host base destructor: one address too.
  match($NF, /tEnumTableClassIL[jm][0-9]+EED[012]Ev$/) {
    kind = substr($NF, length($NF) - 3, 2) == "D0" ? "deleting" : "complete"
    class = $NF
    sub(/EED[012]Ev$/, "", class)
    sub(/.*tEnumTableClassIL[jm]/, "", class)
    if (!((kind, class) in seenClass)) { seenClass[kind, class] = 1; names[kind]++ }
    if (!((kind, $1) in seenAddress)) { seenAddress[kind, $1] = 1; addresses[kind]++ }
  }
  END {
    bad = 0
    split("complete deleting", kinds, " ")
    for (k = 1; k <= 2; k++) {
      kind = kinds[k]
      printf "%s destructor: %d classes, %d addresses\n", kind, names[kind], addresses[kind]
      if (kind == "complete" && names[kind] == 0) continue
      if (names[kind] != classes || addresses[kind] != 1) bad = 1
    }
    exit bad
  }'
