# The string pack's version, set in one place: major.minor.update in
# project(VERSION) of CMakeLists.txt, and beside it the stage
# (ZYNVEXAU_VERSION_STAGE: d, a, b or f for development, alpha, beta and
# final) and the build number (ZYNVEXAU_VERSION_BUILD). From these the build
# takes the packed version the library reports (the header it writes,
# source/internal/builtVersion.h, read by source/zynvexauVersion.cpp), the
# family's text form ("1.0.0f0") that the man page and the Windows resources
# carry, and the package versions (CMake, pkg-config, the shared library).
#
# A packed version is major (8 bits), minor (4), update (4), stage (2) and
# build (14), from the high bits down, as the platform library lays it out.

set(ZYNVEXAU_VERSION_STAGES d a b f)

# zynvexau_version_text(PACKED OUT_TEXT OUT_NUMBERS): the text form of a
# packed version, and the four numbers of a Windows fixed version: major,
# minor, update and the low 16 bits (stage and build), which order as the
# packed version does.
function(zynvexau_version_text packed out_text out_numbers)
  math(EXPR major "(${packed} >> 24) & 0xFF")
  math(EXPR minor "(${packed} >> 20) & 0xF")
  math(EXPR update "(${packed} >> 16) & 0xF")
  math(EXPR stage "(${packed} >> 14) & 0x3")
  math(EXPR build "${packed} & 0x3FFF")
  math(EXPR low "${packed} & 0xFFFF")
  list(GET ZYNVEXAU_VERSION_STAGES ${stage} letter)
  set(${out_text} "${major}.${minor}.${update}${letter}${build}" PARENT_SCOPE)
  set(${out_numbers} "${major},${minor},${update},${low}" PARENT_SCOPE)
endfunction()

list(FIND ZYNVEXAU_VERSION_STAGES "${ZYNVEXAU_VERSION_STAGE}" ZYNVEXAU_VERSION_STAGE_NUMBER)
foreach(field
    "ZYNVEXAU_VERSION_STAGE_NUMBER;0;3" "PROJECT_VERSION_MAJOR;0;255" "PROJECT_VERSION_MINOR;0;15"
    "PROJECT_VERSION_PATCH;0;15" "ZYNVEXAU_VERSION_BUILD;0;16383")
  list(GET field 0 name)
  list(GET field 1 least)
  list(GET field 2 most)
  if(NOT "${${name}}" MATCHES "^[0-9]+$" OR ${name} LESS least OR ${name} GREATER most)
    message(FATAL_ERROR "the version's ${name} is '${${name}}': it must lie in ${least} to ${most} "
      "(project(VERSION major.minor.update), ZYNVEXAU_VERSION_STAGE one of ${ZYNVEXAU_VERSION_STAGES}, "
      "ZYNVEXAU_VERSION_BUILD)")
  endif()
endforeach()
math(EXPR ZYNVEXAU_VERSION_PACKED
  "(${PROJECT_VERSION_MAJOR} << 24) | (${PROJECT_VERSION_MINOR} << 20) | (${PROJECT_VERSION_PATCH} << 16)
   | (${ZYNVEXAU_VERSION_STAGE_NUMBER} << 14) | ${ZYNVEXAU_VERSION_BUILD}" OUTPUT_FORMAT HEXADECIMAL)
zynvexau_version_text(${ZYNVEXAU_VERSION_PACKED} ZYNVEXAU_VERSION_TEXT ZYNVEXAU_VERSION_NUMBERS)

set(ZYNVEXAU_GENERATED_SOURCE_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/cmake/builtVersion.h.in
  ${ZYNVEXAU_GENERATED_SOURCE_DIR}/source/internal/builtVersion.h @ONLY)
