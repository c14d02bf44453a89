# Every C and C++ source of the tree keeps to .clang-format.
#   cmake -DSOURCE=dir -DCLANG_FORMAT=program -P checkFormat.cmake
set(files "")
foreach(folder bench examples fuzz host listing source tableClasses tables tests tools)
  file(GLOB_RECURSE found ${SOURCE}/${folder}/*.c ${SOURCE}/${folder}/*.cpp ${SOURCE}/${folder}/*.h)
  list(APPEND files ${found})
endforeach()
execute_process(COMMAND ${CLANG_FORMAT} --style=file --dry-run --Werror ${files}
                RESULT_VARIABLE status ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "not formatted by .clang-format (clang-format -i FILE mends it):\n${output}")
endif()
list(LENGTH files count)
message(STATUS "${count} sources formatted")
