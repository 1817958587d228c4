# Included by each script of CI's, which cmake runs as
#     cmake -P SCRIPT -- ARGUMENT...
# arguments: the ARGUMENTs, as a list whose items may hold semicolons,
# escaped, as a command of execute_process takes them.
set(arguments)
set(after)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
    if(after)
        string(REPLACE ";" "\\;" argument "${CMAKE_ARGV${i}}")
        list(APPEND arguments "${argument}")
    elseif(CMAKE_ARGV${i} STREQUAL "--")
        set(after ON)
    endif()
endforeach()

# run(WHAT COMMAND...) runs COMMAND, and ends the script unless it succeeds,
# saying that WHAT was expected and what it found.
function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
    if(NOT status STREQUAL "0")
        message(FATAL_ERROR "Expected ${what}; found exit status ${status}.")
    endif()
endfunction()
