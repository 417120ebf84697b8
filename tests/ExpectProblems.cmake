# cmake -DCOMMAND="tool;args" -DEXPECT="text;text" -P ExpectProblems.cmake: the command fails
# and its output names every expected text.
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
    message(FATAL_ERROR "expected a failure, got success:\n${out}${err}")
endif()
foreach(text IN LISTS EXPECT)
    string(FIND "${out}${err}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the output does not name \"${text}\":\n${out}${err}")
    endif()
endforeach()
