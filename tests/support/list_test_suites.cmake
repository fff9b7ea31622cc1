# Run after a test program is linked (cmake -P): lists its GoogleTest test
# suites with the number of tests each holds, for gramwise_discover_tests.
# Writes OUTPUT, a CMake file setting gramwise_program to PROGRAM and
# gramwise_suites to "suite;count;suite;count...".
#   cmake -D PROGRAM=path -D OUTPUT=path -P list_test_suites.cmake
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result
                TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${listing}${errors}")
endif()

# A suite's line ends with its "." (and maybe "  # TypeParam = ..."); its
# tests follow, indented (maybe "  # GetParam() = ..." after each). Other
# lines are what the program printed before its tests. Tests and suites
# named DISABLED_ do not run, and are not counted.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
set(suite "")
set(count 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
    set(next "${CMAKE_MATCH_1}")
    if(count GREATER 0 AND NOT suite MATCHES "^DISABLED_")
      list(APPEND suites "${suite}" ${count})
    endif()
    set(suite "${next}")
    set(count 0)
  elseif(suite AND line MATCHES "^  ([^ ]+)" AND NOT CMAKE_MATCH_1 MATCHES "^DISABLED_")
    math(EXPR count "${count} + 1")
  endif()
endforeach()
if(count GREATER 0 AND NOT suite MATCHES "^DISABLED_")
  list(APPEND suites "${suite}" ${count})
endif()
if(NOT suites)
  message(FATAL_ERROR "${PROGRAM} lists no test:\n${listing}")
endif()

set(text "set(gramwise_program [==[${PROGRAM}]==])\nset(gramwise_suites")
foreach(item IN LISTS suites)
  string(APPEND text " [==[${item}]==]")
endforeach()
file(WRITE "${OUTPUT}" "${text})\n")
