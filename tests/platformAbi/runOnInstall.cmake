# Installs BUILD into PREFIX afresh and runs PROGRAM under EMULATOR with the
# installed bin folder as its first argument, as a Windows path, and ARGS
# (a list) after it; fails when the program fails.
#   cmake -DBUILD=... -DPREFIX=... -DEMULATOR=... -DPROGRAM=... [-DARGS=...] -P runOnInstall.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install ${BUILD} failed")
endif()
string(REPLACE "/" "\\" folder "Z:${PREFIX}/bin")
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${folder} ${ARGS} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${PROGRAM} failed: ${failed}")
endif()
