# Plays every script of this folder with the scripted player; any failing script fails the test.
# -DPLAYER=<zelmorix-play> -DSCRIPTS=<this folder>
file(GLOB scripts "${SCRIPTS}/*.play")
set(failed "")
foreach(script ${scripts})
  execute_process(COMMAND ${PLAYER} ${script} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message("${script}: exit ${rc}\n${out}${err}")
    list(APPEND failed ${script})
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "scripts that failed: ${failed}")
endif()
