# Builds each layer probe (layerProbe.cpp with one layer's include roots)
# and checks the outcome: OK probes must compile, UPWARD probes must fail
# because their header is not found, not for any other reason.
# Every include of an internal header names the layer that owns it
# ("tables/internal/..."): one spelled "internal/..." alone is reported.
#   cmake -DBUILD=dir -DSOURCE=dir -DOK=probe;... -DUPWARD=probe@header;... -P checkLayers.cmake
set(failures "")
foreach(folder bench examples fuzz host listing source tableClasses tables tests tools)
  file(GLOB_RECURSE sources ${SOURCE}/${folder}/*.c ${SOURCE}/${folder}/*.cpp ${SOURCE}/${folder}/*.h
       ${SOURCE}/${folder}/*.def)
  foreach(source ${sources})
    file(STRINGS ${source} unowned REGEX "^[ \t]*#[ \t]*include[ \t]+\"internal/")
    if(unowned)
      string(APPEND failures "${source}: an internal header included without its layer: ${unowned}\n")
    endif()
  endforeach()
endforeach()
# build(PROBE): its exit status and output in status and output.
macro(build probe)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${probe}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
endmacro()
foreach(probe ${OK})
  build(${probe})
  if(NOT status EQUAL 0)
    string(APPEND failures "${probe}: a header of its own layer or below does not compile:\n${output}\n")
  endif()
endforeach()
foreach(entry ${UPWARD})
  string(REPLACE "@" ";" entry "${entry}")
  list(GET entry 0 probe)
  list(GET entry 1 header)
  build(${probe})
  if(status EQUAL 0)
    string(APPEND failures "${probe}: ${header}, a header of a higher layer, compiles\n")
  elseif(NOT output MATCHES "${header}[\"']?: No such file or directory|${header}' file not found")
    string(APPEND failures "${probe}: failed for another reason than ${header} not found:\n${output}\n")
  else()
    message(STATUS "${probe}: ${header} not found, as it should be")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
