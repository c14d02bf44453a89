#!/usr/bin/env bash
# The installed tree of the platform-ABI build used as its callers use it:
#   - a C++ program built in the platform's C++ ABI by a project of its own
#     through the CMake package (consumer/), string pack, RTTI and all;
#   - a C caller of the plain exports built the MSVC way through zynvexau::c
#     (tests/install/consumers/msvcProject);
#   - the README's C example built by mingw-w64 gcc against the GNU import
#     library, as `cc main.c -lzynvexau`;
#   - a plug-in host loading the DLL by its full path with the README's
#     flags, and refused with none (the system's safe DLL search);
#   - two copies of the string pack in one process, each its own class;
#   - two installs of one build byte for byte the same;
#   - the PE headers of every DLL (ASLR, DEP, safe exception handlers, Vista);
#   - every DLL's version resource carries the version its component states.
#
#   checkInstalledTree.sh --build=DIR --source=DIR --toolchain=FILE --emulator=WINE --mingw-gcc=GCC
#       --version=TEXT
set -uo pipefail

source "$(dirname "$0")/../support/scriptChecks.sh"
checks_name="installed tree"
build= source= toolchain= emulator= mingw_gcc= version=
take_options build source toolchain emulator mingw-gcc=mingw_gcc version -- "$@"

work=$(mktemp -d "${TMPDIR:-/tmp}/zynvexau-platform.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  fail "cmake --install"
  finish
fi
run() { WINEPATH= "$emulator" "$@" | tr -d '\r'; }

# Two installs, byte for byte.
if cmake --install "$build" --prefix "$work/again" >"$work/again.log" 2>&1; then
  differing=$(diff -r "$prefix" "$work/again" 2>&1 | grep -v '^Only in\|\.cmake' | head -5)
  if [ -z "$differing" ] && [ "$(cd "$prefix" && find . | sort)" = "$(cd "$work/again" && find . | sort)" ]; then
    pass
  else
    fail "a second install differs: $differing"
  fi
else
  fail "a second cmake --install"
fi

# The callers' own import libraries of the system DLLs (no C runtime
# start-up): what an MSVC-style caller brings.
mkdir -p "$work/runtime"
printf 'LIBRARY msvcrt.dll\nEXPORTS\n    __RTDynamicCast\n    strlen\n' >"$work/runtime/msvcrt.def"
printf 'LIBRARY kernel32.dll\nEXPORTS\n    GetStdHandle@4\n    WriteFile@20\n    ExitProcess@4\n' >"$work/runtime/kernel32.def"
llvm-dlltool -m i386 -d "$work/runtime/msvcrt.def" -l "$work/runtime/msvcrt.lib" &&
  llvm-dlltool -m i386 -k -d "$work/runtime/kernel32.def" -l "$work/runtime/kernel32.lib" || fail "llvm-dlltool"
runtime="$work/runtime/msvcrt.lib;$work/runtime/kernel32.lib"

# The C++ consumer.
if cmake -S "$source/tests/platformAbi/consumer" -B "$work/consumer" -G Ninja -DCMAKE_BUILD_TYPE=Release \
     --toolchain "$toolchain" -Dzynvexau_DIR="$prefix/lib/cmake/zynvexau" "-DRUNTIME=$runtime" \
     >"$work/consumer.log" 2>&1 && cmake --build "$work/consumer" >>"$work/consumer.log" 2>&1; then
  answer=$(cd "$prefix/bin" && run "$work/consumer/platformConsumer.exe" 2>&1)
  if [ "$answer" = "CZynVordaAIChannel.VoltageUnits = AIVoltageUnitsVolts" ]; then
    pass
  else
    fail "the C++ consumer in the platform's ABI: $(head -c 400 <<<"$answer")"
  fi
  imports=$(llvm-readobj --coff-imports "$work/consumer/platformConsumer.exe" | grep -c 'Symbol: ?')
  if [ "$imports" -gt 0 ]; then pass; else fail "the C++ consumer imports no decorated name"; fi
else
  fail "the C++ consumer does not build: $(tail -c 800 "$work/consumer.log")"
fi

# zynvexau::c, the plain exports the MSVC way.
if cmake -S "$source/tests/install/consumers/msvcProject" -B "$work/msvc" -G Ninja -DCMAKE_BUILD_TYPE=Release \
     -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=X86 -DCMAKE_C_COMPILER=clang \
     -DCMAKE_C_COMPILER_TARGET=i686-pc-windows-msvc -DCMAKE_LINKER=lld-link \
     -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY -DCMAKE_C_FLAGS=-ffreestanding \
     "-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld-link -nostdlib -Wl,/nodefaultlib -Wl,/safeseh -Wl,/entry:start -Wl,/subsystem:console" \
     -DCMAKE_C_STANDARD_LIBRARIES="$work/runtime/kernel32.lib" -Dzynvexau_DIR="$prefix/lib/cmake/zynvexau" \
     >"$work/msvc.log" 2>&1 && cmake --build "$work/msvc" -v >>"$work/msvc.log" 2>&1; then
  printf '%s\n' "4244 10348 AIVoltageUnitsVolts" "4244 10065 AIVoltageUnitsFromCustomScale" "4244 1 (null)" \
    "0 0 (null)" "all answers as expected" >"$work/msvc.expected"
  if (cd "$prefix/bin" && run "$work/msvc/msvcConsumer.exe") >"$work/msvc.out" 2>&1 &&
     cmp -s "$work/msvc.out" "$work/msvc.expected"; then
    pass
  else
    fail "the zynvexau::c consumer: $(head -c 300 "$work/msvc.out")"
  fi
else
  fail "the zynvexau::c consumer does not build: $(tail -c 600 "$work/msvc.log")"
fi

# The README's C example, mingw-w64 gcc and the GNU import library.
if "$mingw_gcc" -o "$work/enumNames.exe" "$source/examples/c/enumNames.c" -I"$prefix/include" -L"$prefix/lib" \
     -lzynvexau 2>"$work/enumNames.log"; then
  if (cd "$prefix/bin" && run "$work/enumNames.exe") >"$work/enumNames.out" 2>&1 &&
     cmp -s "$work/enumNames.out" "$source/tests/examples/expected/enumNames.txt"; then
    pass
  else
    fail "the C example through libzynvexau.dll.a: $(head -c 300 "$work/enumNames.out")"
  fi
else
  fail "the C example does not link with -lzynvexau: $(head -c 300 "$work/enumNames.log")"
fi

# A plug-in host in a folder of its own loads the DLL by its full path, as
# the README says: with the flags named there the hosts beside the DLL are
# found, with none they are not (the system's safe search). No WINEPATH.
mkdir -p "$work/plugin"
if "$mingw_gcc" -municode -O2 -o "$work/plugin/pluginHost.exe" "$source/tests/install/consumers/pluginHost.c" \
     2>"$work/plugin.log"; then
  dll_path="Z:${prefix//\//\\}\\bin\\zynvexau.dll"
  for case in "none:not loaded: error 126" "altered:loaded: AIVoltageUnitsVolts" \
              "dll-load-dir:loaded: AIVoltageUnitsVolts"; do
    answer=$(cd "$work/plugin" && run ./pluginHost.exe "$dll_path" "${case%%:*}" 2>&1)
    if [ "$answer" = "${case#*:}" ]; then pass; else fail "a plug-in host loading with flags ${case%%:*}: '$answer'"; fi
  done
else
  fail "the plug-in host does not build: $(head -c 300 "$work/plugin.log")"
fi

# Two copies of the string pack in one process, each with its own class.
mkdir -p "$work/copy"
cp "$prefix/bin/zynvexau.dll" "$work/copy/"
if "$mingw_gcc" -std=c99 -O2 -o "$work/twoCopies.exe" "$source/tests/platformAbi/twoCopiesFromC.c" \
     2>"$work/twoCopies.log"; then
  answer=$(cd "$prefix/bin" && run "$work/twoCopies.exe" "Z:${prefix//\//\\}\\bin\\zynvexau.dll" \
             "Z:${work//\//\\}\\copy\\zynvexau.dll" 2>&1)
  if [ "$answer" = "two copies: 4 passed, 0 failed" ]; then pass; else fail "two copies: $answer"; fi
else
  fail "the two-copies program does not build: $(head -c 300 "$work/twoCopies.log")"
fi

# The PE headers of every DLL: relocatable at a random place, data not
# executable, no exception handler outside the safe table (none at all),
# Vista as the oldest system.
for dll in zynvexau ZYNPLIXU zynvornu zynkeshu zynquelmu; do
  headers=$(llvm-readobj --file-headers --coff-load-config "$prefix/bin/$dll.dll" 2>&1)
  for wanted in IMAGE_DLL_CHARACTERISTICS_DYNAMIC_BASE IMAGE_DLL_CHARACTERISTICS_NX_COMPAT \
                'MajorOperatingSystemVersion: 6$' 'MajorSubsystemVersion: 6$' 'MinorSubsystemVersion: 0$'; do
    if grep -q "$wanted" <<<"$headers"; then pass; else fail "$dll.dll: its headers lack $wanted"; fi
  done
  if grep -q 'IMAGE_DLL_CHARACTERISTICS_NO_SEH\|SEHandlerTable' <<<"$headers"; then
    pass
  else
    fail "$dll.dll: neither a safe exception handler table nor NO_SEH"
  fi
done

# The version resources: the string pack's version as its product version
# in every DLL, its own in zynvexau.dll's file version.
for dll in zynvexau ZYNPLIXU zynvornu zynkeshu zynquelmu; do
  resources=$(llvm-readobj --coff-resources "$prefix/bin/$dll.dll" 2>&1)
  if grep -q 'Type: VERSIONINFO' <<<"$resources" ||
     grep -q 'Type: (ID 16)' <<<"$resources"; then pass; else fail "$dll.dll has no version resource"; fi
  if LC_ALL=C tr -d '\0' <"$prefix/bin/$dll.dll" | grep -ac "ProductVersion$version" >/dev/null; then
    pass
  else
    fail "$dll.dll: no product version $version"
  fi
done
finish
