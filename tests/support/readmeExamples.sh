# Sourced by the install and package tests, after scriptChecks.sh: the
# README's C example, its C++ example with the output the README shows for
# it, and its CMake project, taken from the README ($readme) as it stands,
# built the way a user of one route of install builds them, run, and their
# output checked. A route says only how its compilers find what it
# installed, through functions it defines before it calls readme_examples;
# an example whose function is not defined is not built:
#   readme_c SOURCE PROGRAM       builds the C example SOURCE into PROGRAM
#   readme_cpp SOURCE PROGRAM     builds the C++ example on the command line
#   readme_cmake PROJECT BUILD    configures the CMake project PROJECT into
#                                 BUILD (readme_examples builds it)
#   readme_run PROGRAM            runs a program so built, its output with
#                                 no carriage returns (default: runs it)
# Set readme_exe=.exe where programs carry the suffix.

# What the README's C example prints: the texts its comments give.
readme_c_answer="AIVoltageUnitsVolts 4244"

# readme_examples WORK WHERE: builds into the new folder WORK; WHERE names
# the route in the messages.
readme_examples() {
  local work=$1 where=$2
  mkdir -p "$work/cmake"
  if ! readme_block "### C: the plain exports" '```c' >"$work/main.c" ||
     ! readme_block "### C++: a string pack through the object broker" '```cpp' >"$work/cmake/main.cpp" ||
     ! readme_block "It prints:" '```' >"$work/expected.txt" ||
     ! readme_block "### CMake" '```cmake' >"$work/cmake/CMakeLists.txt"; then
    fail "README: the C or C++ example, its output or its CMake project is missing"
    return
  fi
  pass
  echo "$readme_c_answer" >"$work/expected-c.txt"
  if declare -F readme_c >/dev/null; then
    _readme_example "$where: the README's C example" "$work/expected-c.txt" "$work/c.log" \
      readme_c "$work/main.c" "$work/c${readme_exe:-}"
  fi
  if declare -F readme_cpp >/dev/null; then
    _readme_example "$where: the README's C++ example" "$work/expected.txt" "$work/cpp.log" \
      readme_cpp "$work/cmake/main.cpp" "$work/cpp${readme_exe:-}"
  fi
  if declare -F readme_cmake >/dev/null; then
    _readme_example "$where: the README's CMake project" "$work/expected.txt" "$work/cmake.log" \
      _readme_cmake_build "$work/cmake" "$work/cmake-build/myProgram${readme_exe:-}"
  fi
}

_readme_cmake_build() {
  readme_cmake "$1" "$(dirname "$2")" && cmake --build "$(dirname "$2")"
}

# _readme_example WHAT EXPECTED LOG BUILD SOURCE PROGRAM: BUILD SOURCE
# PROGRAM, then PROGRAM must exit 0 printing EXPECTED and nothing on stderr.
_readme_example() {
  local what=$1 expected=$2 log=$3 build=$4 source=$5 program=$6 status
  if ! "$build" "$source" "$program" >"$log" 2>&1; then
    tail -30 "$log"
    fail "$what does not build"
    return
  fi
  if declare -F readme_run >/dev/null; then
    readme_run "$program" >"$log.out" 2>"$log.err"
  else
    "$program" >"$log.out" 2>"$log.err"
  fi
  status=$?
  if [ "$status" -ne 0 ] || ! cmp -s "$log.out" "$expected" || [ -s "$log.err" ]; then
    fail "$what exits $status, prints '$(head -c 300 "$log.out")' and '$(head -c 300 "$log.err")' on stderr," \
      "not '$(cat "$expected")'"
  else
    pass
  fi
}
