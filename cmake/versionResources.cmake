# A version resource in each DLL and program of the Windows build, from one
# template. Each component's packed version is read from the one line of its
# source that defines it, so the number lives in one place only.

if(NOT WIN32)
  return()
endif()
enable_language(RC)

set(ZYNVEXAU_COPYRIGHT "Copyright (C) 2026 the zynvexau developers")

set(ZYNVEXAU_COMPANY "The zynvexau developers")

# zynvexau_packed_version(SOURCE PATTERN OUT_NUMBERS OUT_TEXT): the fixed
# version (major, minor, update, the low 16 bits) and the text form of the
# packed version that PATTERN's first group finds on the one line of SOURCE
# that it matches. A change of that line configures the build again.
function(zynvexau_packed_version source pattern out_numbers out_text)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${source})
  file(STRINGS ${PROJECT_SOURCE_DIR}/${source} lines REGEX "${pattern}")
  list(LENGTH lines found)
  if(NOT found EQUAL 1)
    message(FATAL_ERROR "${source}: expected one line matching '${pattern}', found ${found}")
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
  set(${out_numbers} "${major},${minor},${update},${low}" PARENT_SCOPE)
  set(${out_text} "${major}.${minor}.${update}${letter}${build}" PARENT_SCOPE)
endfunction()

# zynvexau_version_resource(TARGET DESCRIPTION SOURCE PATTERN): the file
# version is the component's own, read from SOURCE; the product version is
# the string pack's, the same in every file.
function(zynvexau_version_resource target description source pattern)
  if(NOT TARGET ${target})
    return()
  endif()
  zynvexau_packed_version(${source} "${pattern}" ZYNVEXAU_RC_NUMBERS ZYNVEXAU_RC_TEXT)
  string(REGEX MATCH "[a-z]" letter "${ZYNVEXAU_RC_TEXT}")

  get_target_property(type ${target} TYPE)
  set(ZYNVEXAU_RC_TYPE 2)  # a DLL
  if(type STREQUAL "EXECUTABLE")
    set(ZYNVEXAU_RC_TYPE 1)  # a program
  endif()
  set(ZYNVEXAU_RC_FLAGS 0)
  if(NOT letter STREQUAL "f")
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
  set(ZYNVEXAU_RC_DESCRIPTION "${description}")
  set(ZYNVEXAU_RC_MANIFEST "")
  get_target_property(manifest ${target} ZYNVEXAU_MANIFEST)
  if(manifest)
    # The application manifest, resource 1 of type 24.
    set(ZYNVEXAU_RC_MANIFEST "1 24 \"${manifest}\"")
  endif()
  set(rc ${PROJECT_BINARY_DIR}/versionInfo/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/versionInfo.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  if(manifest)
    set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS ${manifest})
  endif()
endfunction()

set(ZYNVEXAU_PHASE_LETTERS d a b f)
set(host_pattern "#define [A-Z]+_VERSION (0x[0-9A-Fa-f]+)u")
set(library_pattern "kVersion = (0x[0-9A-Fa-f]+)u")
zynvexau_packed_version(source/zynvexauVersion.cpp "${library_pattern}"
  ZYNVEXAU_RC_PRODUCT_NUMBERS ZYNVEXAU_RC_PRODUCT_TEXT)
if(TARGET vexa)
  set_property(TARGET vexa PROPERTY ZYNVEXAU_MANIFEST ${PROJECT_SOURCE_DIR}/tools/vexa/vexa.exe.manifest)
endif()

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
