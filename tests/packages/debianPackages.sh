#!/usr/bin/env bash
# The Debian packages as a user gets them: builds them (scripts/package deb),
# runs lintian on every one (no error, no warning), installs them all into
# this machine with the README's apt-get command, builds the README's C and C++ examples and its
# CMake project against the installed system with no prefix named, runs the
# installed vexa, its man page and its bash completion, then purges the
# packages with the README's command and checks that nothing of them is left
# on disk.
#
#   debianPackages.sh [--packages=DIR]   (DIR: already built packages)
#
# Needs root (or sudo): it installs into the machine. Packages of these
# names must not be installed when it starts.
set -uo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
source "$(dirname "$0")/../support/scriptChecks.sh"
packages=
take_options packages -- "$@"
checks_name="debian packages"
readme=$source_dir/README.md

SUDO=
[ "$(id -u)" -eq 0 ] || SUDO=sudo
# One run at a time on a machine: two would install and purge each other's
# packages.
exec 9>"${TMPDIR:-/tmp}/zynvexau-debian-packages.lock"
flock 9
work=$(mktemp -d "${TMPDIR:-/tmp}/zynvexau-debian.XXXXXX")
installed=
cleanup() {
  [ -n "$installed" ] && $SUDO dpkg --purge "${names[@]}" >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "$packages" ]; then
  packages=$work/out
  if ! bash "$source_dir/scripts/package" deb --out="$packages" --work="$work/build" >"$work/package.log" 2>&1; then
    cat "$work/package.log"
    fail "scripts/package deb"
    finish
  fi
fi
packages=$(cd "$packages" && pwd)

# Each package of debian/control was built, with its -dbgsym beside each
# package that has binaries.
expected=(libzynvexau1 libzynvexau-dev zynvexau-tools libzynvexau-hosts1 libzynvexau-hosts-dev
          libzynvexau1-dbgsym zynvexau-tools-dbgsym libzynvexau-hosts1-dbgsym)
names=()
debs=()
for name in "${expected[@]}"; do
  deb=$(ls "$packages/${name}_"*.deb 2>/dev/null | head -1)
  if [ -n "$deb" ]; then
    pass
    names+=("$name")
    debs+=("$deb")
  else
    fail "no package $name built"
  fi
done
[ ${#debs[@]} -eq ${#expected[@]} ] || finish

# lintian over every package, warnings included; overrides only where
# debian/*.lintian-overrides says why.
if lintian --fail-on error,warning --no-tag-display-limit "${debs[@]}" >"$work/lintian.log" 2>&1; then
  pass
else
  grep -v '^running with root' "$work/lintian.log"
  fail "lintian finds errors or warnings"
fi

# What dpkg computed, not what control wrote: the libraries' Depends name the
# host package and libc, the shlibs name the library's own package.
field() { dpkg-deb -f "$packages/$1_"*.deb "$2" | tr -s ' \n' '  '; }
check '[[ $(field libzynvexau1 Depends) == *"libzynvexau-hosts1 (>= "* ]]' \
  "libzynvexau1 does not depend on libzynvexau-hosts1: $(field libzynvexau1 Depends)"
# A library with packed relocations (DT_RELR) needs the loader of glibc
# 2.36 or later, which no symbol of it shows to dpkg-shlibdeps.
dpkg-deb -x "$packages/libzynvexau1_"*.deb "$work/libzynvexau1"
if readelf -VW "$work"/libzynvexau1/usr/lib/*/libzynvexau.so.1.* | grep -q 'Name: GLIBC_ABI_DT_RELR'; then
  check '[[ $(field libzynvexau1 Depends) =~ libc6\ \(\>=\ 2\.(3[6-9]|[4-9][0-9]) ]]' \
    "libzynvexau1 packs its relocations but lets libc6 older than 2.36 in: $(field libzynvexau1 Depends)"
fi
check '[[ $(field zynvexau-tools Depends) == *"libzynvexau1 (>= "* ]]' \
  "zynvexau-tools does not depend on libzynvexau1: $(field zynvexau-tools Depends)"
check '[[ $(field libzynvexau-hosts1 Description) == *"stand in for the family'"'"'s own host libraries"* ]]' \
  "libzynvexau-hosts1's description does not say it stands in for the family's host libraries"
dpkg-deb --ctrl-tarfile "$packages"/libzynvexau1_*.deb | tar -x -C "$work" ./shlibs ./symbols 2>/dev/null
check 'grep -qx "libzynvexau 1 libzynvexau1 (>= [0-9.]*)" "$work/shlibs"' "libzynvexau1's shlibs: $(cat "$work/shlibs" 2>&1)"
check 'grep -q "^ GetVexaEnumValueName@ZYNVEXAU_1 " "$work/symbols"' "libzynvexau1's symbols file lacks GetVexaEnumValueName in the ZYNVEXAU_1 version"

# Nothing of ours on disk before.
ours() {
  find /usr /etc /opt /var/lib \( -iname '*zynvexau*' -o -iname '*zynvornu*' -o -iname '*zynkeshu*' \
    -o -iname '*zynquelmu*' -o -iname '*zynplixu*' -o -name vexa -o -name 'vexa.1*' \) 2>/dev/null | sort
}
ours >"$work/before"
if [ -s "$work/before" ]; then
  fail "files of these packages are on disk before the install: $(head -5 "$work/before" | tr '\n' ' ')"
  finish
fi

# The README's two commands, install and purge, run as written (sudo
# dropped for root, -y added), from a folder whose build/packages holds the
# packages.
readme_commands=$(awk '
  /^- \*\*Debian packages\*\*/ { after = 1; next }
  after && !inside && $0 == "  ```sh" { inside = 1; next }
  inside && $0 == "  ```" { exit }
  inside { sub(/^  /, ""); print }' "$source_dir/README.md")
install_command=$(echo "$readme_commands" | sed -n 1p)
purge_command=$(echo "$readme_commands" | sed -n 2p)
check '[[ $install_command == "sudo apt-get install ./build/packages/"* && $purge_command == "sudo apt-get purge "* ]]' \
  "README: the Debian packages' install and purge commands are not there: $readme_commands"
# as_readme COMMAND: runs a README command with apt-get's answers given.
as_readme() {
  local command=${1/#sudo /$SUDO }
  (cd "$work/readme-root" && eval "DEBIAN_FRONTEND=noninteractive ${command/apt-get /apt-get -y -q }")
}
mkdir -p "$work/readme-root/build"
ln -s "$packages" "$work/readme-root/build/packages"

installed=1
if as_readme "$install_command" >"$work/install.log" 2>&1; then
  pass
else
  cat "$work/install.log"
  fail "the README's install command: $install_command"
  finish
fi
for name in "${names[@]}"; do
  check 'dpkg -s "$name" 2>/dev/null | grep -qx "Status: install ok installed"' "$name is not installed"
done
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for file in "/usr/lib/$multiarch/libzynvexau.so.1" "/usr/lib/$multiarch/libzynquelmu.so.1" \
            "/usr/lib/$multiarch/cmake/zynvexau/zynvexauConfig.cmake" "/usr/lib/$multiarch/pkgconfig/zynvexau.pc" \
            /usr/include/zynvexau/enumLookup.h /usr/include/zynquelmu/tStringResourceBase.h \
            /usr/share/doc/libzynvexau1/copyright /usr/share/doc/libzynvexau1/changelog.gz; do
  check '[ -e "$file" ]' "installed file missing: $file"
done
# The debug files are found by the library's build ID, as gdb looks them up.
build_id=$(readelf -n "/usr/lib/$multiarch/libzynvexau.so.1" | sed -n 's/.*Build ID: \([0-9a-f]*\)/\1/p')
check '[ -n "$build_id" ] && [ -f "/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" ]' \
  "no debug file for libzynvexau.so.1 (build ID '$build_id')"
check '! readelf -d "/usr/lib/$multiarch/libzynvexau.so.1" /usr/bin/vexa | grep -q "R\(UN\)\?PATH"' \
  "an installed library or vexa carries a run path"

# run WHAT EXPECTED program...: the program's output must be EXPECTED.
run() {
  local what=$1 expected=$2 output
  shift 2
  output=$("$@" 2>&1)
  if [ "$output" = "$expected" ]; then pass; else fail "$what gave '$output', not '$expected'"; fi
}

mkdir -p "$work/c" "$work/cpp/build"
if readme_block "### C: the plain exports" '```c' >"$work/c/main.c" &&
   readme_block "### C++: a string pack through the object broker" '```cpp' >"$work/cpp/main.cpp" &&
   readme_block "It prints:" '```' >"$work/cpp/expected.txt" &&
   readme_block "### CMake" '```cmake' >"$work/cpp/CMakeLists.txt"; then
  pass
  # The installed system alone: no include folder, no library folder, no
  # prefix, no run path.
  if cc -o "$work/c/main" "$work/c/main.c" -lzynvexau 2>"$work/c/build.log"; then
    run "README C example" "AIVoltageUnitsVolts 4244" "$work/c/main"
  else
    cat "$work/c/build.log"
    fail "the README's C example does not build against the installed packages"
  fi
  # shellcheck disable=SC2046  # flags split into words
  if c++ -o "$work/cpp/direct" "$work/cpp/main.cpp" $(pkg-config --cflags --libs zynvexau) 2>"$work/cpp/pc.log"; then
    run "README C++ example through pkg-config" "$(cat "$work/cpp/expected.txt")" "$work/cpp/direct"
  else
    cat "$work/cpp/pc.log"
    fail "the README's C++ example does not build through the installed pkg-config file"
  fi
  if cmake -S "$work/cpp" -B "$work/cpp/build" -G Ninja >"$work/cpp/configure.log" 2>&1 &&
     cmake --build "$work/cpp/build" >"$work/cpp/build.log" 2>&1; then
    run "README CMake project" "$(cat "$work/cpp/expected.txt")" "$work/cpp/build/myProgram"
  else
    tail -30 "$work/cpp/configure.log" "$work/cpp/build.log"
    fail "the README's CMake project does not build against the installed packages"
  fi
else
  fail "README: the C or C++ example, its output or its CMake project is missing"
fi

run "installed vexa describe" "$(printf 'attribute\t4244\nproperty\tCZynVordaAIChannel.VoltageUnits\ntype\tVordaAIVoltageUnits\nvalue\t10348\tAIVoltageUnitsVolts')" \
  vexa describe 4244 10348
run "man -w vexa" "/usr/share/man/man1/vexa.1.gz" man -w vexa
# bash-completion's own loader finds the completion by the command's name.
run "bash completion of 'vexa des'" "describe" bash -c '
  source /usr/share/bash-completion/bash_completion
  __load_completion vexa || exit 1
  COMP_WORDS=(vexa des) COMP_CWORD=1
  _vexa
  echo "${COMPREPLY[*]}"'

# Purged, nothing of them stays: neither the files dpkg listed nor any file
# or folder of our names.
for name in "${names[@]}"; do dpkg -L "$name"; done 2>/dev/null | sort -u >"$work/listed"
if as_readme "$purge_command" >"$work/purge.log" 2>&1; then
  pass
  installed=
else
  cat "$work/purge.log"
  fail "the README's purge command: $purge_command"
fi
for name in "${names[@]}"; do
  check '! dpkg -s "$name" >/dev/null 2>&1' "$name is still known to dpkg after the purge"
done
left=$(while read -r path; do [ -f "$path" ] || [ -L "$path" ] && echo "$path"; done <"$work/listed")
check '[ -z "$left" ]' "files left after the purge: $(echo "$left" | head -5 | tr '\n' ' ')"
ours >"$work/after"
check '[ ! -s "$work/after" ]' "left on disk after the purge: $(head -5 "$work/after" | tr '\n' ' ')"
check '[ "$(wc -l <"$work/listed")" -gt 20 ]' "dpkg listed almost nothing of the packages"

finish
