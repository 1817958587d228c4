# cmake -P skips.cmake -- FOLDER LISTS [CASES...]: passes where the tests of
# the build in FOLDER skipped the CASES and no others, of the bats suites
# and of GoogleTest's alike: each of CASES the name of a kind of build,
# whose cases LISTS names, or one case by its own.
include(${CMAKE_CURRENT_LIST_DIR}/arguments.cmake)
list(POP_FRONT arguments folder lists)
include(${lists})
file(STRINGS ${folder}/Testing/Temporary/LastTest.log skipped REGEX "^ok [0-9]+ .* # skip")
list(TRANSFORM skipped REPLACE "^ok [0-9]+ (.*) # skip.*" "\\1")
# A GoogleTest case that skips says so on a line of its own, which its
# summary repeats.
file(STRINGS ${folder}/Testing/Temporary/LastTest.log skipped_cases
     REGEX "^\\[  SKIPPED \\] [A-Za-z_]")
list(TRANSFORM skipped_cases REPLACE "^\\[  SKIPPED \\] ([^ ]+).*" "\\1")
list(REMOVE_DUPLICATES skipped_cases)
list(APPEND skipped ${skipped_cases})
set(expected)
foreach(item IN LISTS arguments)
    if(DEFINED ${item})
        list(APPEND expected ${${item}})
    else()
        list(APPEND expected ${item})
    endif()
endforeach()
expect_lists("the build to skip the cases that its SKIPS name, and no others"
             "skipped, not named" skipped "named, not skipped" expected)
