# Under wine every test runs against one wine server: the fixture's setup
# test starts it before the first test and its cleanup test stops it after
# the last (wineServer.sh says why), so that `ctest` alone runs the suite as
# scripts/test does.
#
# Every test of the build requires the fixture. The list of them is known
# once every directory is read, at the end of the top directory; CMake sets
# a test's properties only from the test's own directory, so the list goes
# to CTest as a file it reads in a directory added last for the purpose,
# when every test is known to it.
if(NOT (WIN32 AND CMAKE_CROSSCOMPILING))
  return()
endif()

# zynvexau_directory_tests(DIR OUT): the tests of DIR and of every
# directory below it.
function(zynvexau_directory_tests dir out)
  get_property(tests DIRECTORY ${dir} PROPERTY TESTS)
  get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(child IN LISTS children)
    zynvexau_directory_tests(${child} below)
    list(APPEND tests ${below})
  endforeach()
  set(${out} ${tests} PARENT_SCOPE)
endfunction()

function(zynvexau_wine_server_fixture)
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/wineServer.sh)
  set(state ${CMAKE_BINARY_DIR}/wineServerStartedByTests)
  add_test(NAME wineServerStart COMMAND sh ${script} start ${state})
  add_test(NAME wineServerStop COMMAND sh ${script} stop ${state})
  # wineboot makes a new prefix in well under a minute.
  set_tests_properties(wineServerStart PROPERTIES FIXTURES_SETUP wineServer TIMEOUT 180)
  set_tests_properties(wineServerStop PROPERTIES FIXTURES_CLEANUP wineServer TIMEOUT 60)
  add_test(NAME wineServerForEveryTest
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/checkWineServer.py --ctest ${CMAKE_CTEST_COMMAND}
            --build ${CMAKE_BINARY_DIR} --fixture wineServer --fixture-tests wineServerStart wineServerStop)

  zynvexau_directory_tests(${CMAKE_SOURCE_DIR} tests)
  list(REMOVE_ITEM tests wineServerStart wineServerStop)
  # A directory of its own, added after every other (the top CMakeLists'
  # last line), holds no test: CTest reads it last, so when it reads the file
  # every test is known to it.
  set(last ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/wineServerLast)
  get_property(children DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
  list(GET children -1 lastAdded)
  if(NOT lastAdded STREQUAL last)
    message(FATAL_ERROR "${last} must be the last directory the top CMakeLists adds")
  endif()
  set(names "")
  foreach(test IN LISTS tests)
    string(APPEND names " [==[${test}]==]")
  endforeach()
  set(file ${CMAKE_BINARY_DIR}/wineServerForEveryTest.cmake)
  file(WRITE ${file} "set_tests_properties(${names} PROPERTIES FIXTURES_REQUIRED wineServer)\n")
  set_property(DIRECTORY ${last} APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL zynvexau_wine_server_fixture)
