#!/usr/bin/env bash
# Installs one release build (no tests, with the tool) in the layouts a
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

source= work= version= cc= cxx=
for argument in "$@"; do
  case $argument in
    --source=*) source=${argument#*=} ;;
    --work=*) work=${argument#*=} ;;
    --version=*) version=${argument#*=} ;;
    --c-compiler=*) cc=${argument#*=} ;;
    --cxx-compiler=*) cxx=${argument#*=} ;;
    *) echo "unknown argument: $argument" >&2; exit 2 ;;
  esac
done

failed=0
fail() { failed=1; echo "FAIL $*"; }

rm -rf "$work"
mkdir -p "$work"
build=$work/build
# configure ARGUMENTS...: (re)configures the build and builds it.
configure() {
  if ! cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZYNVEXAU_BUILD_TESTS=OFF \
         -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" "$@" >"$work/configure.log" 2>&1 ||
     ! cmake --build "$build" --parallel 4 >"$work/build.log" 2>&1; then
    tail -30 "$work/configure.log" "$work/build.log"
    fail "configure and build with $*"
    return 1
  fi
}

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
  bash "$source/tests/install/installAndConsume.sh" "${arguments[@]}" || fail "library folder $layout"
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
    [ "$found" = "$chosen" ] || fail "CMAKE_INSTALL_RPATH='$chosen': $binary has run path '$found'"
  done
done

[ "$failed" -eq 0 ] && echo "every layout as expected"
exit $failed
