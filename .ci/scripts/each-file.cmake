# cmake -P each-file.cmake -- TREE KIND COMMAND...: runs COMMAND in TREE
# with every file of TREE of the KIND, as it stands now (files.cmake says
# which), after the COMMAND's own arguments; passes where it succeeds.
include(${CMAKE_CURRENT_LIST_DIR}/arguments.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/files.cmake)
list(POP_FRONT arguments tree kind)
tree_files(files ${tree} ${kind})
list(GET arguments 0 tool)
execute_process(COMMAND ${arguments} ${files} WORKING_DIRECTORY ${tree} RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "Expected ${tool} to pass; found exit status ${status}.")
endif()
