# cmake -P copy.cmake -- TREE FOLDER: copies the files of TREE as they
# stand, those that git tracks and those that it does not and that are not
# ignored, with their modes, into FOLDER, a new folder. A file that git
# tracks and the tree has deleted is left out; build/ and .git are left out
# even where a link or a file stands there.
include(${CMAKE_CURRENT_LIST_DIR}/arguments.cmake)
list(GET arguments 0 tree)
list(GET arguments 1 folder)
if(EXISTS "${folder}")
    message(FATAL_ERROR "Expected ${folder} to be new; found it there.")
endif()
execute_process(COMMAND git -c core.quotePath=false -C ${tree} ls-files --cached --others
                        --exclude-standard
                RESULT_VARIABLE status OUTPUT_VARIABLE files)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "Expected git to list the files of ${tree}; found exit status ${status}.")
endif()
file(MAKE_DIRECTORY "${folder}")
string(REGEX REPLACE "\n$" "" files "${files}")
string(REPLACE "\n" ";" files "${files}")
foreach(file IN LISTS files)
    if(file MATCHES "^(build|\\.git)(/|$)" OR NOT (EXISTS "${tree}/${file}" OR IS_SYMLINK "${tree}/${file}"))
        continue()
    endif()
    get_filename_component(parent "${folder}/${file}" DIRECTORY)
    file(COPY "${tree}/${file}" DESTINATION "${parent}")
endforeach()
