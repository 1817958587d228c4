# Included by .ci/CMakeLists.txt and by copy.cmake.
#
# tree_files(VARIABLE TREE) sets VARIABLE to the files of TREE as they
# stand, each by its path in TREE: where TREE is the top of a git work tree,
# those that git tracks and those that it does not and does not ignore,
# less those deleted; elsewhere, as in a tarball unpacked inside another
# repository, every file below TREE. build/ and .git are left out either
# way, even where a link or a file stands there; a TREE with no file stops
# the script, so that nothing that reads the list passes on none.
#
# git refuses a repository that another user owns, as a container's
# workspace is while CI runs as root; it is only read here, so git is told
# to take it whoever owns it.
function(tree_files variable tree)
    set(git git -c safe.directory=* -c core.quotePath=false -C ${tree})
    execute_process(COMMAND ${git} rev-parse --show-toplevel RESULT_VARIABLE status
                    OUTPUT_VARIABLE top ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(REAL_PATH "${tree}" real)
    if(status STREQUAL "0" AND top STREQUAL real)
        execute_process(COMMAND ${git} ls-files --cached --others --exclude-standard
                        RESULT_VARIABLE status OUTPUT_VARIABLE listed)
        if(NOT status STREQUAL "0")
            message(FATAL_ERROR "Expected git to list the files of ${tree}; found exit status ${status}.")
        endif()
        string(REGEX REPLACE "\n$" "" listed "${listed}")
        string(REPLACE "\n" ";" listed "${listed}")
    else()
        file(GLOB_RECURSE listed LIST_DIRECTORIES false RELATIVE ${tree} ${tree}/*)
    endif()
    set(files)
    foreach(file IN LISTS listed)
        if(NOT file MATCHES "^(build|\\.git)(/|$)" AND
           (EXISTS "${tree}/${file}" OR IS_SYMLINK "${tree}/${file}"))
            list(APPEND files "${file}")
        endif()
    endforeach()
    if(NOT files)
        message(FATAL_ERROR "Expected files in ${tree}; found none.")
    endif()
    set(${variable} "${files}" PARENT_SCOPE)
endfunction()
