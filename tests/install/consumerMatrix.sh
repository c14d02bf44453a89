#!/usr/bin/env bash
# Builds the consumers of consumers/linux against an installed tree and runs
# each: {g++, clang++} x {PIE (the default), -fno-pie -no-pie} x
# {-Wl,--as-needed, -Wl,-z,defs} x {the README's program (pkg-config), a
# dynamic_cast and typeid of the string pack class, a cast with
# &___classID, an exported row count, a plug-in built through the CMake
# package and loaded with dlopen}, and one consumer built with -flto. Each
# must link with a NEEDED entry for libzynvexau and print its answer. The
# cases build in parallel.
#
#   consumerMatrix.sh --prefix=DIR --libdir=DIR --source=DIR --work=DIR
set -uo pipefail

source "$(dirname "$0")/../support/scriptChecks.sh"
prefix= lib= source= work=
take_options prefix libdir=lib source work -- "$@"
consumers=$source/tests/install/consumers/linux
export PKG_CONFIG_LIBDIR=$lib/pkgconfig
unset PKG_CONFIG_PATH
rm -rf "$work"
mkdir -p "$work"
readme=$source/README.md

# The expected answers. The README's program prints what the README says;
# the row count is the one the C export reports.
if ! readme_block "### C++: a string pack through the object broker" '```cpp' >"$work/readme.cpp" ||
   ! readme_block "It prints:" '```' >"$work/readme.expected"; then
  echo "FAIL the README's C++ example or its output is missing"
  exit 1
fi
printf '#include <stdio.h>\n#include <zynvexau/textLookup.h>\nint main(void) { printf("%%d property names\\n", (int)GetVexaPropertyNameCount()); return 0; }\n' \
  >"$work/count.c"
# shellcheck disable=SC2046
if ! cc -o "$work/count" "$work/count.c" $(pkg-config --cflags --libs zynvexau) -Wl,-rpath,"$lib" ||
   ! "$work/count" >"$work/rowCount.expected"; then
  echo "FAIL the property name count through the C export"
  exit 1
fi
echo "cast by class ID found, $(cut -d' ' -f1 "$work/rowCount.expected") property names" >"$work/plugin.expected"
echo "dynamic_cast found, typeid equal" >"$work/dynamicCast.expected"
echo "cast by class ID found, record agrees" >"$work/classID.expected"

# needs_library FILE: whether FILE names libzynvexau in a NEEDED entry.
needs_library() { readelf -d "$1" | grep -q 'NEEDED.*\[libzynvexau\.so\.1\]'; }

# one_case NAME COMPILER PIE LINK: builds and runs one case; prints "ok NAME"
# or "FAIL NAME: why".
one_case() {
  local name=$1 cxx=$2 pie=$3 link=$4 consumer=$5
  local folder=$work/$name
  mkdir -p "$folder"
  local pie_flags=()
  [ "$pie" = no-pie ] && pie_flags=(-fno-pie -no-pie)
  local link_flags=(-Wl,--as-needed)
  [ "$link" = z-defs ] && link_flags=(-Wl,-z,defs)
  [ "$link" = lto ] && link_flags=(-flto -O2 -Wl,--as-needed)
  local program=$folder/program checked=$folder/program
  if [ "$consumer" = plugin ]; then
    if ! cmake -S "$consumers" -B "$folder/build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
           -DCMAKE_PREFIX_PATH="$prefix" "-DCMAKE_MODULE_LINKER_FLAGS=${link_flags[*]}" >"$folder/log" 2>&1 ||
       ! cmake --build "$folder/build" >>"$folder/log" 2>&1 ||
       ! "$cxx" "${pie_flags[@]}" -o "$program" "$consumers/pluginHost.cpp" -ldl >>"$folder/log" 2>&1; then
      echo "FAIL $name: does not build: $(tail -c 600 "$folder/log")"
      return
    fi
    checked=$folder/build/libplugin.so
    run=("$program" "$checked")
  else
    local source_file=$consumers/$consumer.cpp
    [ "$consumer" = readme ] && source_file=$work/readme.cpp
    # shellcheck disable=SC2046
    if ! "$cxx" -std=c++17 "${pie_flags[@]}" "${link_flags[@]}" -o "$program" "$source_file" \
           $(pkg-config --cflags --libs zynvexau) -Wl,-rpath,"$lib" >"$folder/log" 2>&1; then
      echo "FAIL $name: does not link: $(tail -c 600 "$folder/log")"
      return
    fi
    run=("$program")
  fi
  if ! needs_library "$checked"; then
    echo "FAIL $name: linked without a NEEDED entry for libzynvexau"
  elif ! "${run[@]}" >"$folder/out" 2>&1; then
    echo "FAIL $name: exit status not 0: $(head -c 300 "$folder/out")"
  elif ! cmp -s "$folder/out" "$work/$consumer.expected"; then
    echo "FAIL $name: printed '$(head -c 300 "$folder/out")', not '$(cat "$work/$consumer.expected")'"
  else
    echo "ok $name"
  fi
}

cases=()
for cxx in g++ clang++; do
  for pie in pie no-pie; do
    for link in as-needed z-defs; do
      for consumer in readme dynamicCast classID rowCount plugin; do
        cases+=("$consumer-$cxx-$pie-$link $cxx $pie $link $consumer")
      done
    done
  done
done
cases+=("classID-g++-lto g++ pie lto classID" "dynamicCast-g++-lto g++ pie lto dynamicCast")

for entry in "${cases[@]}"; do
  # shellcheck disable=SC2086  # the entry is the case's words
  one_case $entry >"$work/${entry%% *}.result" &
  while [ "$(jobs -rp | wc -l)" -ge 6 ]; do wait -n; done
done
wait
cat "$work"/*.result
if grep -q '^FAIL' "$work"/*.result; then exit 1; fi
[ "$(cat "$work"/*.result | wc -l)" -eq "${#cases[@]}" ] || { echo "FAIL a case gave no result"; exit 1; }
