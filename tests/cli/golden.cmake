# Runs idcalc-cli --batch on a golden input and compares its output byte for byte.
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${CLI} --batch ${args}
                INPUT_FILE ${INPUT} OUTPUT_FILE ${ACTUAL} RESULT_VARIABLE status)
file(READ ${EXPECTED} expected)
file(READ ${ACTUAL} actual)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "output differs from ${EXPECTED} (status ${status}); see ${ACTUAL}")
endif()
