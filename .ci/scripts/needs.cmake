# cmake -P needs.cmake -- PROGRAM LIBRARY: passes where PROGRAM needs
# LIBRARY, as its dynamic section names it, so that a build that is to link
# LIBRARY does.
include(${CMAKE_CURRENT_LIST_DIR}/arguments.cmake)
list(GET arguments 0 program)
list(GET arguments 1 library)
execute_process(COMMAND readelf --dynamic --wide ${program} RESULT_VARIABLE status
                OUTPUT_VARIABLE dynamic)
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]*\\]" needed "${dynamic}")
list(TRANSFORM needed REPLACE ".*\\[(.*)\\]$" "\\1")
if(NOT status STREQUAL "0" OR NOT library IN_LIST needed)
    list(JOIN needed " " needed)
    message(FATAL_ERROR "Expected ${program} to need ${library}; found that it needs '${needed}', exit status ${status}.")
endif()
