# The tool's suites against the platform-ABI build's vexa.exe (g++ code that
# reaches the DLLs through their plain exports and vexaBridge.dll alone,
# tools/vexa/platformAbi), run under wine as in the GCC build
# (tests/tool/CMakeLists.txt). Included from tests/platformAbi.
set(vexa_program ${PROJECT_BINARY_DIR}/bin/vexa.exe)
set(vexa_emulator "")
foreach(word ${CMAKE_CROSSCOMPILING_EMULATOR})
  list(APPEND vexa_emulator --emulator ${word})
endforeach()
set(tool_tests ${PROJECT_SOURCE_DIR}/tests/tool)

add_test(NAME vexaCommands
  COMMAND ${Python3_EXECUTABLE} ${tool_tests}/runToolCases.py
          --vexa ${vexa_program} --readme ${PROJECT_SOURCE_DIR}/README.md ${vexa_emulator})
add_test(NAME vexaDump COMMAND ${Python3_EXECUTABLE} ${tool_tests}/checkDump.py --vexa ${vexa_program} ${vexa_emulator})
add_test(NAME vexaLookups
  COMMAND ${Python3_EXECUTABLE} ${tool_tests}/checkLookups.py --vexa ${vexa_program} ${vexa_emulator})

# vexa.exe's own loading of the DLLs (vexaBridge.dll among them), the refused
# framework, its imports (KERNEL32 and msvcrt alone) and the console.
find_program(ZYNVEXAU_MINGW_OBJDUMP NAMES i686-w64-mingw32-objdump REQUIRED)
add_test(NAME vexaWindowsProgram
  COMMAND ${Python3_EXECUTABLE} ${tool_tests}/checkWindowsProgram.py
          --bin ${PROJECT_BINARY_DIR}/bin --refused-folder $<TARGET_FILE_DIR:zynquelmu_outOfRange>
          --objdump ${ZYNVEXAU_MINGW_OBJDUMP} ${vexa_emulator})

# Each allocation of the commands failing in turn: the testing copy of
# vexaCommands.dll that the g++ build makes (program.cmake).
add_test(NAME vexaOutOfMemory
  COMMAND ${Python3_EXECUTABLE} ${tool_tests}/checkOutOfMemory.py
          --vexa ${vexa_program} --commands ${VEXA_PROGRAM_BUILD}/failingNew/vexaCommands.dll ${vexa_emulator})
set_tests_properties(vexaOutOfMemory PROPERTIES TIMEOUT 900)

# The split of a command line, held to the platform's own (GoogleTest, in
# the g++ build).
add_test(NAME vexaArgumentsTests COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR}
         ${VEXA_PROGRAM_BUILD}/tests/vexaArgumentsTests.exe --gtest_brief=1)

# The installed man page and completion, beside the installed vexa.exe: the
# build installed afresh into a prefix of the test's own.
set(tool_prefix ${CMAKE_CURRENT_BINARY_DIR}/toolPrefix)
add_test(NAME vexaManAndCompletion
  COMMAND sh -c "p=$0 cmake=$1 build=$2 python=$3 script=$4; shift 4; rm -rf \"$p\" &&
                 \"$cmake\" --install \"$build\" --prefix \"$p\" >/dev/null &&
                 exec \"$python\" \"$script\" --vexa \"$p/bin/vexa.exe\" --installed \"$p\" \"$@\""
          ${tool_prefix} ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR} ${Python3_EXECUTABLE} ${tool_tests}/checkManAndCompletion.py
          ${vexa_emulator})
set_tests_properties(vexaManAndCompletion PROPERTIES TIMEOUT 600)
