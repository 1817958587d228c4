# cmake -P clean-run.cmake, in a clean copy of the tree: passes where the
# run workflow ends with the program's line and looks for no test framework.
execute_process(COMMAND ${CMAKE_COMMAND} --workflow --preset run RESULT_VARIABLE status
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "Expected the run workflow to pass; found exit status ${status}.")
endif()
if(NOT output MATCHES "\nThe #5 term in the sequence is 21\n$")
    message(FATAL_ERROR "Expected the run workflow to end with the program's line; found the output above.")
endif()
file(STRINGS build/release/CMakeCache.txt found REGEX "^(GTest|BATS|STRACE)")
if(found)
    message(FATAL_ERROR "Expected the run workflow to look for no test framework; found ${found}.")
endif()
