#!/usr/bin/env bash
# Installs one RelWithDebInfo build (no tests, with the tool, hardened,
# with flags as a distribution passes them) in the layouts a
# distribution makes, and runs installAndConsume.sh on each: the library
# folder `lib`, Debian's multiarch `lib/x86_64-linux-gnu` (each moved after
# the install) and an absolute library folder under the configured prefix.
# Then every ordinary consumer links and runs (consumerMatrix.sh), and the
# run paths a user sets with CMAKE_INSTALL_RPATH, an empty one too, are the
# ones installed. The build is made once; each layout is a
# reconfiguration, which only relinks.
#
#   installLayouts.sh --source=DIR --work=DIR --version=X.Y.Z --c-compiler=CC --cxx-compiler=CXX
set -uo pipefail

source "$(dirname "$0")/../support/scriptChecks.sh"
source= work= version= cc= cxx=
take_options source work version c-compiler=cc cxx-compiler=cxx -- "$@"

rm -rf "$work"
mkdir -p "$work"
build=$work/build
# configure ARGUMENTS...: (re)configures the build and builds it. The
# flags in the environment are a distribution's: they must reach every
# compile (recorded in the binaries) and link (no build ID).
export CFLAGS=-frecord-gcc-switches CXXFLAGS=-frecord-gcc-switches LDFLAGS=-Wl,--build-id=none
configure() {
  if ! cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZYNVEXAU_BUILD_TESTS=OFF \
         -DZYNVEXAU_HARDENING=ON \
         -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" "$@" >"$work/configure.log" 2>&1 ||
     ! cmake --build "$build" --parallel 4 >"$work/build.log" 2>&1; then
    tail -n 30 "$work/configure.log" "$work/build.log"
    fail "configure and build with $*"
    return 1
  fi
}

# What the build made: hardened, with the distribution's flags too.
configure -DCMAKE_INSTALL_PREFIX=/usr/local -DCMAKE_INSTALL_LIBDIR=lib || exit 1
for binary in "$build"/lib/lib*.so.*.*.* "$build/bin/vexa"; do
  name=${binary#"$build"/}
  readelf -d "$binary" | grep -q 'FLAGS.*NOW' && pass || fail "$name: not bound at once (-z now)"
  readelf -lW "$binary" | grep -q GNU_RELRO && pass || fail "$name: no RELRO segment"
  ! readelf -nW "$binary" | grep -q 'Build ID' && pass || fail "$name: has a build ID: the distribution's LDFLAGS were dropped"
  # The compilers' record of their options exists only where the
  # distribution's CXXFLAGS reached the compile.
  switches=$(readelf -p .GCC.command.line "$binary" 2>/dev/null)
  [ -n "$switches" ] && pass || fail "$name: the distribution's CXXFLAGS were dropped"
  grep -q 'fstack-protector-strong' <<<"$switches" && pass || fail "$name: not built with -fstack-protector-strong"
done
nm -D "$build/lib/libzynvexau.so.1.0.0" | grep -q __stack_chk_fail && pass || fail "libzynvexau: no stack protector call"
# Definitions are not recorded in the binaries: read from the build's commands.
commands=$(cmake --build "$build" -- -t commands zynvexau vexa 2>&1 | grep -E ' -c [^ ]+\.c(pp)?( |$)')
[ -n "$commands" ] && ! grep -v -- '-D_FORTIFY_SOURCE=2' <<<"$commands" | grep -q . ||
  fail "a compile of the library or the tool is without -D_FORTIFY_SOURCE=2"

# The debug files: each installed binary names its own, with a matching
# checksum, and the debug component holds them, each with the debug
# information the stripped binary lacks.
rm -rf "$work/debug"
if cmake --install "$build" --prefix "$work/debug/all" >"$work/install.log" 2>&1 &&
   cmake --install "$build" --prefix "$work/debug/component" --component debug >>"$work/install.log" 2>&1; then
  for binary in lib/libzynvexau.so.1.0.0 lib/libzynquelmu.so.1.0.0 lib/libZYNPLIXU.so.1.0.0 bin/vexa; do
    debug=$work/debug/component/$(dirname "$binary")/.debug/$(basename "$binary").debug
    link=$work/debug/link
    if ! objcopy --dump-section .gnu_debuglink="$link" "$work/debug/all/$binary" 2>/dev/null; then
      fail "installed $binary names no debug file"
    elif ! [ -f "$debug" ] || ! readelf -SW "$debug" | grep -q '\.debug_info'; then
      fail "the debug component lacks the debug information of $binary"
    elif ! python3 -c 'import sys, zlib
link, debug = open(sys.argv[1], "rb").read(), open(sys.argv[2], "rb").read()
name = link[:link.index(b"\0")].decode()
sys.exit(not (name == sys.argv[3] and int.from_bytes(link[-4:], "little") == zlib.crc32(debug)))' \
           "$link" "$debug" "$(basename "$debug")"; then
      fail "installed $binary names another debug file, or its checksum differs"
    fi
  done
  # The debug files are the debug component's alone.
  cmake --install "$build" --prefix "$work/debug/runtime" --component runtime >>"$work/install.log" 2>&1
  [ -z "$(find "$work/debug/runtime" -name '*.debug')" ] && pass || fail "the runtime component installs debug files"
else
  fail "cmake --install with debug files: $(tail -5 "$work/install.log")"
fi

absolute=$work/absolute
for layout in lib lib/x86_64-linux-gnu "$absolute/lib"; do
  echo "== library folder $layout"
  arguments=(--build="$build" --source="$source" --version="$version" --build-type=Release
             --c-compiler="$cc" --cxx-compiler="$cxx" --with-tool --libdir="$layout")
  prefix=/usr/local
  if [ "$layout" = "$absolute/lib" ]; then
    prefix=$absolute
    arguments+=(--installed-prefix="$absolute")
  fi
  configure -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR="$layout" -UCMAKE_INSTALL_RPATH || continue
  bash "$source/tests/install/installAndConsume.sh" "${arguments[@]}" && pass || fail "library folder $layout"
done

# Every ordinary consumer, against the multiarch layout (the last relative
# one above, configured again).
echo "== consumers"
if configure -DCMAKE_INSTALL_PREFIX=/usr/local -DCMAKE_INSTALL_LIBDIR=lib/x86_64-linux-gnu -UCMAKE_INSTALL_RPATH; then
  rm -rf "$work/consumers"
  if cmake --install "$build" --prefix "$work/consumers/prefix" >"$work/install.log" 2>&1; then
    bash "$source/tests/install/consumerMatrix.sh" --prefix="$work/consumers/prefix" \
      --libdir="$work/consumers/prefix/lib/x86_64-linux-gnu" --source="$source" --work="$work/consumers/work" ||
      fail "consumers"
  else
    fail "cmake --install for the consumers: $(tail -5 "$work/install.log")"
  fi
fi

# The run paths as the user sets them.
runpath() { readelf -d "$1" 2>&1 | sed -n 's/.*Library runpath: \[\(.*\)\]/\1/p'; }
for chosen in /opt/zynvexau/lib ""; do
  configure -DCMAKE_INSTALL_PREFIX=/usr/local -DCMAKE_INSTALL_LIBDIR=lib "-DCMAKE_INSTALL_RPATH=$chosen" || continue
  rm -rf "$work/chosen"
  if ! cmake --install "$build" --prefix "$work/chosen" >"$work/install.log" 2>&1; then
    fail "cmake --install with CMAKE_INSTALL_RPATH='$chosen': $(tail -5 "$work/install.log")"
    continue
  fi
  for binary in lib/libzynvexau.so.1 lib/libzynquelmu.so.1 bin/vexa; do
    found=$(runpath "$work/chosen/$binary")
    [ "$found" = "$chosen" ] && pass || fail "CMAKE_INSTALL_RPATH='$chosen': $binary has run path '$found'"
  done
done

checks_name="install layouts"
finish
