#!/usr/bin/env bash
# The Windows installer under wine, in a wine prefix of its own: an
# installer built with a lower version is installed, then the current one
# upgrades it in place; the installed vexa.exe answers, the README's C
# example builds with mingw-w64 against the installed tree and runs, and so
# do the C++ consumer in the platform's ABI through the installed CMake
# package and an MSVC-style caller linked with zynvexau.lib; the older
# installer then refuses to downgrade. Uninstalled,
# no file and no registry key of ours is left. Then each feature alone: the
# development files (ADDLOCAL=Development) bring the runtime, and the
# README's C example and the C++ consumer build against them and run; a runtime-only install
# (ADDLOCAL=Runtime) brings the DLLs and programs without the development
# files; each uninstalls as cleanly.
set -uo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

checks_name="windows installer"
readme=$source_dir/README.md
source "$(dirname "$0")/../support/scriptChecks.sh"
source "$(dirname "$0")/../support/readmeExamples.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/zynvexau-msi.XXXXXX")
export WINEPREFIX=$work/wine
# wine as the Windows build runs it, its debug channels quiet.
wine() { "$source_dir/cmake/quietWine.sh" "$@"; }
cleanup() {
  wineserver -k 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The current version's installer, and one of the same files under a lower
# version.
for build in current:"" older:--version=0.9.0; do
  name=${build%%:*} option=${build#*:}
  # shellcheck disable=SC2086  # no option is no word
  if ! bash "$source_dir/scripts/package" msi $option --out="$work/$name" --work="$work/build" >"$work/$name.log" 2>&1; then
    cat "$work/$name.log"
    fail "scripts/package msi $option"
    finish
  fi
done
current=$(ls "$work"/current/*.msi)
older=$(ls "$work"/older/*.msi)
property() { msiinfo export "$1" Property | tr -d '\r' | awk -v name="$2" '$1 == name { print $2 }'; }
version=$(property "$current" ProductVersion)
# The version as the string pack states it (stage and build too), which the
# registry records: the installer's name carries it.
text=${current##*/zynvexau-}
text=${text%-x86.msi}
check '[ "$(property "$older" ProductVersion)" = 0.9.3072 ] && [ -n "$version" ] && [ "$version" != 0.9.0 ]' \
  "the installers' versions: '$version' and '$(property "$older" ProductVersion)'"
check '[ "$(property "$current" UpgradeCode)" = "$(property "$older" UpgradeCode)" ]' "the two versions' UpgradeCodes differ"
check '[ "$(property "$current" ProductCode)" != "$(property "$older" ProductCode)" ]' "the two versions share a ProductCode"
# A 32-bit package: 64-bit Windows puts ProgramFilesFolder in "Program Files (x86)".
check 'msiinfo suminfo "$current" | grep -q "^Template: Intel;"' "the installer is not a 32-bit (Intel) package"

wine wineboot -i >/dev/null 2>&1
wineserver -p </dev/null >/dev/null 2>&1
# This prefix is 32-bit wine's: its ProgramFilesFolder is "Program Files".
installed=$WINEPREFIX/drive_c/Program\ Files/zynvexau
# Every file and folder of the prefix's drive but the temporary folders and
# the folder msiexec keeps its copies of installed packages in (the copies
# themselves are listed).
snapshot() {
  (cd "$WINEPREFIX/drive_c" && find . -path ./windows/temp -prune -o -print |
    grep -v -e '^./users/[^/]*/Temp' -e '^./windows/Installer$' | sort)
}
# flushed_registry: the registry files as they stand, for a grep.
ours_in_registry() {
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
  grep -il -e zynvexau "$WINEPREFIX"/*.reg
  wineserver -p </dev/null >/dev/null 2>&1
}
snapshot >"$work/before"
msiexec() { wine msiexec "$@" >/dev/null 2>&1; }
registered() { wine reg query 'HKLM\Software\zynvexau' /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_SZ *//p"; }
uninstall_key() { wine reg query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$1" >/dev/null 2>&1; }

check 'msiexec /i "$older" /qn' "msiexec /i of the 0.9.0 installer"
check '[ "$(registered Version)" = 0.9.0 ]' "after installing 0.9.0 the registry holds version '$(registered Version)'"
check 'msiexec /i "$current" /qn' "msiexec /i of the $version installer over 0.9.0"
check '[ "$(registered Version)" = "$text" ]' "after the upgrade the registry holds version '$(registered Version)'"
check '! uninstall_key "$(property "$older" ProductCode)"' "the 0.9.0 product is still installed beside $version"
check 'uninstall_key "$(property "$current" ProductCode)"' "the $version product is not registered"
check '[ "$(registered InstallDir)" = "C:\\Program Files\\zynvexau\\" ]' "the registry's InstallDir: $(registered InstallDir)"

for file in bin/zynvexau.dll bin/zynquelmu.dll bin/zynkeshu.dll bin/zynvornu.dll bin/ZYNPLIXU.dll bin/vexa.exe \
            include/zynvexau/enumLookup.h include/zynquelmu/tStringResourceBase.h lib/libzynvexau.dll.a \
            lib/zynvexau.lib lib/zynvexau.def lib/cmake/zynvexau/zynvexauConfig.cmake share/doc/zynvexau/README.md; do
  check '[ -f "$installed/$file" ]' "not installed: $file"
done
answer=$(wine "C:\\Program Files\\zynvexau\\bin\\vexa.exe" describe 4244 10348 2>&1 | tr -d '\r')
check '[ "$answer" = "$(printf "attribute\t4244\nproperty\tCZynVordaAIChannel.VoltageUnits\ntype\tVordaAIVoltageUnits\nvalue\t10348\tAIVoltageUnitsVolts")" ]' \
  "the installed vexa.exe describe 4244 10348 gave: $answer"

# The README's C example against the installed tree, built with mingw-w64
# against the GNU import library; it finds the DLLs on WINEPATH. The C++
# classes are in the platform's C++ ABI, whose C++ standard library and C
# runtime headers this machine lacks: their example is built as the
# platform consumer (tests/platformAbi/consumer, the README's calls with an
# output of its own) by clang for the msvc target through the installed
# CMake package.
readme_exe=.exe
readme_c() { i686-w64-mingw32-gcc-posix -o "$2" "$1" -I"$installed/include" -L"$installed/lib" -lzynvexau; }
run() { WINEPATH="$installed/bin" wine "$@" 2>&1 | tr -d '\r'; }
readme_run() { WINEPATH="$installed/bin" wine "$1" | tr -d '\r'; }
mkdir -p "$work/runtime"
printf 'LIBRARY msvcrt.dll\nEXPORTS\n    __RTDynamicCast\n    strlen\n' >"$work/runtime/msvcrt.def"
printf 'LIBRARY kernel32.dll\nEXPORTS\n    GetStdHandle@4\n    WriteFile@20\n    ExitProcess@4\n' >"$work/runtime/kernel32.def"
llvm-dlltool -m i386 -d "$work/runtime/msvcrt.def" -l "$work/runtime/msvcrt.lib" &&
  llvm-dlltool -m i386 -k -d "$work/runtime/kernel32.def" -l "$work/runtime/kernel32.lib" || fail "llvm-dlltool"
# platform_consumer WORK WHERE: the C++ consumer built into WORK against the
# installed tree and run beside its DLLs.
platform_consumer() {
  local build=$1 where=$2 answer
  if cmake -S "$source_dir/tests/platformAbi/consumer" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
       --toolchain "$source_dir/cmake/clang-msvc-i686.cmake" -Dzynvexau_DIR="$installed/lib/cmake/zynvexau" \
       "-DRUNTIME=$work/runtime/msvcrt.lib;$work/runtime/kernel32.lib" >"$build.log" 2>&1 &&
     cmake --build "$build" >>"$build.log" 2>&1; then
    answer=$(run "$build/platformConsumer.exe")
    check '[ "$answer" = "CZynVordaAIChannel.VoltageUnits = AIVoltageUnitsVolts" ]' \
      "$where: the C++ consumer in the platform's ABI: $(head -c 400 <<<"$answer")"
  else
    fail "$where: the C++ consumer does not build: $(tail -c 800 "$build.log")"
  fi
}
readme_examples "$work/examples" "the full install"
platform_consumer "$work/consumer" "the full install"

# An MSVC-style C caller (clang for the msvc target, lld-link) against the
# installed MSVC import library, as tests/install builds it.
mkdir -p "$work/msvc"
printf 'LIBRARY kernel32.dll\nEXPORTS\n    GetStdHandle@4\n    WriteFile@20\n    ExitProcess@4\n' >"$work/msvc/kernel32.def"
if llvm-dlltool -m i386 -k -d "$work/msvc/kernel32.def" -l "$work/msvc/kernel32.lib" 2>"$work/msvc/build.log" &&
   clang --target=i686-pc-windows-msvc -ffreestanding -O2 -I"$installed/include" \
     -c "$source_dir/tests/install/consumers/msvcConsumer.c" -o "$work/msvc/consumer.obj" 2>>"$work/msvc/build.log" &&
   lld-link /nologo /safeseh /entry:start /subsystem:console /nodefaultlib /out:"$work/msvc/consumer.exe" \
     "$work/msvc/consumer.obj" "$installed/lib/zynvexau.lib" "$work/msvc/kernel32.lib" >>"$work/msvc/build.log" 2>&1; then
  answer=$(run "$work/msvc/consumer.exe" | tail -1)
  check '[ "$answer" = "all answers as expected" ]' "the MSVC-style caller against the installed zynvexau.lib: $answer"
else
  cat "$work/msvc/build.log"
  fail "the MSVC-style caller does not build against the installed zynvexau.lib"
fi

check '! msiexec /i "$older" /qn' "the 0.9.0 installer installs over $version"
check '[ "$(registered Version)" = "$text" ]' "after the refused downgrade the registry holds version '$(registered Version)'"

# clean WHAT: nothing of ours left on disk or in the registry.
clean() {
  snapshot >"$work/after"
  local left
  left=$(diff "$work/before" "$work/after" | grep '^[<>]')
  check '[ -z "$left" ]' "$1 leaves files: $(echo "$left" | head -5 | tr '\n' ' ')"
  local keys
  keys=$(ours_in_registry)
  check '[ -z "$keys" ]' "$1 leaves registry keys of ours in $keys"
}
check 'msiexec /x "$current" /qn' "msiexec /x"
clean "msiexec /x after the upgrade"

# Each feature alone: the development files bring the runtime with them,
# and the README's examples build and run against what they install.
check 'msiexec /i "$current" ADDLOCAL=Development /qn' "msiexec /i ADDLOCAL=Development"
readme_examples "$work/development" "ADDLOCAL=Development"
platform_consumer "$work/development-consumer" "ADDLOCAL=Development"
check 'msiexec /x "$current" /qn' "msiexec /x of the development install"
clean "msiexec /x of the development install"

check 'msiexec /i "$current" ADDLOCAL=Runtime /qn' "msiexec /i ADDLOCAL=Runtime"
check '[ -f "$installed/bin/zynvexau.dll" ] && [ -f "$installed/bin/vexa.exe" ]' "a runtime-only install lacks the DLLs or vexa.exe"
check '[ ! -e "$installed/include" ] && [ ! -e "$installed/lib" ]' "a runtime-only install brings the development files"
check 'msiexec /x "$current" /qn' "msiexec /x of the runtime-only install"
clean "msiexec /x of the runtime-only install"

# A beta of the same x.y.z, then the current installer: it replaces the beta.
beta=${text%[dabf]*}b3
if bash "$source_dir/scripts/package" msi --version="$beta" --out="$work/beta" --work="$work/build" >"$work/beta.log" 2>&1; then
  beta_msi=$(ls "$work"/beta/*.msi)
  check '[ "$(property "$beta_msi" ProductCode)" != "$(property "$current" ProductCode)" ]' \
    "the $beta and $text installers share a ProductCode"
  check 'msiexec /i "$beta_msi" /qn && [ "$(registered Version)" = "$beta" ]' "msiexec /i of the $beta installer"
  check 'msiexec /i "$current" /qn' "msiexec /i of the $text installer over $beta"
  check '[ "$(registered Version)" = "$text" ] && ! uninstall_key "$(property "$beta_msi" ProductCode)"' \
    "after the $text installer over $beta the registry holds '$(registered Version)'"
  check 'msiexec /x "$current" /qn' "msiexec /x after the upgrade from $beta"
  clean "msiexec /x after the upgrade from $beta"
else
  cat "$work/beta.log"
  fail "scripts/package msi --version=$beta"
fi

finish
