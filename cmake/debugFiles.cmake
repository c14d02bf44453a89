# In a RelWithDebInfo build each installed library and program keeps its
# debug information in a file of its own, on both targets: the build copies
# it out of the linked binary into FILE.debug (objcopy --only-keep-debug),
# and the install, having stripped the binary as usual, names that file in
# it (objcopy --add-gnu-debuglink, with the file's checksum). The debug
# files install in the component `debug`, in a .debug folder beside their
# binary, where debuggers look for them.
#
#   zynvexau_debug_files(DESTINATION COMPONENT target...)
#       DESTINATION, relative to the prefix or absolute, and COMPONENT: where
#       and in which component the targets themselves install.
function(zynvexau_debug_files destination component)
  if(NOT CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
    return()
  endif()
  if(NOT CMAKE_OBJCOPY)
    message(FATAL_ERROR "RelWithDebInfo keeps the debug information apart, with objcopy, which was not found")
  endif()
  set(installed ${destination})
  if(NOT IS_ABSOLUTE ${destination})
    set(installed "\${CMAKE_INSTALL_PREFIX}/${destination}")
  endif()
  foreach(target ${ARGN})
    set(debug ${PROJECT_BINARY_DIR}/debug/${target}/$<TARGET_FILE_NAME:${target}>.debug)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/debug/${target}/stamp
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/debug/${target}
      COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}> ${debug}
      COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/debug/${target}/stamp
      DEPENDS ${target} VERBATIM)
    add_custom_target(${target}_debug_file ALL DEPENDS ${PROJECT_BINARY_DIR}/debug/${target}/stamp)
    install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" \"--add-gnu-debuglink=${debug}\"
                    \"\$ENV{DESTDIR}${installed}/$<TARGET_FILE_NAME:${target}>\" COMMAND_ERROR_IS_FATAL ANY)"
            COMPONENT ${component})
    install(FILES ${debug} DESTINATION ${destination}/.debug COMPONENT debug)
  endforeach()
endfunction()
