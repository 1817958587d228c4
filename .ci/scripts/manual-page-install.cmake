# cmake -P manual-page-install.cmake -- BUILD WORK: the installs of the
# manual-page check, from the folder BUILD, each under WORK, a new folder.
include(${CMAKE_CURRENT_LIST_DIR}/arguments.cmake)
list(POP_FRONT arguments build work)
file(MAKE_DIRECTORY ${work})
function(install_under prefix)
    run("an install under ${prefix} to succeed"
        sh -c "umask 077 && exec \"$0\" --install \"$1\" --prefix \"$2\"" ${CMAKE_COMMAND}
        ${build} ${prefix})
endfunction()
install_under(${work}/prefix)
execute_process(COMMAND find ${work}/prefix -type d ! -perm -0755 OUTPUT_VARIABLE closed
                COMMAND_ERROR_IS_FATAL ANY)
if(closed)
    message(FATAL_ERROR "Expected every folder that the install made to be open to every user; found ${closed}")
endif()
file(MAKE_DIRECTORY ${work}/kept)
file(CHMOD ${work}/kept DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(CREATE_LINK kept ${work}/link SYMBOLIC)
foreach(prefix ${work}/kept/made/../prefix ${work}/link/prefix)
    install_under(${prefix})
    execute_process(COMMAND stat -c %a ${work}/kept OUTPUT_VARIABLE mode
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT mode STREQUAL "700")
        message(FATAL_ERROR "Expected an install under ${prefix} to leave ${work}/kept at 700; found ${mode}.")
    endif()
endforeach()
unset(ENV{MANPATH})
set(ENV{PATH} "${work}/prefix/bin:$ENV{PATH}")
execute_process(COMMAND man -w sequence OUTPUT_VARIABLE page ERROR_VARIABLE page
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT page STREQUAL "${work}/prefix/share/man/man1/sequence.1")
    message(FATAL_ERROR "Expected man to find the page at ${work}/prefix/share/man/man1/sequence.1; found '${page}'.")
endif()
