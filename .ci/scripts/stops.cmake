# cmake -P stops.cmake -- TREE TEXT... -- COMMAND...: runs COMMAND, a
# configure of the project in TREE, and passes only where it fails and the
# error that stopped it holds every TEXT; a TEXT anywhere else in its
# output does not count. The first
# TEXT is to be found in one FATAL_ERROR of the project's and in no other,
# so that a stop for any other reason fails.
include(${CMAKE_CURRENT_LIST_DIR}/arguments.cmake)
list(FIND arguments "--" end)
math(EXPR count "${end} - 1")
list(SUBLIST arguments 1 ${count} texts)
math(EXPR start "${end} + 1")
list(SUBLIST arguments ${start} -1 command)
list(GET arguments 0 tree)
list(GET texts 0 first)

# Each FATAL_ERROR's text, its quoted pieces put together, as CMake does.
file(GLOB_RECURSE listfiles ${tree}/CMakeLists.txt ${tree}/*.cmake)
list(FILTER listfiles EXCLUDE REGEX "^${tree}/(\\.ci|build)/")
set(holding)
foreach(listfile IN LISTS listfiles)
    file(READ ${listfile} code)
    string(REGEX MATCHALL "message\\(FATAL_ERROR(\"[^\"]*\"|[^\")])*\\)" messages "${code}")
    foreach(message IN LISTS messages)
        string(REGEX MATCHALL "\"[^\"]*\"" pieces "${message}")
        string(REPLACE "\";\"" "" text "${pieces}")
        string(REGEX REPLACE "[ \n]+" " " text "${text}")
        string(FIND "${text}" "${first}" at)
        if(at GREATER -1)
            file(RELATIVE_PATH where ${tree} ${listfile})
            list(APPEND holding ${where})
        endif()
    endforeach()
endforeach()
list(LENGTH holding count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "Expected '${first}' to be in one FATAL_ERROR of the project's; "
                        "found it in ${count}: ${holding}.")
endif()

execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE errors)
message("${output}${errors}")
if(status STREQUAL "0")
    message(FATAL_ERROR "Expected configure to stop; found that it configured.")
endif()
# The error that stopped it is the last that CMake wrote: a line that
# begins "CMake Error", then the message, each of its lines indented, up to
# the first line that is not. CMake wraps a message, so its lines are
# joined.
string(FIND "\n${errors}" "\nCMake Error" at REVERSE)
set(error)
if(at GREATER -1)
    string(SUBSTRING "${errors}" ${at} -1 error)
    string(REGEX REPLACE "^[^\n]+" "" error "${error}")
    string(REGEX MATCH "^(\n( [^\n]*)?)*" error "${error}")
    string(REGEX REPLACE "[ \n]+" " " error "${error}")
endif()
foreach(text IN LISTS texts)
    string(FIND "${error}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "Expected the error that stopped configure to hold '${text}'; found "
                            "'${error}'.")
    endif()
endforeach()
