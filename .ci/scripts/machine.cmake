# cmake -P machine.cmake -- PROGRAM MACHINE: passes where PROGRAM is for
# MACHINE, as readelf names it.
include(${CMAKE_CURRENT_LIST_DIR}/arguments.cmake)
list(GET arguments 0 program)
list(GET arguments 1 machine)
execute_process(COMMAND readelf --file-header ${program} RESULT_VARIABLE status
                OUTPUT_VARIABLE header)
string(REGEX MATCH "Machine: *[^\n]*" found "${header}")
if(NOT status STREQUAL "0" OR NOT found MATCHES "^Machine: *${machine}")
    message(FATAL_ERROR "Expected ${program} to be for ${machine}; found '${found}', exit status ${status}.")
endif()
