# A version resource in each DLL and program of the Windows build, from one
# template. The string pack's version, which the library and the tool carry,
# is the project's (cmake/version.cmake); each host's is read from the one
# line of its source that defines it, so each number lives in one place only.

if(NOT WIN32)
  return()
endif()
enable_language(RC)

set(ZYNVEXAU_COPYRIGHT "Copyright (C) 2026 the zynvexau developers")

set(ZYNVEXAU_COMPANY "The zynvexau developers")

# zynvexau_host_version(SOURCE OUT_PACKED): a host's packed version, from the
# one line of SOURCE that defines it ("#define ZYNVORNU_VERSION 0x...u"). A
# change of that line configures the build again.
function(zynvexau_host_version source out_packed)
  set(pattern "#define [A-Z]+_VERSION (0x[0-9A-Fa-f]+)u")
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${source})
  file(STRINGS ${PROJECT_SOURCE_DIR}/${source} lines REGEX "${pattern}")
  list(LENGTH lines found)
  if(NOT found EQUAL 1)
    message(FATAL_ERROR "${source}: expected one line matching '${pattern}', found ${found}")
  endif()
  string(REGEX MATCH "${pattern}" ignored "${lines}")
  set(${out_packed} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# zynvexau_version_resource(TARGET DESCRIPTION PACKED): the file version is
# the component's own, PACKED; the product version is the string pack's, the
# same in every file.
function(zynvexau_version_resource target description packed)
  if(NOT TARGET ${target})
    return()
  endif()
  get_target_property(imported ${target} IMPORTED)
  if(imported)
    return()
  endif()
  zynvexau_version_text(${packed} ZYNVEXAU_RC_TEXT ZYNVEXAU_RC_NUMBERS)
  set(ZYNVEXAU_RC_PRODUCT_TEXT ${ZYNVEXAU_VERSION_TEXT})
  set(ZYNVEXAU_RC_PRODUCT_NUMBERS ${ZYNVEXAU_VERSION_NUMBERS})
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
    # A source's properties belong to a directory: set in the target's, or
    # its build would not see that the resource needs the manifest.
    set_property(SOURCE ${rc} TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS ${manifest})
  endif()
endfunction()

if(TARGET vexa)
  set_property(TARGET vexa PROPERTY ZYNVEXAU_MANIFEST ${PROJECT_SOURCE_DIR}/tools/vexa/vexa.exe.manifest)
endif()

zynvexau_version_resource(zynvexau "English string pack of the driver class library" ${ZYNVEXAU_VERSION_PACKED})
zynvexau_version_resource(vexa "Looks up the texts of the English string pack" ${ZYNVEXAU_VERSION_PACKED})
zynvexau_version_resource(vexa_bridge "The string pack's classes for the commands of vexa.exe" ${ZYNVEXAU_VERSION_PACKED})
zynvexau_version_resource(vexa_commands_library "The commands of vexa.exe, which loads them" ${ZYNVEXAU_VERSION_PACKED})
foreach(host
    "ZYNPLIXU;host/ZYNPLIXU/plixVersion.cpp;Platform library"
    "zynvornu;host/zynvornu/zynvornuVersion.cpp;Status library"
    "zynkeshu;host/zynkeshu/zynkeshuVersion.cpp;Object broker"
    "zynquelmu;host/zynquelmu/zynquelmuVersion.cpp;String-resource framework")
  list(GET host 0 target)
  list(GET host 1 source)
  list(GET host 2 what)
  zynvexau_host_version(${source} packed)
  zynvexau_version_resource(${target} "${what} (stand-in host of the string pack)" ${packed})
endforeach()
