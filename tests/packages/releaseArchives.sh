#!/usr/bin/env bash
# The release archives: built twice by scripts/package archives, the second
# time from a copy of the sources in another folder with other build
# folders, the two sets must be byte-identical; each checksum file must
# check; and what is unpacked must hold both targets' trees, with the Linux
# vexa answering from wherever the archive was unpacked.
set -uo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

checks_name="release archives"
source "$(dirname "$0")/../support/scriptChecks.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/zynvexau-archives.XXXXXX")
trap 'rm -rf "$work"' EXIT
# Both builds carry the commit's time; the copy is no git checkout.
SOURCE_DATE_EPOCH=$(git -C "$source_dir" log -1 --format=%ct)
export SOURCE_DATE_EPOCH

mkdir -p "$work/copy"
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
  (cd "$source_dir" && xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh) |
  (cd "$source_dir" && xargs -0 cp --parents -t "$work/copy")
for run in first:"$source_dir" second:"$work/copy"; do
  name=${run%%:*} tree=${run#*:}
  if ! bash "$tree/scripts/package" archives --out="$work/$name" --work="$work/$name-build" >"$work/$name.log" 2>&1; then
    cat "$work/$name.log"
    fail "scripts/package archives ($name build)"
    finish
  fi
done

archives=$(cd "$work/first" && ls)
check '[ "$(echo "$archives" | grep -c "\.tar\.xz$")" -eq 1 ] && [ "$(echo "$archives" | grep -c "\.zip$")" -eq 1 ]' \
  "not one .tar.xz and one .zip: $archives"
for file in $archives; do
  check 'cmp -s "$work/first/$file" "$work/second/$file"' "$file differs between two builds of one commit"
done
check 'diff -q <(ls "$work/first") <(ls "$work/second") >/dev/null' "the two builds made other files"
for sum in "$work/first"/*.sha256; do
  check '(cd "$work/first" && sha256sum --quiet -c "$(basename "$sum")")' "$(basename "$sum") does not check"
done
check '[ "$(ls "$work/first"/*.sha256 | wc -l)" -eq 2 ]' "not one checksum file per archive"

mkdir -p "$work/unpacked"
tar -xJf "$work/first"/*.tar.xz -C "$work/unpacked"
(cd "$work/unpacked" && unzip -q "$work/first"/*.zip)
linux=$(ls -d "$work/unpacked"/*-linux-*)
windows=$(ls -d "$work/unpacked"/*-windows-*)
for file in bin/vexa lib/libzynvexau.so.1 lib/libzynquelmu.so.1 include/zynvexau/enumLookup.h \
            lib/cmake/zynvexau/zynvexauConfig.cmake lib/pkgconfig/zynvexau.pc share/man/man1/vexa.1 \
            share/doc/zynvexau/README.md share/doc/zynvexau/LICENSE; do
  check '[ -e "$linux/$file" ]' "the Linux archive lacks $file"
done
for file in bin/zynvexau.dll bin/ZYNPLIXU.dll bin/vexa.exe lib/libzynvexau.dll.a lib/zynvexau.lib \
            lib/zynvexau.def include/zynvexau/enumLookup.h lib/cmake/zynvexau/zynvexauConfig.cmake \
            share/doc/zynvexau/README.md share/doc/zynvexau/LICENSE; do
  check '[ -e "$windows/$file" ]' "the Windows archive lacks $file"
done
for tree in "$linux" "$windows"; do
  check 'cmp -s "$tree/share/doc/zynvexau/LICENSE" "$source_dir/LICENSE"' "$(basename "$tree"): LICENSE is not the project's"
done
answer=$("$linux/bin/vexa" enum 4244 10348 2>&1)
check '[ "$answer" = AIVoltageUnitsVolts ]' "the unpacked vexa enum 4244 10348 gave '$answer'"

finish
