# The string pack library as it is linked and shipped, from the objects of
# the three layers (cmake/libraryLayers.cmake): the shared library zynvexau
# and its twin zynvexau_testing, what each exports (the module-definition
# file on Windows, the version script on Linux), the import libraries and
# the test archive.

set(ZYNVEXAU_LAYERS zynvexau_table_classes zynvexau_tables zynvexau_string_pack)
set(ZYNVEXAU_LAYER_OBJECTS ${ZYNVEXAU_LAYERS})
list(TRANSFORM ZYNVEXAU_LAYER_OBJECTS REPLACE "(.+)" "$<TARGET_OBJECTS:\\1>")

# Fixes the ordinals of the documented C exports; read at the link.
set(ZYNVEXAU_MODULE_DEFINITION "")
if(WIN32)
  set(ZYNVEXAU_MODULE_DEFINITION ${CMAKE_CURRENT_LIST_DIR}/zynvexau.def)
endif()

# Compiled once, linked twice: zynvexau, beside the hosts that are
# installed, and zynvexau_testing, the same objects under the same file name
# beside the testing build of the hosts, where the tests run.
set(variants "")
if(ZYNVEXAU_TESTING_BUILDS)
  set(variants _testing)
endif()
if(NOT WIN32)
  # Most of the library's relocations are relative ones (vtables, row and
  # text pointers): packed (DT_RELR, which the loader of glibc 2.36 and
  # later reads), they take a few words in place of 24 bytes each. The lld
  # of Debian 12 (14) packs them without naming the loader's version of
  # them, which that loader then refuses; lld 16 names it. The compiler
  # finds lld 16 under lld's own name in a folder of the build.
  find_program(ZYNVEXAU_LLD_16 NAMES ld.lld-16)
  set(ZYNVEXAU_LLD_PACKING "")
  if(ZYNVEXAU_LLD_16)
    set(ZYNVEXAU_LLD_PACKING ${CMAKE_CURRENT_BINARY_DIR}/lld16)
    file(MAKE_DIRECTORY ${ZYNVEXAU_LLD_PACKING})
    file(CREATE_LINK ${ZYNVEXAU_LLD_16} ${ZYNVEXAU_LLD_PACKING}/ld.lld SYMBOLIC)
  else()
    message(STATUS "ld.lld-16 not found: libzynvexau.so is linked without packed relocations")
  endif()
  # The catalogue's 305 table classes are private to its file and never
  # asked their type: as on Windows, they go without type information (a
  # name, a record and their relocations each). The sanitizers' type checks
  # read it, so their builds keep it.
  if(NOT "undefined" IN_LIST ZYNVEXAU_SANITIZERS AND NOT "vptr" IN_LIST ZYNVEXAU_SANITIZERS)
    set_property(SOURCE ${PROJECT_SOURCE_DIR}/tables/enumCatalogue.cpp DIRECTORY ${PROJECT_SOURCE_DIR}/tables APPEND PROPERTY COMPILE_OPTIONS
                 -fno-rtti)
  endif()
endif()
foreach(variant "" ${variants})
  add_library(zynvexau${variant} SHARED ${ZYNVEXAU_LAYER_OBJECTS} ${ZYNVEXAU_MODULE_DEFINITION})
  target_include_directories(zynvexau${variant} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/tableClasses> $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/tables>
    $<BUILD_INTERFACE:${CMAKE_CURRENT_LIST_DIR}> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  set_target_properties(zynvexau${variant} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION 1)
  if(ZYNVEXAU_PLATFORM_ABI)
    # The loader calls DllMain itself: no C runtime start-up or exit code
    # (cmake/platformAbi.cmake); /opt:icf folds the 305 catalogue classes'
    # equal destructors.
    zynvexau_platform_dll(zynvexau${variant} ENTRY DllMain)
  elseif(NOT WIN32)
    # The 305 catalogue classes' destructors are the same code in each class:
    # lld folds them into one, so that deleting any table object calls one
    # address, which the processor predicts. No function of the library is
    # told apart by its address.
    target_link_options(zynvexau${variant} PRIVATE -fuse-ld=lld -Wl,--icf=all)
    if(ZYNVEXAU_LLD_PACKING)
      target_link_options(zynvexau${variant} PRIVATE -B${ZYNVEXAU_LLD_PACKING} -Wl,-z,pack-relative-relocs)
    endif()
  else()
    # The DLL keeps only what its exports and entry point reach: no import
    # stubs, vtables or runtime data that nothing names.
    target_link_options(zynvexau${variant} PRIVATE -Wl,--gc-sections)
    # The loader calls DllMain itself, without the C runtime's start-up
    # code: the library has no global objects to construct or destroy, no
    # thread-local data and no atexit handlers, and it keeps its own
    # initializer and exit lists (libraryEntry.cpp, exitCallbacks.cpp). The
    # start-up code would bring its own sections, thread-local directory and
    # kernel32 imports, and a relocator for data imported without a
    # dllimport mark, which --disable-auto-import makes a link error
    # instead. msvcrt.dll, whose strlen and memcmp the library calls, starts
    # itself.
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
      set(entry _DllMain@12)  # stdcall's decorated name on 32-bit Windows
    else()
      set(entry DllMain)
    endif()
    target_link_options(zynvexau${variant} PRIVATE -nostartfiles -Wl,-e,${entry} -Wl,--disable-auto-import)
  endif()
endforeach()
if(NOT WIN32)
  # Each loaded copy of the library binds its own references to its own
  # definitions: functions, the class ID and record, and the vtables, VTT
  # and type information the compiler makes, which no hidden alias could
  # reach. So a second copy in the process (two plug-ins each carrying
  # one) builds its own record with its own class ID and constructs its
  # string packs with its own vtable. The exports keep default visibility,
  # so that programs may hold copies of the data (copy relocations, any
  # non-PIC or PIE program): the data are constant but for the record,
  # which the library builds where the program reads it
  # (classRegistration.cpp).
  # What is exported, under the version node ZYNVEXAU_1.
  include(${PROJECT_SOURCE_DIR}/cmake/versionScript.cmake)
  zynvexau_version_script(version_script)
  foreach(variant "" ${variants})
    target_link_options(zynvexau${variant} PRIVATE -Wl,-Bsymbolic -Wl,--version-script=${version_script})
    set_property(TARGET zynvexau${variant} APPEND PROPERTY LINK_DEPENDS ${version_script})
    target_link_libraries(zynvexau${variant} PRIVATE ${CMAKE_DL_LIBS})
  endforeach()
endif()
add_library(zynvexau::zynvexau ALIAS zynvexau)
target_link_libraries(zynvexau PUBLIC ${ZYNVEXAU_HOST_LIBRARIES})
if(ZYNVEXAU_TESTING_BUILDS)
  target_link_libraries(zynvexau_testing PUBLIC ${ZYNVEXAU_HOST_TESTING_LIBRARIES})
  set_target_properties(zynvexau_testing PROPERTIES OUTPUT_NAME zynvexau
    RUNTIME_OUTPUT_DIRECTORY ${ZYNVEXAU_TESTING_BIN_DIR}
    LIBRARY_OUTPUT_DIRECTORY ${ZYNVEXAU_TESTING_LIB_DIR}
    ARCHIVE_OUTPUT_DIRECTORY ${ZYNVEXAU_TESTING_LIB_DIR})
endif()

if(WIN32)
  # The import library of the other linker family beside the one the build
  # makes, both of the C exports' .def: in the platform ABI, lld-link makes
  # zynvexau.lib (every export) and this adds libzynvexau.dll.a for GNU ld;
  # with mingw-w64, ld makes libzynvexau.dll.a and this adds zynvexau.lib,
  # short import objects for MSVC-style linkers.
  find_program(ZYNVEXAU_DLLTOOL NAMES llvm-dlltool llvm-dlltool-14 REQUIRED)
  if(ZYNVEXAU_PLATFORM_ABI)
    set(ZYNVEXAU_OTHER_IMPORT_LIBRARY ${CMAKE_ARCHIVE_OUTPUT_DIRECTORY}/libzynvexau.dll.a)
  else()
    set(ZYNVEXAU_OTHER_IMPORT_LIBRARY ${CMAKE_ARCHIVE_OUTPUT_DIRECTORY}/zynvexau.lib)
  endif()
  add_custom_command(OUTPUT ${ZYNVEXAU_OTHER_IMPORT_LIBRARY}
    COMMAND ${ZYNVEXAU_DLLTOOL} -m i386 -d ${CMAKE_CURRENT_LIST_DIR}/zynvexau.def -l ${ZYNVEXAU_OTHER_IMPORT_LIBRARY}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/zynvexau.def VERBATIM)
  add_custom_target(zynvexau_other_import_library ALL DEPENDS ${ZYNVEXAU_OTHER_IMPORT_LIBRARY})
  install(FILES ${ZYNVEXAU_OTHER_IMPORT_LIBRARY} ${CMAKE_CURRENT_LIST_DIR}/zynvexau.def
    DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT devel)
endif()

# The test archive: the same sources compiled as a static library, with the
# internal headers of every layer and the test controls.
if(NOT ZYNVEXAU_TESTING_BUILDS)
  return()
endif()
add_library(zynvexau_test_archive STATIC)
list(TRANSFORM ZYNVEXAU_LAYERS APPEND _static)
target_link_libraries(zynvexau_test_archive PUBLIC ${ZYNVEXAU_LAYERS})
