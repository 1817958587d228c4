# cmake -P needs.cmake -- PROGRAM LIBRARY: passes where PROGRAM needs
# LIBRARY, as its dynamic section names it, with or without a version after
# it (libNAME.so stands for libNAME.so.2 too), so that a build that is to
# link LIBRARY does, whatever version of it the release has.
include(${CMAKE_CURRENT_LIST_DIR}/arguments.cmake)
list(GET arguments 0 program)
list(GET arguments 1 library)
execute_process(COMMAND readelf --dynamic --wide ${program} RESULT_VARIABLE status
                OUTPUT_VARIABLE dynamic)
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]*\\]" needed "${dynamic}")
list(TRANSFORM needed REPLACE ".*\\[(.*)\\]$" "\\1")
set(versioned ${needed})
list(TRANSFORM versioned REPLACE "(\\.so)(\\.[0-9]+)+$" "\\1")
if(NOT status STREQUAL "0" OR NOT (library IN_LIST needed OR library IN_LIST versioned))
    list(JOIN needed " " needed)
    message(FATAL_ERROR "Expected ${program} to need ${library}; found that it needs '${needed}', exit status ${status}.")
endif()
