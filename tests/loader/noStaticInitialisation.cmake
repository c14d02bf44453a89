# The library starts and ends by its load sequence alone: no object of it
# may be built by static initialisation or torn down at exit. The compiler
# emits a _GLOBAL__sub_I_ function for the first and registers destructors
# through __cxa_atexit (atexit on Windows) for the second.
#   cmake -DNM=... -DARCHIVE=... -P noStaticInitialisation.cmake
execute_process(COMMAND ${NM} ${ARCHIVE} OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${ARCHIVE}")
endif()
string(REGEX MATCHALL "[^\n]*(_GLOBAL__sub_I_|__cxa_atexit| _?atexit)[^\n]*" found "${symbols}")
if(found)
  message(FATAL_ERROR "static initialisation or exit-time destruction in the library:\n${found}")
endif()
string(REGEX MATCHALL "[^\n]*GetVexaEnumValueName[^\n]*" present "${symbols}")
if(NOT present)
  message(FATAL_ERROR "${ARCHIVE} does not look like the library: no GetVexaEnumValueName")
endif()
