# The linker version script of libzynvexau: every name of the checked export
# list (tests/install/exports/zynvexau.txt, whose format checkExports.sh
# describes) that holds on Linux with this compiler, under the version node
# ZYNVEXAU_1, and nothing else exported. C names are listed as they are, C++
# names demangled, exactly, in an extern "C++" block.
#
#   zynvexau_version_script(OUTPUT_VARIABLE)   the script's path
function(zynvexau_version_script output_variable)
  set(list ${PROJECT_SOURCE_DIR}/tests/install/exports/zynvexau.txt)
  set(compiler gcc)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(compiler clang)
  endif()
  file(STRINGS ${list} lines)
  set(c_names "")
  set(cxx_names "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*$" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    if(line MATCHES "^\\[([a-z-]+)\\??\\] (.*)$")
      set(name "${CMAKE_MATCH_2}")
      string(REPLACE "-" ";" parts "${CMAKE_MATCH_1}")
      set(holds TRUE)
      foreach(part IN LISTS parts)
        if(NOT part STREQUAL "linux" AND NOT part STREQUAL compiler)
          set(holds FALSE)
        endif()
      endforeach()
      if(NOT holds)
        continue()
      endif()
      set(line "${name}")
    endif()
    if(line MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
      list(APPEND c_names "${line}")
    else()
      list(APPEND cxx_names "\"${line}\"")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES c_names)
  list(REMOVE_DUPLICATES cxx_names)
  # Each entry ends with a semicolon, which a CMake list cannot hold.
  list(JOIN c_names "%%\n    " c_text)
  list(JOIN cxx_names "%%\n      " cxx_text)
  string(REPLACE "%%" ";" c_text "${c_text}")
  string(REPLACE "%%" ";" cxx_text "${cxx_text}")
  set(script ${PROJECT_BINARY_DIR}/zynvexau.map)
  file(CONFIGURE OUTPUT ${script} CONTENT
"/* Written by the build from tests/install/exports/zynvexau.txt. */
ZYNVEXAU_1 {
  global:
    ${c_text};
    extern \"C++\" {
      ${cxx_text};
    };
  local: *;
};
" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  set(${output_variable} ${script} PARENT_SCOPE)
endfunction()
