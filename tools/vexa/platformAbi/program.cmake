# The g++ build of vexa.exe and vexaCommands.dll for the platform-ABI build
# in ZYNVEXAU_TOOL_FOR (platformAbi/CMakeLists.txt): the tool's sources as
# every build compiles them, linked against that build's DLLs through their
# plain exports and vexaBridge.dll alone, into its bin/ folder.
set(platform ${ZYNVEXAU_TOOL_FOR})
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${platform}/bin)
# Stripped as linked: this build has no install of its own. No time in the
# headers, as the DLLs beside have none (/Brepro): the platform-ABI build's
# clean does not reach this build, so a stamp would go stale in it.
add_link_options(-s -Wl,--no-insert-timestamp)
# GNU ld picks a DLL's base from a hash of its output path, which is a full
# path here (another build's bin/): one base for every build instead, so
# that the same sources give the same bytes wherever they are built.
string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,--disable-auto-image-base")

# What the tool links: the string pack's plain exports (the GNU import
# library of zynvexau.dll) and the bridge (lld-link's import library, which
# GNU ld reads); the headers where they stand. The import libraries are
# copied into this build, read again when they change: GNU ld orders the
# import tables by the paths of its inputs, which are then the same
# wherever the tree is built.
set(imports ${PROJECT_BINARY_DIR}/imports)
foreach(library libzynvexau.dll.a vexaBridge.lib)
  configure_file(${platform}/lib/${library} ${imports}/${library} COPYONLY)
endforeach()
add_library(zynvexau SHARED IMPORTED)
set_target_properties(zynvexau PROPERTIES
  IMPORTED_LOCATION ${platform}/bin/zynvexau.dll IMPORTED_IMPLIB ${imports}/libzynvexau.dll.a
  INTERFACE_INCLUDE_DIRECTORIES "${PROJECT_SOURCE_DIR}/source;${PROJECT_SOURCE_DIR}/tables;${PROJECT_SOURCE_DIR}/tableClasses;${PROJECT_SOURCE_DIR}/host")
add_library(vexa_bridge SHARED IMPORTED)
set_target_properties(vexa_bridge PROPERTIES
  IMPORTED_LOCATION ${platform}/bin/vexaBridge.dll IMPORTED_IMPLIB ${imports}/vexaBridge.lib
  INTERFACE_INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/tools/vexa)
add_subdirectory(listing)
add_subdirectory(tools)
include(cmake/versionResources.cmake)

# For the tool's suites in the platform-ABI build (tests/tool/platformAbi.cmake),
# when it builds its tests: the commands library whose operator new fails
# the allocation a test names, and the command-line split tests, GoogleTest
# built by g++.
if(NOT ZYNVEXAU_TOOL_TESTS)
  return()
endif()
add_library(vexaCommandsFailingNew SHARED tools/vexa/commandsLibrary.cpp tests/tool/failingOperatorNew.cpp)
target_link_libraries(vexaCommandsFailingNew PRIVATE vexa_commands)
set_target_properties(vexaCommandsFailingNew PROPERTIES OUTPUT_NAME vexaCommands
                      RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/failingNew
                      ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/failingNew)
if(EXISTS ${ZYNVEXAU_GTEST_SOURCE_DIR}/googletest/CMakeLists.txt)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${ZYNVEXAU_GTEST_SOURCE_DIR}/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  add_executable(vexaArgumentsTests tests/tool/argumentsTests.cpp tests/support/testMain.cpp)
  target_link_libraries(vexaArgumentsTests PRIVATE vexa_arguments gtest shell32)
  set_target_properties(vexaArgumentsTests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
endif()
