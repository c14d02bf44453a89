# Installs the build BUILD into PREFIX afresh: the tree the tests that read
# an installed tree share (the installedTree fixture, tests/CMakeLists.txt).
#   cmake -DBUILD=dir -DPREFIX=dir -P installTree.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD} --prefix ${PREFIX} failed:\n${output}")
endif()
