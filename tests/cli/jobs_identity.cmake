# Generates a batch of mixed cases and checks that --jobs JOBS gives exactly the output, error
# output and exit status of one job.
execute_process(COMMAND ${PYTHON} ${GEN} ${COUNT} ${SEED} OUTPUT_FILE ${WORK}.in
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gen-cases.py failed")
endif()
foreach(jobs 1 ${JOBS})
  foreach(form plain json)
    set(args --batch --decimal-separator .)
    if(form STREQUAL json)
      list(APPEND args --json)
    endif()
    execute_process(COMMAND ${CLI} ${args} --jobs ${jobs} INPUT_FILE ${WORK}.in
                    OUTPUT_FILE ${WORK}.${form}.${jobs}.out ERROR_FILE ${WORK}.${form}.${jobs}.err
                    RESULT_VARIABLE status_${form}_${jobs})
  endforeach()
endforeach()
foreach(form plain json)
  foreach(stream out err)
    file(SHA256 ${WORK}.${form}.1.${stream} one)
    file(SHA256 ${WORK}.${form}.${JOBS}.${stream} many)
    if(NOT one STREQUAL many)
      message(FATAL_ERROR "--jobs ${JOBS} ${form}: standard ${stream} differs from one job's")
    endif()
  endforeach()
  if(NOT status_${form}_1 EQUAL status_${form}_${JOBS})
    message(FATAL_ERROR "--jobs ${JOBS} ${form}: exit status differs from one job's")
  endif()
endforeach()
file(REMOVE ${WORK}.in ${WORK}.plain.1.out ${WORK}.plain.${JOBS}.out ${WORK}.json.1.out
     ${WORK}.json.${JOBS}.out)
