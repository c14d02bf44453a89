#!/usr/bin/env bash
# Installs a built tree into a temporary prefix, moves the prefix elsewhere
# (the package must not depend on where it was installed, nor on the build
# tree; with --installed-prefix, the build's own prefix instead, unmoved, as
# an absolute library folder needs), then builds the examples against it twice, once through
# find_package(zynvexau) and once through pkg-config, and runs them and the
# installed vexa tool. The README's C++ example is built too, exactly as the
# README writes it and links it, with the compiler's default linker flags.
#
#   installAndConsume.sh --build=DIR --source=DIR --version=X.Y.Z --build-type=TYPE
#       --c-compiler=CC --cxx-compiler=CXX [--c-flags=..] [--cxx-flags=..] [--link-flags=..]
#       [--libdir=DIR]                             (the build's CMAKE_INSTALL_LIBDIR; lib by default)
#       [--installed-prefix=DIR]                   (the build's CMAKE_INSTALL_PREFIX, installed into)
#       [--installed=DIR]                          (the build installed there already: copied, not installed)
#       [--toolchain=FILE --emulator=PROGRAM]      (cross builds: Windows under wine)
set -uo pipefail

build= source= version= build_type= cc= cxx= c_flags= cxx_flags= link_flags= toolchain= emulator= with_tool=
libdir=lib installed_prefix= installed=
source "$(dirname "$0")/../support/scriptChecks.sh"
source "$(dirname "$0")/../support/readmeExamples.sh"
take_options build source version build-type c-compiler=cc cxx-compiler=cxx c-flags cxx-flags link-flags toolchain \
  emulator with-tool libdir installed-prefix installed -- "$@"

work=$(mktemp -d "${TMPDIR:-/tmp}/zynvexau-install.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Where the tree was installed, which nothing installed may name.
first=$work/staged
if [ -n "$installed" ]; then
  # The run's one install (the installedTree fixture), copied elsewhere.
  install=(cp -a "$installed" "$work/staged")
  first=$installed
elif [ -n "$installed_prefix" ]; then
  install=(cmake --install "$build")
else
  install=(cmake --install "$build" --prefix "$work/staged")
fi
if ! "${install[@]}" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  fail "cmake --install"
  finish
fi
pass
if [ -n "$installed_prefix" ]; then
  prefix=$installed_prefix
else
  mv "$work/staged" "$work/prefix"
  prefix=$work/prefix
fi
# The library folder, and the same relative to the prefix.
case $libdir in
  /*) lib=$libdir ;;
  *) lib=$prefix/$libdir ;;
esac
rel_lib=${lib#"$prefix"/}

# What the prefix must hold.
expected_files=(
  include/zynvexau/enumLookup.h include/zynvexau/tCppEnglishStringPack.h include/zynvexau/zynvexauVersion.h
  include/zynquelmu/tStringResourceBase.h include/zynkeshu/tObject.h
  include/zynvornu/tStatus2.h include/ZYNPLIXU/tSSVersion.h
  "$rel_lib/cmake/zynvexau/zynvexauConfig.cmake" "$rel_lib/cmake/zynvexau/zynvexauConfigVersion.cmake"
  "$rel_lib/cmake/zynvexau/zynvexauTargets.cmake" "$rel_lib/pkgconfig/zynvexau.pc")
if [ -n "$emulator" ]; then
  for library in zynvexau ZYNPLIXU zynvornu zynkeshu zynquelmu; do
    expected_files+=("bin/$library.dll" "$rel_lib/lib$library.dll.a")
  done
  [ -n "$with_tool" ] && expected_files+=(bin/vexa.exe bin/vexaBridge.dll bin/vexaCommands.dll)
  expected_files+=("$rel_lib/zynvexau.lib" "$rel_lib/zynvexau.def")
else
  for library in zynvexau ZYNPLIXU zynvornu zynkeshu zynquelmu; do
    expected_files+=("$rel_lib/lib$library.so" "$rel_lib/lib$library.so.1")
  done
  [ -n "$with_tool" ] && expected_files+=(bin/vexa)
fi
for file in "${expected_files[@]}"; do
  if [ -e "$prefix/$file" ]; then pass; else fail "installed file missing: $file"; fi
done

# Every shared library is known by a versioned SONAME, the stand-in hosts
# too. Run paths: the libraries look in their own folder, where their hosts
# are; the tool in the library folder, relative to its own.
runpath() { readelf -d "$1" 2>&1 | sed -n 's/.*Library runpath: \[\(.*\)\]/\1/p'; }
if [ -z "$emulator" ]; then
  for library in zynvexau ZYNPLIXU zynvornu zynkeshu zynquelmu; do
    soname=$(readelf -d "$lib/lib$library.so" 2>&1 | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')
    if [ "$soname" = "lib$library.so.1" ]; then pass; else fail "lib$library.so has SONAME '$soname', not lib$library.so.1"; fi
    found=$(runpath "$lib/lib$library.so.1")
    if [ "$found" = '$ORIGIN' ]; then pass; else fail "lib$library.so.1 has run path '$found', not \$ORIGIN"; fi
  done
  if [ -n "$with_tool" ]; then
    expected=\$ORIGIN/$(realpath -m --relative-to="$prefix/bin" "$lib")
    found=$(runpath "$prefix/bin/vexa")
    if [ "$found" = "$expected" ]; then pass; else fail "bin/vexa has run path '$found', not '$expected'"; fi
  fi
fi

# Nothing installed may point back at the build tree or the first prefix.
if grep -rlF -e "$build" -e "$first" "$lib/cmake" "$lib/pkgconfig" >"$work/leaks"; then
  fail "installed package files name the build tree or the install prefix: $(tr '\n' ' ' <"$work/leaks")"
else
  pass
fi

# Each installed header compiles alone with the prefix's include folder as the
# only include root; the plain C header compiles as C too.
headers=$(cd "$prefix/include" && find . -name '*.h' | sed 's@^\./@@' | sort)
if [ -z "$headers" ]; then fail "no headers installed"; fi
for header in $headers; do
  if printf '#include <%s>\n' "$header" |
       "$cxx" $cxx_flags -fsyntax-only -x c++ -I"$prefix/include" - 2>"$work/header.log"; then
    pass
  else
    fail "$header does not compile alone against the install tree: $(head -c 300 "$work/header.log")"
  fi
done
if printf '#include <zynvexau/enumLookup.h>\n' | "$cc" $c_flags -fsyntax-only -x c -I"$prefix/include" - 2>"$work/header.log"; then
  pass
else
  fail "zynvexau/enumLookup.h does not compile as C: $(head -c 300 "$work/header.log")"
fi

# Runs a program of the prefix's target, with the DLLs found on Windows.
run_target() {
  if [ -n "$emulator" ]; then
    local runtime
    runtime="$prefix/bin"
    for dll in libstdc++-6.dll libwinpthread-1.dll; do
      runtime="$runtime;$(dirname "$("$cxx" -print-file-name=$dll)")"
    done
    WINEPATH="$runtime" "$emulator" "$@" | tr -d '\r'
  else
    "$@"
  fi
}

# Compares what a program prints with the examples' expected text.
check_output() {
  local what=$1 expected=$2
  shift 2
  if ! run_target "$@" >"$work/out" 2>"$work/stderr"; then
    fail "$what: exit status not 0: $(head -c 300 "$work/stderr")"
  elif ! cmp -s "$work/out" "$expected"; then
    fail "$what: output differs"
    diff "$work/out" "$expected" | head -20
  elif [ -s "$work/stderr" ]; then
    fail "$what: wrote to stderr: $(head -c 300 "$work/stderr")"
  else
    pass
  fi
}

expected_dir=$source/tests/examples/expected
exe=
[ -n "$emulator" ] && exe=.exe

# find_package(zynvexau CONFIG REQUIRED) -> zynvexau::zynvexau
configure=(cmake -S "$source/examples" -B "$work/find-package" -G Ninja -DCMAKE_BUILD_TYPE="$build_type"
           -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_C_FLAGS="$c_flags"
           -DCMAKE_CXX_FLAGS="$cxx_flags" -DCMAKE_EXE_LINKER_FLAGS="$link_flags")
if [ -n "$toolchain" ]; then
  # The toolchain confines package searches to the cross root; name the
  # package's folder instead, as a cross-building user would.
  configure+=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" -Dzynvexau_DIR="$lib/cmake/zynvexau")
else
  configure+=(-DCMAKE_PREFIX_PATH="$prefix")
fi
if "${configure[@]}" >"$work/configure.log" 2>&1 && cmake --build "$work/find-package" >"$work/build.log" 2>&1; then
  pass
  check_output "find_package C example" "$expected_dir/enumNames.txt" "$work/find-package/enumNames$exe"
  check_output "find_package C++ example" "$expected_dir/stringPack.txt" "$work/find-package/stringPack$exe"
else
  cat "$work/configure.log" "$work/build.log" 2>/dev/null | tail -30
  fail "the examples do not build through find_package"
fi

# pkg-config, with nothing but this prefix on its path.
export PKG_CONFIG_LIBDIR=$lib/pkgconfig
unset PKG_CONFIG_PATH
found_version=$(pkg-config --modversion zynvexau 2>&1)
if [ "$found_version" = "$version" ]; then pass; else fail "pkg-config --modversion zynvexau gave '$found_version', not '$version'"; fi
rpath=
[ -z "$emulator" ] && rpath=-Wl,-rpath,$lib
mkdir -p "$work/pkg-config"
# pkg_config_example LANGUAGE COMPILER FLAGS EXAMPLE: builds examples/EXAMPLE
# with the flags pkg-config gives and runs it.
pkg_config_example() {
  local program
  program=$(basename "${4%.*}")
  # shellcheck disable=SC2046,SC2086  # flags are meant to split into words
  if "$2" $3 -o "$work/pkg-config/$program$exe" "$source/examples/$4" \
       $(pkg-config --cflags --libs zynvexau) $link_flags $rpath 2>"$work/pkg-config/$program.log"; then
    pass
    check_output "pkg-config $1 example" "$expected_dir/$program.txt" "$work/pkg-config/$program$exe"
  else
    cat "$work/pkg-config/$program.log"
    fail "the $1 example does not build through pkg-config"
  fi
}
pkg_config_example C "$cc" "$c_flags" c/enumNames.c
pkg_config_example C++ "$cxx" "$cxx_flags" cpp/stringPack.cpp

# The README's examples, each taken from the README as it stands: the C and
# C++ programs through its pkg-config command lines, the C++ one through its
# CMake project too.
readme=$source/README.md
readme_exe=$exe
# Linux: --as-needed is Debian's default; name it so that the check means
# the same under a compiler that does not pass it.
as_needed=
[ -z "$emulator" ] && as_needed=-Wl,--as-needed
readme_cmake() {
  local arguments=("${configure[@]}") i
  arguments[2]=$1
  arguments[4]=$2
  for i in "${!arguments[@]}"; do
    [[ ${arguments[$i]} == -DCMAKE_EXE_LINKER_FLAGS=* ]] && arguments[$i]="-DCMAKE_EXE_LINKER_FLAGS=$as_needed $link_flags"
  done
  "${arguments[@]}"
}
# readme_pkg_config START COMPILER FLAGS SOURCE PROGRAM: the README's line
# "$ START ARGUMENTS" (START: "cc main.c"), run in SOURCE's folder with the
# target's compiler, this library folder for <prefix>/lib and this prefix
# for <prefix>; no run path on Windows, where the DLLs lie beside nothing.
readme_pkg_config() {
  local line arguments
  line=$(grep -m1 "^\\$ $1 " "$readme") || return 1
  arguments=${line#"\$ $1 "}
  arguments=${arguments//<prefix>\/lib/$lib}
  arguments=${arguments//<prefix>/$prefix}
  [ -n "$emulator" ] && arguments=${arguments// -Wl,-rpath,$lib/}
  # shellcheck disable=SC2086  # flags split into words
  (cd "$(dirname "$4")" && eval "\"\$2\" $as_needed $3 ${1#* } $arguments $link_flags -o \"\$5\"")
}
readme_c() { readme_pkg_config "cc main.c" "$cc" "$c_flags" "$1" "$2"; }
readme_cpp() { readme_pkg_config "c++ main.cpp" "$cxx" "$cxx_flags" "$1" "$2"; }
readme_run() { run_target "$1"; }
readme_examples "$work/readme" "the installed tree"

# The installed tool finds its libraries from where it stands.
if [ -n "$with_tool" ]; then
  answer=$(run_target "$prefix/bin/vexa$exe" enum 4244 10348 2>&1)
  if [ "$answer" = "AIVoltageUnitsVolts" ]; then pass; else fail "installed vexa enum 4244 10348 gave '$answer'"; fi
fi

# shellcheck source=shippingChecks.sh
source "$source/tests/install/shippingChecks.sh"

finish
