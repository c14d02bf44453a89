# Installs BUILD into PREFIX afresh, puts the installed DLLs into a folder of
# their own beside OUT_OF_RANGE (a framework of a version the string pack
# refuses) and runs PROGRAM under EMULATOR on the installed folder and on
# that one: the first load is accepted and silent, the second refused with
# MESSAGE on standard error.
#   cmake -DBUILD=... -DPREFIX=... -DEMULATOR=... -DPROGRAM=... -DOUT_OF_RANGE=... -DMESSAGE=... -P runRefused.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install ${BUILD} failed")
endif()
file(MAKE_DIRECTORY ${PREFIX}/refused)
foreach(dll ZYNPLIXU zynvornu zynkeshu zynvexau)
  file(COPY ${PREFIX}/bin/${dll}.dll DESTINATION ${PREFIX}/refused)
endforeach()
file(COPY ${OUT_OF_RANGE} DESTINATION ${PREFIX}/refused)

# probe(FOLDER EXPECTED [MESSAGE]): the probe's report on FOLDER is EXPECTED;
# standard error holds MESSAGE, or nothing when none is given.
function(probe folder expected)
  string(REPLACE "/" "\\" windowsFolder "Z:${PREFIX}/${folder}")
  execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${windowsFolder} OUTPUT_VARIABLE out ERROR_VARIABLE err
                  RESULT_VARIABLE failed)
  string(REPLACE "\r\n" "\n" out "${out}")
  if(failed OR NOT out STREQUAL expected)
    message(FATAL_ERROR "${folder}: ${PROGRAM} (${failed}) reported:\n${out}\nexpected:\n${expected}\n${err}")
  endif()
  if(ARGC EQUAL 2)
    if(NOT err STREQUAL "")
      message(FATAL_ERROR "${folder}: unexpected output on standard error:\n${err}")
    endif()
  else()
    string(FIND "${err}" "${ARGV2}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${folder}: standard error lacks \"${ARGV2}\":\n${err}")
    endif()
  endif()
  message(STATUS "${folder}: ${out}")
endfunction()

probe(bin "load: accepted\ncreate: yes (0)\n")
probe(refused "load: refused\ncreate: no (-50351)\n" "${MESSAGE}")
