# Checks of what an installed tree ships, sourced by installAndConsume.sh
# once the examples have run (it provides prefix, lib (the library folder), work, source, cc, cxx,
# c_flags, link_flags, emulator, exe, with_tool, run_target, pass and fail, and has
# PKG_CONFIG_LIBDIR on the installed tree).

consumers=$source/tests/install/consumers

# The C headers (those written for C callers too) compile alone in every C
# standard and as C++, warning-free under -pedantic.
c_headers=$(cd "$prefix/include" && grep -rl '__cplusplus' --include='*.h' . | sed 's|^\./||' | sort)
if [ -z "$c_headers" ]; then fail "no C header installed"; fi
for header in $c_headers; do
  for language in c89 c99 c11 c++98 c++17; do
    compiler=$cc kind=c
    case $language in c++*) compiler=$cxx kind=c++ ;; esac
    # shellcheck disable=SC2046,SC2086
    if echo "#include <$header>" | "$compiler" -x $kind -std=$language -Wall -Wextra -pedantic -Werror \
         $(pkg-config --cflags zynvexau) -fsyntax-only - 2>"$work/header.log"; then
      pass
    else
      fail "<$header> as $language: $(head -c 300 "$work/header.log")"
    fi
  done
done

# A caller cannot reach a resource's private state by naming the testing
# build's access struct: the installed header grants it nothing.
cat >"$work/testAccess.cpp" <<'SNIPPET'
#include <zynquelmu/tStringResourceBase.h>
namespace nZYNQUELM100 {
struct tStringResourceBaseTestAccess {
    static int tables(const tStringResourceBase& resource) { return resource._tableCount; }
};
}  // namespace nZYNQUELM100
SNIPPET
# shellcheck disable=SC2046
if "$cxx" -fsyntax-only $(pkg-config --cflags zynvexau) "$work/testAccess.cpp" >"$work/testAccess.log" 2>&1; then
  fail "the installed tStringResourceBase.h lets tStringResourceBaseTestAccess read private state"
elif grep -q "private" "$work/testAccess.log"; then
  pass
else
  fail "the test-access probe failed for another reason: $(head -c 300 "$work/testAccess.log")"
fi

# What is installed to run is stripped: no symbol table, no debug sections.
if [ -n "$emulator" ]; then
  binaries=("$prefix"/bin/*.dll)
else
  binaries=("$lib"/lib*.so.*[0-9])
fi
[ -n "$with_tool" ] && binaries+=("$prefix"/bin/vexa*)
for binary in "${binaries[@]}"; do
  if nm "$binary" 2>&1 | grep -q 'no symbols' && ! objdump -h "$binary" | grep -q '\.debug'; then
    pass
  else
    fail "installed ${binary#"$prefix"/} is not stripped"
  fi
done

# Every function and datum that an installed header declares without
# defining is exported: a program that takes the address of each one, by its
# mangled name for this target, links against the installed libraries.
declared_clang=(clang++)
declared_options=()
if [ -n "$emulator" ]; then
  # clang parses for the target with the cross compiler's own headers.
  declared_clang+=(--target=i686-w64-mingw32 -nostdinc)
  while read -r folder; do
    declared_clang+=(-isystem "$folder")
  done < <(echo | "$cxx" -x c++ -E -Wp,-v - 2>&1 >/dev/null |
           sed -n '/search starts here:/,/End of search list/p' | grep '^ ')
  declared_options+=(--windows)
fi
if python3 "$source/tests/install/declaredSymbols.py" --include "$prefix/include" --output "$work/declared.c" \
     "${declared_options[@]}" -- "${declared_clang[@]}" >"$work/declared.list" 2>"$work/declared.log"; then
  # shellcheck disable=SC2046,SC2086
  if "$cc" $c_flags -o "$work/declared$exe" "$work/declared.c" $(pkg-config --libs zynvexau) $link_flags $rpath \
       2>"$work/declared-link.log"; then
    declared=$(wc -l <"$work/declared.list")
    if answer=$(run_target "$work/declared$exe" 2>&1) && [ "$answer" = "$declared declarations linked" ]; then
      pass
    else
      fail "the program naming every declaration: '$answer'"
    fi
  else
    fail "declarations of the installed headers that no library exports: $(grep -o 'undefined reference to [^ ]*' \
      "$work/declared-link.log" | sort -u | tr '\n' ' ' | head -c 1500)"
  fi
else
  fail "reading the installed headers' declarations: $(head -c 600 "$work/declared.log")"
fi

# Two installs of one build are byte for byte the same (into another prefix,
# unless the library folder is absolute and so the same for both).
if [[ $libdir == /* ]]; then
  :
elif cmake --install "$build" --prefix "$work/again" >"$work/again.log" 2>&1; then
  if differing=$(diff -rq "$prefix" "$work/again" 2>&1); then
    pass
  else
    fail "a second install of the build differs: $(head -c 600 <<<"$differing")"
  fi
else
  fail "a second cmake --install: $(tail -c 300 "$work/again.log")"
fi

[ -n "$emulator" ] || return 0

# A plug-in host in a folder of its own loads the DLL by its full path, as
# the README says: with the flags named there the hosts beside the DLL are
# found, with none they are not (the system's search rules). No WINEPATH.
mkdir -p "$work/plugin"
if "$cc" -municode -O2 -o "$work/plugin/pluginHost.exe" "$consumers/pluginHost.c" $link_flags 2>"$work/plugin.log"; then
  dll_path="Z:${prefix//\//\\}\\bin\\zynvexau.dll"
  for case in "none:not loaded: error 126" "altered:loaded: AIVoltageUnitsVolts" \
              "dll-load-dir:loaded: AIVoltageUnitsVolts"; do
    answer=$(cd "$work/plugin" && "$emulator" ./pluginHost.exe "$dll_path" "${case%%:*}" 2>&1 | tr -d '\r')
    if [ "$answer" = "${case#*:}" ]; then pass; else fail "a plug-in host loading with flags ${case%%:*}: '$answer'"; fi
  done
  # Copies of the hosts planted in the current directory: flags 0 take them,
  # the README's flags the ones beside the DLL.
  mkdir -p "$work/planted"
  for host in ZYNPLIXU zynvornu zynkeshu zynquelmu; do cp "$prefix/bin/$host.dll" "$work/planted/"; done
  for case in "none:planted" "altered:bin" "dll-load-dir:bin"; do
    for host in ZYNPLIXU zynvornu zynkeshu zynquelmu; do
      answer=$(cd "$work/planted" && "$emulator" ../plugin/pluginHost.exe "$dll_path" "${case%%:*}" $host.dll 2>&1 |
                 tr -d '\r')
      if [ "$answer" = "loaded: AIVoltageUnitsVolts; $host.dll from ${case#*:}" ]; then pass; else
        fail "hosts in the current directory, flags ${case%%:*}: '$answer', expected $host.dll from ${case#*:}"
      fi
    done
  done
else
  fail "the plug-in host does not build: $(head -c 300 "$work/plugin.log")"
fi

# The PE headers: Vista (6.0) as the oldest system, no link or strip time,
# or the time SOURCE_DATE_EPOCH names when it is given at the install.
# (awk joins the fields with one blank.)
pe_header() { TZ=UTC objdump -p "$1" | awk -v field="$2" '$1 == field { $1 = ""; sub(/^[ \t]+/, ""); print; exit }'; }
for binary in "$prefix"/bin/*.dll "$prefix"/bin/*.exe; do
  name=${binary#"$prefix"/bin/}
  for field in MajorSubsystemVersion MajorOSystemVersion; do
    value=$(pe_header "$binary" $field)
    if [ "$value" = 6 ]; then pass; else fail "$name: $field is '$value', not 6"; fi
  done
  value=$(pe_header "$binary" Time/Date)
  if [ "$value" = "Thu Jan 1 00:00:00 1970" ]; then pass; else fail "$name: a time in its header: $value"; fi
done
if SOURCE_DATE_EPOCH=1700000000 cmake --install "$build" --prefix "$work/dated" >"$work/dated.log" 2>&1; then
  value=$(pe_header "$work/dated/bin/zynvexau.dll" Time/Date)
  if [ "$value" = "Tue Nov 14 22:13:20 2023" ]; then pass; else fail "SOURCE_DATE_EPOCH=1700000000 gave the time '$value'"; fi
else
  fail "cmake --install with SOURCE_DATE_EPOCH: $(tail -c 300 "$work/dated.log")"
fi

# Windows only from here.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# The version resource of every DLL and of vexa.exe agrees with the version
# the component reports.
# shellcheck disable=SC2046,SC2086
if "$cxx" -std=c++17 -O2 -o "$work/versionResources.exe" "$consumers/versionResources.cpp" \
     $(pkg-config --cflags --libs zynvexau) -lversion $link_flags 2>"$work/version.log"; then
  if run_target "$work/versionResources.exe" "$(windows_path "$prefix/bin")" ${with_tool:+--with-tool} \
       >"$work/version.out" 2>&1; then
    pass
  else
    fail "version resources: $(tr '\n' ' ' <"$work/version.out" | head -c 600)"
  fi
else
  fail "versionResources does not build: $(head -c 300 "$work/version.log")"
fi

# A caller whose default is stdcall calls the plain exports correctly.
# shellcheck disable=SC2046,SC2086
if "$cc" -mrtd -O2 -o "$work/stdcallCaller.exe" "$consumers/stdcallCaller.c" \
     $(pkg-config --cflags --libs zynvexau) $link_flags 2>"$work/stdcall.log"; then
  if answer=$(run_target "$work/stdcallCaller.exe" 2>&1) && [ "$answer" = "0 wrong answers" ]; then
    pass
  else
    fail "a caller built with -mrtd: '$(printf '%s' "$answer" | head -c 300)'"
  fi
else
  fail "a caller built with -mrtd does not build: $(head -c 300 "$work/stdcall.log")"
fi

# The module-definition file's ordinals are those of the installed DLL.
ordinals=$(objdump -p "$prefix/bin/zynvexau.dll" |
           awk '/Ordinal Base/ { base = $NF } /^\[Ordinal\/Name Pointer\] Table/ { on = 1; next }
                on && NF == 0 { on = 0 } on { gsub(/[][]/, " "); print $1 + base, $2 }')
# The ordinals of the C exports, which a caller bound by ordinal relies on:
# in the installed .def (and so zynvexau.lib) and in the DLL alike.
while read -r ordinal name; do
  if grep -q "^ *$name *@$ordinal\$" "$lib/zynvexau.def" && grep -qx "$ordinal $name" <<<"$ordinals"; then
    pass
  else
    fail "ordinal $ordinal is not $name in zynvexau.def and zynvexau.dll"
  fi
done <<'ORDINALS'
1 GetVexaEnumValueName
2 GetVexaAttributeIDFromEnumType
3 GetVexaEnumAttributeCount
4 GetVexaEnumAttributeAt
5 GetVexaEnumValueCount
6 GetVexaEnumValueAt
7 GetVexaEnumTypeName
8 GetVexaPropertyName
9 GetVexaErrorPropertyLabel
10 GetVexaReportFragment
11 GetVexaPropertyNameCount
12 GetVexaPropertyNameAt
13 GetVexaErrorPropertyLabelCount
14 GetVexaErrorPropertyLabelAt
15 GetVexaReportFragmentCount
16 GetVexaReportFragmentAt
17 GetVexaEnumTypeCount
18 GetVexaEnumTypeAt
19 GetVexaAttributesFromPropertyName
20 GetVexaEnumValuesFromName
ORDINALS
# Every C export of the installed headers is in the .def (and so in
# zynvexau.lib), at the ordinal the DLL gives it.
c_exports=$(cd "$prefix/include" && grep -rhoE 'ZYNVEXAU_CALL +[A-Za-z0-9_]+ *\(' . | sed -E 's/ZYNVEXAU_CALL +//; s/ *\(//' | sort -u)
for name in $c_exports; do
  ordinal=$(awk -v name="$name" '$1 == name && $2 ~ /^@/ { print substr($2, 2) }' "$lib/zynvexau.def")
  if [ -n "$ordinal" ] && grep -qx "$ordinal $name" <<<"$ordinals"; then
    pass
  else
    fail "$name: ordinal '${ordinal}' in zynvexau.def, not so in zynvexau.dll"
  fi
done

# An MSVC-style build of a C caller through the CMake package: a project
# configured with clang for the msvc target (no C runtime, no MSVC headers)
# and lld-link with SAFESEH required, as MSVC's linker does by default,
# linking zynvexau::c, which names zynvexau.lib and no GNU import library.
mkdir -p "$work/msvc"
printf 'LIBRARY kernel32.dll\nEXPORTS\n    GetStdHandle@4\n    WriteFile@20\n    ExitProcess@4\n' >"$work/msvc/kernel32.def"
if llvm-dlltool -m i386 -k -d "$work/msvc/kernel32.def" -l "$work/msvc/kernel32.lib" 2>"$work/msvc.log" &&
   cmake -S "$consumers/msvcProject" -B "$work/msvc/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
     -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=X86 -DCMAKE_C_COMPILER=clang \
     -DCMAKE_C_COMPILER_TARGET=i686-pc-windows-msvc -DCMAKE_LINKER=lld-link \
     -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY -DCMAKE_C_FLAGS=-ffreestanding \
     "-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld-link -nostdlib -Wl,/nodefaultlib -Wl,/safeseh -Wl,/entry:start -Wl,/subsystem:console" \
     -DCMAKE_C_STANDARD_LIBRARIES="$work/msvc/kernel32.lib" -Dzynvexau_DIR="$prefix/lib/cmake/zynvexau" \
     >>"$work/msvc.log" 2>&1 &&
   cmake --build "$work/msvc/build" -v >>"$work/msvc.log" 2>&1; then
  printf '%s\n' "4244 10348 AIVoltageUnitsVolts" "4244 10065 AIVoltageUnitsFromCustomScale" "4244 1 (null)" \
    "0 0 (null)" "all answers as expected" >"$work/msvc/expected"
  if grep -q 'dll\.a' "$work/msvc.log"; then
    fail "the MSVC-style consumer links a GNU import library: $(grep -o '[^ ]*dll\.a' "$work/msvc.log" | head -3)"
  elif run_target "$work/msvc/build/msvcConsumer.exe" >"$work/msvc/out" 2>&1 && cmp -s "$work/msvc/out" "$work/msvc/expected"; then
    pass
  else
    fail "the MSVC-style consumer: $(head -c 300 "$work/msvc/out")"
  fi
else
  fail "the MSVC-style consumer does not build: $(tail -c 600 "$work/msvc.log")"
fi
