# Run after a window test is built: asks it for its test functions and writes a CTest file that
# registers each as a test of its own, SUITE.function, so ctest names what failed.
# -D EXECUTABLE=... -D SUITE=... -D OUTPUT=... -D ENVIRONMENT=a=1|b=2 (| separates the variables)
# [-D EMULATOR=...]: what runs the suite (wine, for a Windows build).
execute_process(COMMAND ${EMULATOR} "${EXECUTABLE}" -functions OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} -functions failed (${status}):\n${listing}")
endif()
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" functions "${listing}")
if(NOT functions)
  message(FATAL_ERROR "${EXECUTABLE} lists no test functions")
endif()
string(REPLACE "|" ";" environment "${ENVIRONMENT}")
set(runner "")
set(serial "")
if(EMULATOR)
  # Under wine the suites share the prefix's registry and data folders: one at a time.
  set(runner "[==[${EMULATOR}]==] ")
  set(serial " RUN_SERIAL ON")
endif()
set(tests "")
foreach(function IN LISTS functions)
  string(REPLACE "()" "" function "${function}")
  string(APPEND tests
    "add_test([==[${SUITE}.${function}]==] ${runner}[==[${EXECUTABLE}]==] [==[${function}]==])\n"
    "set_tests_properties([==[${SUITE}.${function}]==] PROPERTIES ENVIRONMENT [==[${environment}]==] LABELS ui${serial})\n")
endforeach()
file(WRITE "${OUTPUT}" "${tests}")
