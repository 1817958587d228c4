# Included by .ci/CMakeLists.txt and by the scripts that read or copy the
# tree.
#
# tree_files(VARIABLE TREE [KIND]) sets VARIABLE to the files of TREE as they
# stand, each by its path in TREE: where TREE is the top of a git work tree,
# those that git tracks and those that it does not and does not ignore,
# less those deleted; elsewhere, as in a tarball unpacked inside another
# repository, every file below TREE. build/ and .git are left out either
# way, even where a link or a file stands there. With a KIND, only the
# files of that kind:
#   code: C and C++ sources and headers, by every extension that GCC
#          takes for them;
#   sources: those of them that are sources;
#   scripts: shell scripts, bats's too: those whose first line runs sh,
#          bash, dash or bats, and those named .sh, .bash or .bats, as a
#          file that a script reads in is.
# A list of none stops the script, so that nothing that reads it passes
# on none.
#
# git refuses a repository that another user owns, as a container's
# workspace is while CI runs as root; it is only read here, so git is told
# to take it whoever owns it.
function(tree_files variable tree)
    set(sources "c|cc|cp|cxx|cpp|CPP|c\\+\\+|C")
    set(headers "h|hh|H|hp|hxx|hpp|HPP|h\\+\\+|tcc")
    if(ARGC LESS 3)
        set(pattern ".")
    elseif(ARGV2 STREQUAL "code")
        set(pattern "\\.(${sources}|${headers})$")
    elseif(ARGV2 STREQUAL "sources")
        set(pattern "\\.(${sources})$")
    elseif(ARGV2 STREQUAL "scripts")
        set(pattern "\\.(sh|bash|bats)$")
    else()
        message(FATAL_ERROR "Expected a kind of file; found '${ARGV2}'.")
    endif()
    set(git git -c safe.directory=* -c core.quotePath=false -C ${tree})
    execute_process(COMMAND ${git} rev-parse --show-toplevel RESULT_VARIABLE status
                    OUTPUT_VARIABLE top ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(REAL_PATH "${tree}" real)
    if(status STREQUAL "0" AND top STREQUAL real)
        execute_process(COMMAND ${git} ls-files --cached --others --exclude-standard
                        RESULT_VARIABLE status OUTPUT_VARIABLE listed)
        if(NOT status STREQUAL "0")
            message(FATAL_ERROR "Expected git to list the files of ${tree}; found exit status "
                                "${status}.")
        endif()
        string(REGEX REPLACE "\n$" "" listed "${listed}")
        string(REPLACE "\n" ";" listed "${listed}")
    else()
        file(GLOB_RECURSE listed LIST_DIRECTORIES false RELATIVE ${tree} ${tree}/*)
    endif()
    set(files)
    foreach(file IN LISTS listed)
        if(file MATCHES "^(build|\\.git)(/|$)" OR
           NOT (EXISTS "${tree}/${file}" OR IS_SYMLINK "${tree}/${file}"))
            continue()
        endif()
        if(file MATCHES "${pattern}")
            list(APPEND files "${file}")
        elseif(ARGV2 STREQUAL "scripts" AND NOT IS_SYMLINK "${tree}/${file}")
            file(STRINGS "${tree}/${file}" first LIMIT_COUNT 1 LENGTH_MAXIMUM 200)
            if(first MATCHES "^#! *([^ ]*/)?(env( +-[^ ]+)* +([^ ]*/)?)?(sh|bash|dash|bats)( |$)")
                list(APPEND files "${file}")
            endif()
        endif()
    endforeach()
    if(NOT files)
        message(FATAL_ERROR "Expected files ${ARGV2} in ${tree}; found none.")
    endif()
    set(${variable} "${files}" PARENT_SCOPE)
endfunction()

# copy_tree(TREE FOLDER) copies the files of TREE, as tree_files lists
# them, with their modes, into FOLDER, made anew.
function(copy_tree tree folder)
    tree_files(files ${tree})
    file(REMOVE_RECURSE "${folder}")
    file(MAKE_DIRECTORY "${folder}")
    foreach(file IN LISTS files)
        get_filename_component(parent "${folder}/${file}" DIRECTORY)
        file(COPY "${tree}/${file}" DESTINATION "${parent}")
    endforeach()
endfunction()
