# Runs idcalc-cli --batch on a golden input and compares its output, and its error output when
# there is an expected one, byte for byte.
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${CLI} --batch ${args}
                INPUT_FILE ${INPUT} OUTPUT_FILE ${ACTUAL} ERROR_FILE ${ACTUAL}.err
                RESULT_VARIABLE status)
file(READ ${EXPECTED} expected)
file(READ ${ACTUAL} actual)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "output differs from ${EXPECTED} (status ${status}); see ${ACTUAL}")
endif()
string(REGEX REPLACE "\\.out$" ".err" expected_err_file ${EXPECTED})
if(EXISTS ${expected_err_file})
  file(READ ${expected_err_file} expected_err)
  file(READ ${ACTUAL}.err actual_err)
  if(NOT actual_err STREQUAL expected_err)
    message(FATAL_ERROR "error output differs from ${expected_err_file}; see ${ACTUAL}.err")
  endif()
endif()
