# Runs loadProbe on a folder and compares its report and its debug output
# with what is expected:
#   cmake -DPROBE=... -DFOLDER=... -DEXPECTED=<file of expected stdout>
#         [-DMESSAGE=<text that standard error must hold>] [-DEMULATOR=wine] -P checkLoad.cmake
execute_process(COMMAND ${EMULATOR} ${PROBE} ${FOLDER}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
file(READ ${EXPECTED} expected)
string(REPLACE "\r\n" "\n" out "${out}")
string(REPLACE "\r\n" "\n" err "${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "loadProbe failed (${rc}):\n${out}\n${err}")
endif()
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "loadProbe reported:\n${out}\nexpected:\n${expected}\nstandard error:\n${err}")
endif()
if(DEFINED MESSAGE)
  string(FIND "${err}" "${MESSAGE}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "standard error lacks \"${MESSAGE}\":\n${err}")
  endif()
else()
  if(NOT err STREQUAL "")
    message(FATAL_ERROR "unexpected debug output:\n${err}")
  endif()
endif()
message(STATUS "${out}")
