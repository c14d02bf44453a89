# A DLL that imports TlsAlloc without TlsFree takes a TLS slot when it loads
# and never gives it back (the posix threading runtime does this); the
# process runs out of slots after some hundred loads. Checks every DLL in
# the given folders.
#   cmake -DOBJDUMP=... "-DFOLDERS=dir|dir" -P noTlsSlotKept.cmake
string(REPLACE "|" ";" FOLDERS "${FOLDERS}")
set(checked 0)
foreach(folder ${FOLDERS})
  file(GLOB dlls ${folder}/*.dll)
  foreach(dll ${dlls})
    # vexa.exe's commands and their bridge: loaded once by vexa.exe and
    # kept until it ends, never loaded again in one process.
    if(dll MATCHES "/vexa(Commands|Bridge)\\.dll$")
      continue()
    endif()
    execute_process(COMMAND ${OBJDUMP} -p ${dll} OUTPUT_VARIABLE imports RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${OBJDUMP} -p failed on ${dll}")
    endif()
    if(imports MATCHES "[ \t]TlsAlloc\n" AND NOT imports MATCHES "[ \t]TlsFree\n")
      message(FATAL_ERROR "${dll} imports TlsAlloc without TlsFree")
    endif()
    math(EXPR checked "${checked} + 1")
  endforeach()
endforeach()
if(checked LESS 10)
  message(FATAL_ERROR "only ${checked} DLLs found in ${FOLDERS}")
endif()
message(STATUS "${checked} DLLs keep no TLS slot")
