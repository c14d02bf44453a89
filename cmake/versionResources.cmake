# A version resource in each DLL and program of the Windows build, from one
# template. Each component's packed version is read from the one line of its
# source that defines it, so the number lives in one place only.

if(NOT WIN32)
  return()
endif()
enable_language(RC)

set(ZYNVEXAU_COPYRIGHT "Copyright (C) 2026 the zynvexau developers")

# zynvexau_version_resource(TARGET DESCRIPTION SOURCE PATTERN): PATTERN is a
# regular expression whose first group is the packed version (0x...) on a
# line of SOURCE.
function(zynvexau_version_resource target description source pattern)
  if(NOT TARGET ${target})
    return()
  endif()
  file(STRINGS ${PROJECT_SOURCE_DIR}/${source} lines REGEX "${pattern}")
  list(LENGTH lines found)
  if(NOT found EQUAL 1)
    message(FATAL_ERROR "${source}: expected one line matching '${pattern}' for the version of ${target}, found ${found}")
  endif()
  string(REGEX MATCH "${pattern}" ignored "${lines}")
  set(packed ${CMAKE_MATCH_1})
  math(EXPR major "(${packed} >> 24) & 0xFF")
  math(EXPR minor "(${packed} >> 20) & 0xF")
  math(EXPR update "(${packed} >> 16) & 0xF")
  math(EXPR phase "(${packed} >> 14) & 0x3")
  math(EXPR build "${packed} & 0x3FFF")
  math(EXPR low "${packed} & 0xFFFF")
  list(GET ZYNVEXAU_PHASE_LETTERS ${phase} letter)

  get_target_property(type ${target} TYPE)
  set(ZYNVEXAU_RC_TYPE 2)  # a DLL
  if(type STREQUAL "EXECUTABLE")
    set(ZYNVEXAU_RC_TYPE 1)  # a program
  endif()
  set(ZYNVEXAU_RC_FLAGS 0)
  if(NOT phase EQUAL 3)
    set(ZYNVEXAU_RC_FLAGS 0x2)  # pre-release: development, alpha or beta
  endif()
  get_target_property(output_name ${target} OUTPUT_NAME)
  if(NOT output_name)
    set(output_name ${target})
  endif()
  if(type STREQUAL "EXECUTABLE")
    set(ZYNVEXAU_RC_FILE ${output_name}${CMAKE_EXECUTABLE_SUFFIX})
  else()
    set(ZYNVEXAU_RC_FILE ${CMAKE_SHARED_LIBRARY_PREFIX}${output_name}${CMAKE_SHARED_LIBRARY_SUFFIX})
  endif()
  set(ZYNVEXAU_RC_NAME ${output_name})
  set(ZYNVEXAU_RC_NUMBERS "${major},${minor},${update},${low}")
  set(ZYNVEXAU_RC_TEXT "${major}.${minor}.${update}${letter}${build}")
  set(ZYNVEXAU_RC_DESCRIPTION "${description}")
  set(rc ${PROJECT_BINARY_DIR}/versionInfo/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/versionInfo.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()

set(ZYNVEXAU_PHASE_LETTERS d a b f)
set(host_pattern "#define [A-Z]+_VERSION (0x[0-9A-Fa-f]+)u")
set(library_pattern "kVersion = (0x[0-9A-Fa-f]+)u")

zynvexau_version_resource(zynvexau "English string pack of the driver class library"
  source/zynvexauVersion.cpp "${library_pattern}")
zynvexau_version_resource(vexa "Looks up the texts of the English string pack"
  source/zynvexauVersion.cpp "${library_pattern}")
zynvexau_version_resource(vexa_commands_library "The commands of vexa.exe, which loads them"
  source/zynvexauVersion.cpp "${library_pattern}")
zynvexau_version_resource(ZYNPLIXU "Platform library (stand-in host of the string pack)"
  host/ZYNPLIXU/plixVersion.cpp "${host_pattern}")
zynvexau_version_resource(zynvornu "Status library (stand-in host of the string pack)"
  host/zynvornu/zynvornuVersion.cpp "${host_pattern}")
zynvexau_version_resource(zynkeshu "Object broker (stand-in host of the string pack)"
  host/zynkeshu/zynkeshuVersion.cpp "${host_pattern}")
zynvexau_version_resource(zynquelmu "String-resource framework (stand-in host of the string pack)"
  host/zynquelmu/zynquelmuVersion.cpp "${host_pattern}")
