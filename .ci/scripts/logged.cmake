# cmake -P logged.cmake -- LOG COMMAND...: runs COMMAND with its output in
# LOG as well, and passes where it succeeds.
include(${CMAKE_CURRENT_LIST_DIR}/arguments.cmake)
list(POP_FRONT arguments log)
execute_process(COMMAND ${arguments} RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
file(WRITE ${log} "${output}")
message("${output}")
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "Expected the command to succeed; found exit status ${status}.")
endif()
