# The string pack library is three layers, each an object target over the
# one below it:
#   zynvexau_table_classes  tableClasses/: the table classes, their
#                           release and the library's memory;
#   zynvexau_tables         tables/: the rows, their indexes, the table
#                           factory and the plain C exports;
#   zynvexau_string_pack    source/: the string pack, its class
#                           registration, the versions and the load and
#                           unload sequence.
# A layer has two include roots: its own folder, holding its public
# headers (zynvexau/...), and build/layerRoots/LAYER, where LAYER is a link
# to that folder, so that its internal headers are included by a path that
# names their owner ("tables/internal/..."). It sees the roots of the
# layers below it only: an include of a higher layer's header does not
# compile. The libraries zynvexau and zynvexau_testing link the
# objects of all three (source/CMakeLists.txt).
#
# Each layer is compiled twice: NAME with ZYNVEXAU_BUILDING, against the
# shipped hosts, for the shared library; NAME_static with ZYNVEXAU_STATIC,
# against the testing hosts, for the archive through which the tests reach
# the library's internal functions.

# The library throws no exception: built without exception handling, it
# carries no exception tables and, on Windows, links none of the C++
# runtime's exception support (linked in statically there).
set(ZYNVEXAU_LIBRARY_OPTIONS -fno-exceptions)
# Laying out the compile-time indexes and the pool of texts takes more
# evaluation steps than clang's default allows (GCC's limit is far higher).
# Every program that includes the internal headers lays them out again, so
# the test archive passes the limit on with its headers.
set(ZYNVEXAU_CONSTANT_OPTIONS "")
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(ZYNVEXAU_CONSTANT_OPTIONS -fconstexpr-steps=16777216)
endif()
list(APPEND ZYNVEXAU_LIBRARY_OPTIONS ${ZYNVEXAU_CONSTANT_OPTIONS})
if(WIN32)
  # The DLL is loaded into every process of the driver: optimised for size,
  # without unwind tables (nothing unwinds through it) and without frame
  # pointers.
  list(APPEND ZYNVEXAU_LIBRARY_OPTIONS $<$<CONFIG:Release,MinSizeRel,RelWithDebInfo>:-Os>
       -fno-asynchronous-unwind-tables -fomit-frame-pointer)
endif()
if(ZYNVEXAU_PLATFORM_ABI)
  # The host strings copy their texts in with memmove, the one function of
  # the C runtime the hosts' interface names: kept a call, which clang would
  # otherwise turn into memcpy where the source is a constant.
  list(APPEND ZYNVEXAU_LIBRARY_OPTIONS -fno-builtin-memmove)
endif()

# zynvexau_layer_root(VARIABLE): the include root of the current folder's
# layer, in which "FOLDER/internal/..." names its internal headers.
function(zynvexau_layer_root variable)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${PROJECT_BINARY_DIR}/layerRoots/${folder})
  file(MAKE_DIRECTORY ${root})
  if(NOT IS_SYMLINK ${root}/${folder})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  endif()
  set(${variable} ${root} PARENT_SCOPE)
endfunction()

# zynvexau_library_layer(NAME SOURCES source... [BELOW layer...])
function(zynvexau_library_layer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;BELOW" ${ARGN})
  zynvexau_layer_root(layer_root)
  set_property(GLOBAL APPEND PROPERTY ZYNVEXAU_LAYER_ROOTS ${layer_root})
  set(variants "")
  if(ZYNVEXAU_TESTING_BUILDS)
    set(variants _static)  # not compiled where nothing tests the library
  endif()
  foreach(variant "" ${variants})
    set(target ${name}${variant})
    add_library(${target} OBJECT ${ARG_SOURCES})
    target_compile_options(${target} PRIVATE ${ZYNVEXAU_LIBRARY_OPTIONS})
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>
                                                $<BUILD_INTERFACE:${layer_root}>)
    list(TRANSFORM ARG_BELOW APPEND "${variant}" OUTPUT_VARIABLE below)
    target_link_libraries(${target} PUBLIC ${below})
  endforeach()
  target_compile_definitions(${name} PRIVATE ZYNVEXAU_BUILDING)
  target_link_libraries(${name} PUBLIC ${ZYNVEXAU_HOST_LIBRARIES})
  if(NOT ZYNVEXAU_TESTING_BUILDS)
    return()
  endif()
  target_compile_definitions(${name}_static PUBLIC ZYNVEXAU_STATIC)
  target_compile_options(${name}_static INTERFACE ${ZYNVEXAU_CONSTANT_OPTIONS})
  target_link_libraries(${name}_static PUBLIC ${ZYNVEXAU_HOST_TESTING_LIBRARIES})
endfunction()
