# cmake -P distribution-install.cmake -- README WORK, in a build's folder:
# passes where a DESTDIR install stages just the program and its page, and
# where the README's command to remove an install, run with DESTDIR unset
# after an install in place and a staged one over it of the same prefix,
# from one folder, as a packager might make, removes the staged files and
# leaves those in place. Everything is under WORK, so that nothing outside
# it is at stake.
include(${CMAKE_CURRENT_LIST_DIR}/arguments.cmake)
list(POP_FRONT arguments readme work)
set(ENV{DESTDIR} ${work}/staged)
run("a staged install to succeed" ${CMAKE_COMMAND} --install .)
file(GLOB_RECURSE staged RELATIVE ${work}/staged ${work}/staged/*)
if(NOT staged STREQUAL "usr/bin/sequence;usr/share/man/man1/sequence.1")
    message(FATAL_ERROR "Expected the install to stage just usr/bin/sequence and "
                        "usr/share/man/man1/sequence.1; found ${staged}.")
endif()
set(installed ${work}/installed)
unset(ENV{DESTDIR})
run("an install in place to succeed" ${CMAKE_COMMAND} --install . --prefix ${installed})
set(ENV{DESTDIR} ${work}/restaged)
run("a staged install over it to succeed" ${CMAKE_COMMAND} --install . --prefix ${installed})
unset(ENV{DESTDIR})
file(STRINGS ${readme} removal REGEX "^    xargs .*install_manifest.txt$")
if(NOT removal)
    message(FATAL_ERROR "Expected the README to show a command that removes an install; found none.")
endif()
list(GET removal 0 removal)
string(REPLACE "build/release/" "" removal "${removal}")
run("the README's removal command to succeed" bash -c "${removal}")
file(GLOB_RECURSE left ${work}/restaged/*)
if(left)
    message(FATAL_ERROR "Expected the README's removal command to remove the staged files; found ${left}.")
endif()
file(GLOB_RECURSE kept ${installed}/*)
list(LENGTH kept count)
if(NOT count EQUAL 2)
    message(FATAL_ERROR "Expected the README's removal command to leave the install in place; found ${count} of its 2 files.")
endif()
