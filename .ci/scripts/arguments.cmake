# Included by each script of CI's, which cmake runs as
#     cmake -P SCRIPT -- ARGUMENT...
# arguments: the ARGUMENTs, as a list whose items may hold semicolons,
# escaped, as a command of execute_process takes them.
cmake_minimum_required(VERSION 3.25)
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

# expect_lists(WHAT FOUND_LABEL FOUND EXPECTED_LABEL EXPECTED) ends the
# script unless the lists FOUND and EXPECTED hold the same items in any
# order, saying that WHAT was expected and naming the items of each that
# the other lacks, under its label.
function(expect_lists what found_label found_list expected_label expected_list)
    set(found ${${found_list}})
    set(expected ${${expected_list}})
    list(SORT found)
    list(SORT expected)
    if("${found}" STREQUAL "${expected}")
        return()
    endif()
    set(only_found ${found})
    set(only_expected ${expected})
    foreach(item IN LISTS expected)
        list(REMOVE_ITEM only_found "${item}")
    endforeach()
    foreach(item IN LISTS found)
        list(REMOVE_ITEM only_expected "${item}")
    endforeach()
    foreach(list only_found only_expected)
        if(NOT ${list})
            set(${list} none)
        endif()
        list(JOIN ${list} "\n    " ${list})
    endforeach()
    message(FATAL_ERROR "Expected ${what}; found these ${found_label}:\n    ${only_found}\n"
                        "and these ${expected_label}:\n    ${only_expected}")
endfunction()

# run(WHAT COMMAND...) runs COMMAND, and ends the script unless it succeeds,
# saying that WHAT was expected and what it found.
function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
    if(NOT status STREQUAL "0")
        message(FATAL_ERROR "Expected ${what}; found exit status ${status}.")
    endif()
endfunction()
