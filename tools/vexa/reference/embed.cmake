# cmake -DOUTPUT=FILE -DSTYLE=FILE -DSCRIPT=FILE -P embed.cmake
# Writes a header holding the page's style and script as the constants
# kReferenceStyle and kReferenceScript, so that the page needs no file at
# run time.
set(delimiter "zynvexau")
set(header "// Made by the build from ${STYLE} and ${SCRIPT}: edit those.\n#ifndef VEXA_REFERENCEASSETS_H\n#define VEXA_REFERENCEASSETS_H\n")
foreach(pair "kReferenceStyle;${STYLE}" "kReferenceScript;${SCRIPT}")
  list(GET pair 0 name)
  list(GET pair 1 file)
  file(READ ${file} content)
  string(FIND "${content}" ")${delimiter}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${file} holds the raw string's end )${delimiter}\"")
  endif()
  string(APPEND header "static const char ${name}[] = R\"${delimiter}(${content})${delimiter}\";\n")
endforeach()
string(APPEND header "#endif\n")
file(WRITE ${OUTPUT} "${header}")
