#!/bin/sh
# The emulator of the Windows build (cmake/mingw-i686.cmake): wine, with its
# own debug channels quiet, for every program the build or a test runs. The
# one place that sets WINEDEBUG.
WINEDEBUG=-all exec wine "$@"
