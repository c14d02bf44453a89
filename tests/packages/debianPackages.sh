#!/usr/bin/env bash
# The Debian packages as a user gets them: builds them (scripts/package deb),
# runs lintian on every one (no error, no warning), installs them all into
# this machine with the README's apt-get command, builds the README's C and C++ examples and its
# CMake project against the installed system with no prefix named, runs the
# installed vexa, its man page and its bash completion, then purges the
# packages with the README's command and checks that nothing of them is left
# on disk. Then each development package alone, from a repository of the
# built packages with apt pulling its dependencies: each of its headers
# compiles alone, and with the string pack's the README's examples build.
#
#   debianPackages.sh [--packages=DIR]   (DIR: already built packages)
#
# Needs root (or sudo): it installs into the machine. Packages of these
# names must not be installed when it starts.
set -uo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
source "$(dirname "$0")/../support/scriptChecks.sh"
source "$(dirname "$0")/../support/readmeExamples.sh"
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
# Each package carries the licence, as the machine-readable copyright file.
for name in "${names[@]}"; do
  case $name in *-dbgsym) continue ;; esac
  check 'grep -qx "License: Expat" "/usr/share/doc/$name/copyright"' "$name: its copyright file names no Expat licence"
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

# The README's examples against the installed system alone: no include
# folder, no library folder, no prefix, no run path.
readme_c() { cc -o "$2" "$1" -lzynvexau; }
# shellcheck disable=SC2046  # flags split into words
readme_cpp() { c++ -o "$2" "$1" $(pkg-config --cflags --libs zynvexau); }
readme_cmake() { cmake -S "$1" -B "$2" -G Ninja; }
readme_examples "$work/examples" "all packages installed"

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

# Each development package alone, as from a repository: apt pulls what it
# depends on, so that a dependency it forgets (the host headers its headers
# include, the host targets its CMake package names) shows. A repository of
# the built packages, read by an apt of its own: no other source, and the
# machine's own lists and caches left alone.
repository=$work/repository
mkdir -p "$repository/lists/partial" "$repository/parts" "$repository/archives/partial"
ln -s "$packages" "$repository/debs"
(cd "$repository" && dpkg-scanpackages --multiversion debs /dev/null >Packages 2>"$repository/scan.log")
echo "deb [trusted=yes] file:$repository ./" >"$repository/sources.list"
local_apt=(apt-get -q -o Dir::Etc::SourceList="$repository/sources.list" -o Dir::Etc::SourceParts="$repository/parts"
           -o Dir::State::Lists="$repository/lists" -o Dir::Cache::Archives="$repository/archives"
           -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
if $SUDO "${local_apt[@]}" update >"$repository/update.log" 2>&1; then
  pass
else
  cat "$repository/update.log"
  fail "apt-get update from a repository of the built packages"
  finish
fi
# alone_checks PACKAGE: with PACKAGE installed alone, what a user of it builds.
alone_checks() {
  local alone=$1 header link name
  # Each header it installs compiles alone, with no include folder named.
  for header in $(dpkg -L "$alone" | grep '^/usr/include/.*\.h$'); do
    if printf '#include <%s>\n' "${header#/usr/include/}" | c++ -fsyntax-only -x c++ - 2>"$work/header.log"; then
      pass
    else
      fail "with $alone alone, ${header#/usr/include/} does not compile: $(head -c 300 "$work/header.log")"
    fi
  done
  # Each link name it installs links, the library it names pulled too.
  for link in $(dpkg -L "$alone" | grep '^/usr/lib/.*/lib[^/]*\.so$'); do
    name=${link##*/lib}
    if echo 'int main(void) { return 0; }' | cc -x c - -o "$work/linked" -l"${name%.so}" 2>"$work/link.log"; then
      pass
    else
      fail "with $alone alone, -l${name%.so} does not link: $(head -c 300 "$work/link.log")"
    fi
  done
  # The README's examples need the string pack's development package and
  # what it pulls.
  if [ "$alone" = libzynvexau-dev ]; then readme_examples "$work/$alone" "$alone installed alone"; fi
}
for alone in libzynvexau-dev libzynvexau-hosts-dev; do
  installed=1
  if ! DEBIAN_FRONTEND=noninteractive $SUDO "${local_apt[@]}" install -y --no-install-recommends "$alone" \
       >"$work/$alone.log" 2>&1; then
    cat "$work/$alone.log"
    fail "apt-get install $alone alone"
  else
    pass
    alone_checks "$alone"
  fi
  # shellcheck disable=SC2046  # one package a word
  $SUDO dpkg --purge $(dpkg-query -W -f '${Package}\n' 'libzynvexau*' 'zynvexau-tools*' 2>/dev/null) \
    >"$work/$alone-purge.log" 2>&1
  installed=
  ours >"$work/after"
  check '[ ! -s "$work/after" ]' "left on disk after purging $alone and what it pulled: $(head -5 "$work/after" | tr '\n' ' ')"
done

finish
