# cmake -P clean-run.cmake -- LOG FOLDER: passes where the run workflow,
# which built in FOLDER, ended with the program's line, as its LOG says,
# and looked for no test framework.
include(${CMAKE_CURRENT_LIST_DIR}/arguments.cmake)
list(POP_FRONT arguments log folder)
file(READ ${log} output)
if(NOT output MATCHES "\nThe #5 term in the sequence is 21\n$")
    message(FATAL_ERROR "Expected the run workflow to end with the program's line; found "
                        "'${output}'.")
endif()
file(STRINGS ${folder}/CMakeCache.txt found REGEX "^(GTest|BATS|STRACE)")
if(found)
    message(FATAL_ERROR "Expected the run workflow to look for no test framework; found ${found}.")
endif()
