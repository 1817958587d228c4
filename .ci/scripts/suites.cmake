# cmake -P suites.cmake -- FOLDER TREE: passes where the tests of the build
# in FOLDER run every suite and test program of TREE's tests/, as it
# stands: each bats file, by its path, and each program whose source is
# named NAME_test, by its executable, among the commands of the tests that
# the build declares to ctest. They are read from the files that declare
# them, as ctest itself would write its log in the build's folder, where
# the build's other steps read the log of its tests.
include(${CMAKE_CURRENT_LIST_DIR}/arguments.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/files.cmake)
list(POP_FRONT arguments folder tree)
file(GLOB_RECURSE declarations ${folder}/CTestTestfile.cmake ${folder}/*_tests.cmake)
set(commands)
foreach(declaration IN LISTS declarations)
    file(READ ${declaration} text)
    string(APPEND commands "${text}\n")
endforeach()
tree_files(files ${tree})
set(expected)
set(missing)
foreach(file IN LISTS files)
    if(file MATCHES "^tests/[^/]+\\.bats$")
        set(runs "${tree}/${file}")
    elseif(file MATCHES "^tests/([^/]+_test)\\.[^./]+$")
        set(runs "/${CMAKE_MATCH_1}")
    else()
        continue()
    endif()
    list(APPEND expected ${file})
    string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" runs "${runs}")
    if(NOT commands MATCHES "${runs}[\" ]")
        list(APPEND missing ${file})
    endif()
endforeach()
if(NOT expected)
    message(FATAL_ERROR "Expected suites and test programs in ${tree}/tests; found none.")
endif()
if(missing)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "Expected the tests of ${folder} to run every suite and test program of "
                        "tests/; found none that runs ${missing}.")
endif()
