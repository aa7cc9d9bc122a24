# Run after the test program is built: lists its suites and writes one ctest
# test per suite, each running the suite's cases in one process. The cases
# reset the state they use, so a suite needs no process per case; starting
# the program once per suite instead of once per case saves most of the
# sanitizer pass's time.
#   -DTEST_PROGRAM=<path> -DOUT=<ctest file> -DWORKDIR=<dir>
#   [-DCOSTS=Suite:seconds,...]   what a suite is known to take: ctest starts
#                                 the costly ones first
#   [-DENVIRONMENT_MODIFICATION=<mod>]  one change of the environment for
#                                 every suite (the sanitizers' options)
#   [-DALONE=<regex>]             where the whole program also runs in one
#                                 process, the suites it leaves out: every
#                                 other suite is labelled in_one_process, and
#                                 ./test.sh's plain pass runs it only there
execute_process(COMMAND "${TEST_PROGRAM}" --gtest_list_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TEST_PROGRAM} --gtest_list_tests failed (${rc}):\n${listing}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
string(REPLACE "," ";" costs "${COSTS}")
set(content "")
set(suites 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND content
      "add_test([=[${suite}]=] [=[${TEST_PROGRAM}]=] [=[--gtest_filter=${suite}.*]=])\n"
      "set_tests_properties([=[${suite}]=] PROPERTIES WORKING_DIRECTORY [=[${WORKDIR}]=] ENVIRONMENT KORVANTA_WATCHDOG=120)\n")
    if(ENVIRONMENT_MODIFICATION)
      string(APPEND content
        "set_tests_properties([=[${suite}]=] PROPERTIES ENVIRONMENT_MODIFICATION [=[${ENVIRONMENT_MODIFICATION}]=])\n")
    endif()
    if(DEFINED ALONE AND NOT suite MATCHES "${ALONE}")
      string(APPEND content "set_tests_properties([=[${suite}]=] PROPERTIES LABELS in_one_process)\n")
    endif()
    foreach(cost IN LISTS costs)
      if(cost MATCHES "^${suite}:([0-9]+)$")
        string(APPEND content "set_tests_properties([=[${suite}]=] PROPERTIES COST ${CMAKE_MATCH_1})\n")
      endif()
    endforeach()
    math(EXPR suites "${suites} + 1")
  endif()
endforeach()
if(suites EQUAL 0)
  message(FATAL_ERROR "${TEST_PROGRAM} lists no suites")
endif()
file(WRITE "${OUT}.new" "${content}")
file(RENAME "${OUT}.new" "${OUT}")
