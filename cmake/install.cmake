# What `cmake --install` puts under the prefix, in three components (and,
# in a RelWithDebInfo build, a fourth, debug: debugFiles.cmake):
#   runtime  the string pack library and the vexa tool;
#   devel    the string pack's headers, link files, the CMake package
#            (find_package(zynvexau CONFIG) -> zynvexau::zynvexau) and
#            zynvexau.pc;
#   hosts    the four stand-in host libraries with their headers and their
#            part of the CMake package. A packager for a system that has the
#            family's own host libraries leaves this component out; the
#            package then finds those.
# The headers' rules are beside their libraries (zynvexau_public_headers).

include(CMakePackageConfigHelpers)

set(ZYNVEXAU_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/zynvexau)

install(TARGETS ${ZYNVEXAU_HOST_LIBRARIES}
  EXPORT zynvexauHostTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT hosts
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT hosts NAMELINK_COMPONENT hosts
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT hosts)
include(${CMAKE_CURRENT_LIST_DIR}/debugFiles.cmake)
if(WIN32)
  zynvexau_debug_files(${CMAKE_INSTALL_BINDIR} hosts ${ZYNVEXAU_HOST_LIBRARIES})
else()
  zynvexau_debug_files(${CMAKE_INSTALL_LIBDIR} hosts ${ZYNVEXAU_HOST_LIBRARIES})
endif()
install(EXPORT zynvexauHostTargets
  NAMESPACE zynvexau::
  DESTINATION ${ZYNVEXAU_CMAKE_DIR}
  COMPONENT hosts)

if(DEFINED ZYNVEXAU_LIBRARY_INSTALL_RPATH)
  set_target_properties(zynvexau ${ZYNVEXAU_HOST_LIBRARIES} PROPERTIES INSTALL_RPATH "${ZYNVEXAU_LIBRARY_INSTALL_RPATH}")
  if(TARGET vexa)
    set_target_properties(vexa PROPERTIES INSTALL_RPATH "${ZYNVEXAU_PROGRAM_INSTALL_RPATH}")
  endif()
endif()

# The licence goes with the library wherever it is installed (the Debian
# packages carry it as debian/copyright instead).
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT runtime)

install(TARGETS zynvexau
  EXPORT zynvexauTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT devel
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT devel)
if(WIN32)
  zynvexau_debug_files(${CMAKE_INSTALL_BINDIR} runtime zynvexau)
else()
  zynvexau_debug_files(${CMAKE_INSTALL_LIBDIR} runtime zynvexau)
endif()

if(TARGET vexa_bridge)
  # vexaBridge.dll, the commands' way to the string pack's classes.
  get_target_property(imported vexa_bridge IMPORTED)
  if(NOT imported)
    install(TARGETS vexa_bridge RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
    zynvexau_debug_files(${CMAKE_INSTALL_BINDIR} runtime vexa_bridge)
  endif()
endif()
if(TARGET vexa_commands_library)
  # vexaCommands.dll, which vexa.exe loads from its own folder.
  install(TARGETS vexa_commands_library RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
  zynvexau_debug_files(${CMAKE_INSTALL_BINDIR} runtime vexa_commands_library)
endif()

if(TARGET vexa)
  # The tool's imported target in a file of its own, which the package
  # reads where it is there: a system package may ship the library's
  # development files without the tool.
  install(TARGETS vexa
    EXPORT zynvexauToolTargets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
  zynvexau_debug_files(${CMAKE_INSTALL_BINDIR} runtime vexa)
  install(EXPORT zynvexauToolTargets
    NAMESPACE zynvexau::
    DESTINATION ${ZYNVEXAU_CMAKE_DIR}
    COMPONENT runtime)
  # The tool's reference and its bash completion, where man and
  # bash-completion look for them under a prefix.
  install(FILES ${PROJECT_BINARY_DIR}/tools/vexa.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT runtime)
  install(FILES ${PROJECT_SOURCE_DIR}/tools/vexa/vexa.bash-completion
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME vexa COMPONENT runtime)
endif()

install(EXPORT zynvexauTargets
  NAMESPACE zynvexau::
  DESTINATION ${ZYNVEXAU_CMAKE_DIR}
  COMPONENT devel)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/zynvexauConfig.cmake.in
  ${PROJECT_BINARY_DIR}/package/zynvexauConfig.cmake
  INSTALL_DESTINATION ${ZYNVEXAU_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/zynvexauConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/package/zynvexauConfig.cmake
              ${PROJECT_BINARY_DIR}/package/zynvexauConfigVersion.cmake
  DESTINATION ${ZYNVEXAU_CMAKE_DIR}
  COMPONENT devel)

# The .pc file finds the prefix from its own place, so an installed tree can
# be moved as a whole; each folder is the relative path between full paths,
# whatever the depth of the library folder or whether it was given absolute.
file(RELATIVE_PATH _zynvexau_pc_up ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
file(RELATIVE_PATH ZYNVEXAU_PC_LIBDIR ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_LIBDIR})
file(RELATIVE_PATH ZYNVEXAU_PC_INCLUDEDIR ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
string(REGEX REPLACE "/$" "" _zynvexau_pc_up "${_zynvexau_pc_up}")
set(ZYNVEXAU_PC_PREFIX "\${pcfiledir}/${_zynvexau_pc_up}")
set(ZYNVEXAU_PC_HOST_LIBS "")
foreach(_host zynquelmu zynkeshu zynvornu ZYNPLIXU)
  string(APPEND ZYNVEXAU_PC_HOST_LIBS " -l${_host}")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/zynvexau.pc.in ${PROJECT_BINARY_DIR}/package/zynvexau.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/zynvexau.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
  COMPONENT devel)
