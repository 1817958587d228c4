# cmake -P startup.cmake, in a copy of the tree: builds the test preset,
# runs the run workflow and bench/startup --check, and passes where both
# pass and neither changed build/test.
include(${CMAKE_CURRENT_LIST_DIR}/arguments.cmake)
function(snapshot variable)
    execute_process(COMMAND find build/test -printf "%p %s %T@\\n" OUTPUT_VARIABLE found
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" found "${found}")
    list(SORT found)
    set(${variable} "${found}" PARENT_SCOPE)
endfunction()
run("the test preset to configure" ${CMAKE_COMMAND} --preset test)
run("the test preset to build" ${CMAKE_COMMAND} --build --preset test)
snapshot(before)
run("the run workflow to pass" ${CMAKE_COMMAND} --workflow --preset run)
run("the program's start-up to stay within the benchmark's limits" bench/startup --check)
snapshot(after)
if(NOT "${before}" STREQUAL "${after}")
    foreach(item IN LISTS before)
        list(REMOVE_ITEM after "${item}")
    endforeach()
    message(FATAL_ERROR "Expected build/test to stay as the test preset left it; found these changed: ${after}")
endif()
