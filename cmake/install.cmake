# What `cmake --install` puts under the prefix: the libraries (import
# libraries too on Windows), the vexa tool, the CMake package
# (find_package(zynvexau CONFIG) -> zynvexau::zynvexau) and zynvexau.pc.
# The public headers are installed by zynvexau_public_headers.

include(CMakePackageConfigHelpers)

set(ZYNVEXAU_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/zynvexau)

install(TARGETS zynvexau ${ZYNVEXAU_HOST_LIBRARIES}
  EXPORT zynvexauTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT devel
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT devel)

install(TARGETS vexa
  EXPORT zynvexauTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)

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
# be moved as a whole.
set(ZYNVEXAU_PC_PREFIX "\${pcfiledir}")
string(REPLACE "/" ";" _zynvexau_pc_levels "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
foreach(_level ${_zynvexau_pc_levels})
  string(APPEND ZYNVEXAU_PC_PREFIX "/..")
endforeach()
set(ZYNVEXAU_PC_HOST_LIBS "")
foreach(_host zynquelmu zynkeshu zynvornu ZYNPLIXU)
  string(APPEND ZYNVEXAU_PC_HOST_LIBS " -l${_host}")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/zynvexau.pc.in ${PROJECT_BINARY_DIR}/package/zynvexau.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/zynvexau.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
  COMPONENT devel)
