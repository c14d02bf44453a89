#!/usr/bin/env bash
# The installed libzynvexau.so carries its relative relocations packed
# (DT_RELR) and names the loader's version of them (GLIBC_ABI_DT_RELR): the
# distribution's loader then loads it, applies them and the library answers
# through its plain exports and through the string pack, whose vtables and
# rows are among what they relocate. The example programs are built
# against the installed tree with the distribution's default flags and run
# by the loader their own headers name.
#
#   packedRelocations.sh --installed=DIR --source=DIR --libdir=RELATIVE_DIR --c-compiler=CC --cxx-compiler=CXX
#       [--sanitizer-flags=FLAGS]   (those the build was made with, which its users link with too)
set -uo pipefail

source "$(dirname "$0")/../support/scriptChecks.sh"
checks_name=packedRelocations
installed= source= libdir=lib c_compiler=cc cxx_compiler=c++ sanitizer_flags=
take_options installed source libdir c-compiler cxx-compiler sanitizer-flags -- "$@"

work=$(mktemp -d "${TMPDIR:-/tmp}/zynvexau-relr.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The tree the installTree test installed, shared by the tests that read it.
prefix=$installed
library=$prefix/$libdir/libzynvexau.so.1

dynamic=$(readelf -dW "$library")
check '[[ $dynamic == *"(RELR)"* ]]' "no packed relocations (DT_RELR) in the installed library"
relative=$(readelf -rW "$library" | grep -c 'R_X86_64_RELATIVE')
check '[ "$relative" -eq 0 ]' "$relative relative relocations left unpacked"
check 'readelf -VW "$library" | grep -q "Name: GLIBC_ABI_DT_RELR"' \
  "the library does not name GLIBC_ABI_DT_RELR, without which the loader refuses its DT_RELR"

# What the programs say, line for line, from the README's figures.
"$c_compiler" ${CFLAGS:-} $sanitizer_flags -I"$prefix/include" "$source/examples/c/enumNames.c" -o "$work/enumNames" \
  -L"$prefix/$libdir" -Wl,-rpath,"$prefix/$libdir" ${LDFLAGS:-} -lzynvexau
"$cxx_compiler" ${CXXFLAGS:-} $sanitizer_flags -I"$prefix/include" "$source/examples/cpp/stringPack.cpp" -o "$work/stringPack" \
  -L"$prefix/$libdir" -Wl,-rpath,"$prefix/$libdir" ${LDFLAGS:-} -lzynvexau -lzynquelmu -lzynkeshu -lzynvornu -lZYNPLIXU
for program in enumNames stringPack; do
  if [ ! -x "$work/$program" ]; then
    fail "$program did not build against the installed tree"
    continue
  fi
  loader=$(readelf -lW "$work/$program" | sed -n 's/.*Requesting program interpreter: \(.*\)\]/\1/p')
  check '[ -x "$loader" ]' "$program names no loader"
  output=$("$loader" "$work/$program" 2>&1)
  status=$?
  check '[ "$status" -eq 0 ]' "$program under $loader: $output"
  check '[[ $output == *AIVoltageUnitsVolts* ]]' "$program under $loader did not answer: $output"
  # The loader mapped the installed library, not one of the build.
  mapped=$(LD_TRACE_LOADED_OBJECTS=1 "$loader" "$work/$program" | grep 'libzynvexau.so')
  check '[[ $mapped == *"$prefix/$libdir/libzynvexau.so.1"* ]]' "$program loads $mapped"
done
output=$("$work/stringPack")
check '[[ $output == *"property 4244: CZynVordaAIChannel.VoltageUnits"* ]]' "the string pack's table 2: $output"
finish
