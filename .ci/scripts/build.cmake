# cmake -P build.cmake -- DECLARATION STAGES: makes the build that
# DECLARATION, a file that ci_build writes, declares, in the STAGES that it
# names, "configure", "rest" or "all", and passes where each stage does
# what the declaration says. Each stage says that it starts, and a failure
# says which stage failed and why. The stages, each where the declaration
# asks for it:
#   copy: the tree, as it stands, into a folder of the build's own;
#   configure: cmake -S and -B, with the configure's environment; where
#     the build is to stop, it passes only where configure fails and the
#     error that stopped it begins with the stop's first text and holds
#     each other, and ends the build;
#   workflow: cmake --workflow, in place of configure, build and tests,
#     what it writes kept in FOLDER.workflow.log, FOLDER being build/ and
#     the workflow's name;
#   build: cmake --build, every line of it kept in FOLDER.build.log;
#   machine: the program is for that machine, as readelf names it;
#   locales: each locale made, into a folder that the tests read too;
#   tests: ctest, where a core file would be written, once for each
#     configuration of a build that has many; and after the tests of each,
#   skips: the cases that skipped, of the bats suites and of GoogleTest's,
#     are the build's skips and no others;
#   every case: the tests were every case that term_test lists, each of
#     them a test that ran that term_test and its case and passed, or
#     skipped as GoogleTest skips, and every bats suite but those that the
#     build excludes, each a test that ran cases and passed, so that tests
#     that ran none fail here;
#   no core: the tests left no core file.
include(${CMAKE_CURRENT_LIST_DIR}/arguments.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/files.cmake)
list(POP_FRONT arguments declaration stages)
include(${declaration})

# stage(NAME) says that the stage NAME starts; fail(WHY...) ends the build,
# saying that it failed there and WHY, its pieces put together.
macro(stage name)
    set(current ${name})
    message("== ${build}: ${name}")
endmacro()
function(fail)
    # Each piece whole, a semicolon in it too.
    set(why)
    math(EXPR last "${ARGC} - 1")
    foreach(i RANGE ${last})
        string(APPEND why "${ARGV${i}}")
    endforeach()
    message(FATAL_ERROR "The build ${build} failed at ${current}: ${why}")
endfunction()

# run(WHAT COMMAND...) runs COMMAND, whose output is shown as it goes, and
# fails the stage unless it succeeds.
function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
    if(NOT status STREQUAL "0")
        fail("expected ${what}; found exit status ${status}.")
    endif()
endfunction()

# set_environment(VARIABLE=VALUE...) sets each VARIABLE to its VALUE.
function(set_environment)
    foreach(variable IN LISTS ARGN)
        string(FIND "${variable}" "=" at)
        string(SUBSTRING "${variable}" 0 ${at} name)
        math(EXPR at "${at} + 1")
        string(SUBSTRING "${variable}" ${at} -1 value)
        set(ENV{${name}} "${value}")
    endforeach()
endfunction()
set_environment(${environment})

if(stages MATCHES "^(configure|all)$")
    if(copy)
        stage(copy)
        copy_tree(${copy} ${source})
    endif()
endif()
if(stages MATCHES "^(configure|all)$" AND NOT workflow)
    stage(configure)
    set_environment(${configure_environment})
    # The arguments are given here, not through a list of the command, as
    # each expansion takes the escape from a semicolon within one.
    if(NOT stops)
        execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} -B ${folder} ${configure_arguments}
                        RESULT_VARIABLE status)
        if(NOT status STREQUAL "0")
            fail("expected configure to succeed; found exit status ${status}.")
        endif()
    endif()
endif()
if(stages MATCHES "^(configure|all)$" AND stops)
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} -B ${folder} ${configure_arguments}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    message("${output}${errors}")
    if(status STREQUAL "0")
        fail("expected configure to stop; found that it configured.")
    endif()
    # The error that stopped it is the last that CMake wrote: a line that
    # begins "CMake Error", then the message, each of its lines indented, up
    # to the first line that is not. CMake wraps a message, so its lines are
    # joined.
    # It is read a line at a time, as a regular expression over a long
    # message can overflow CMake's stack.
    string(FIND "\n${errors}" "\nCMake Error" at REVERSE)
    set(error)
    if(at GREATER -1)
        string(SUBSTRING "${errors}" ${at} -1 rest)
        string(FIND "${rest}" "\n" end)
        while(end GREATER -1)
            math(EXPR end "${end} + 1")
            string(SUBSTRING "${rest}" ${end} -1 rest)
            string(FIND "${rest}" "\n" end)
            string(SUBSTRING "${rest}" 0 ${end} line)
            if(NOT (line STREQUAL "" OR line MATCHES "^ "))
                break()
            endif()
            string(APPEND error " ${line}")
        endwhile()
        string(REGEX REPLACE "[ ]+" " " error "${error}")
        string(STRIP "${error}" error)
    endif()
    # Each of the project's errors begins with words of its own, so the
    # first text, with which the error is to begin, says which stopped it.
    list(GET stops 0 first)
    string(FIND "${error}" "${first}" at)
    if(NOT at EQUAL 0)
        fail("expected the error that stopped configure to begin '${first}'; found '${error}'.")
    endif()
    foreach(text IN LISTS stops)
        string(FIND "${error}" "${text}" at)
        if(at EQUAL -1)
            fail("expected the error that stopped configure to hold '${text}'; found '${error}'.")
        endif()
    endforeach()
    return()
endif()
if(stages STREQUAL "configure")
    return()
endif()

if(workflow)
    stage(workflow)
    execute_process(COMMAND ${limits} - ${CMAKE_COMMAND} --workflow --preset ${workflow}
                    WORKING_DIRECTORY ${source} RESULT_VARIABLE status OUTPUT_VARIABLE output
                    ERROR_VARIABLE output)
    file(WRITE ${folder}.workflow.log "${output}")
    message("${output}")
    if(NOT status STREQUAL "0")
        fail("expected the workflow ${workflow} to pass; found exit status ${status}.")
    endif()
    if(no_tests)
        return()
    endif()
    set(configurations)
else()
    stage(build)
    set(targets)
    if(target)
        set(targets --target ${target})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${folder} --parallel ${jobs} --verbose
                            ${targets}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    file(WRITE ${folder}.build.log "${output}")
    if(NOT status STREQUAL "0")
        message("${output}")
        fail("expected the build to succeed; found exit status ${status}.")
    endif()
    if(machine)
        stage(machine)
        execute_process(COMMAND readelf --file-header ${folder}/sequence RESULT_VARIABLE status
                        OUTPUT_VARIABLE header)
        string(REGEX MATCH "Machine: *[^\n]*" found "${header}")
        if(NOT status STREQUAL "0" OR NOT found MATCHES "^Machine: *${machine}")
            fail("expected the program to be for ${machine}; found '${found}', exit status "
                 "${status}.")
        endif()
    endif()
    if(no_tests)
        return()
    endif()
    if(locales)
        stage(locales)
        file(REMOVE_RECURSE ${folder}/locales)
        file(MAKE_DIRECTORY ${folder}/locales)
        foreach(locale IN LISTS locales)
            string(REGEX MATCH "^[^.]*" input ${locale})
            string(REGEX REPLACE "^[^.]*\\." "" charmap ${locale})
            run("localedef to make ${locale}" localedef --inputfile ${input} --charmap ${charmap}
                ${folder}/locales/${locale})
        endforeach()
        set(ENV{LOCPATH} ${folder}/locales)
    endif()
    # A build of many configurations is tested in each of them, and any
    # other build once, in the configuration "-", which stands for its one.
    file(STRINGS ${folder}/CMakeCache.txt configurations REGEX "^CMAKE_CONFIGURATION_TYPES:")
    string(REGEX REPLACE "^[^=]*=" "" configurations "${configurations}")
    # file(STRINGS) escapes the semicolons of a line.
    string(REPLACE "\\;" ";" configurations "${configurations}")
endif()
if(NOT configurations)
    set(configurations -)
endif()

foreach(configuration IN LISTS configurations)
    set(in)
    set(one)
    if(configuration STREQUAL "-")
        set(configuration)
    else()
        set(in " in ${configuration}")
        set(one -C ${configuration})
    endif()
    if(NOT workflow)
        stage("tests${in}")
        set(excluded)
        if(excluding)
            set(excluded -E ${excluding})
        endif()
        run("the tests to pass" ${limits} ${stack} ctest --test-dir ${folder} ${one}
            --output-on-failure --force-new-ctest-process --parallel ${jobs}
            ${excluded})
    endif()
    set(log ${folder}/Testing/Temporary/LastTest.log)

    stage("skips${in}")
    include(${skip_lists})
    file(STRINGS ${log} skipped REGEX "^ok [0-9]+ .* # skip")
    list(TRANSFORM skipped REPLACE "^ok [0-9]+ (.*) # skip.*" "\\1")
    # A GoogleTest case that skips says so on a line of its own, which its
    # summary repeats.
    file(STRINGS ${log} skipped_cases REGEX "^\\[  SKIPPED \\] [A-Za-z_]")
    list(TRANSFORM skipped_cases REPLACE "^\\[  SKIPPED \\] ([^ ]+).*" "\\1")
    list(REMOVE_DUPLICATES skipped_cases)
    list(APPEND skipped ${skipped_cases})
    set(expected)
    foreach(item IN LISTS skips)
        if(DEFINED ${item})
            list(APPEND expected ${${item}})
        else()
            list(APPEND expected ${item})
        endif()
    endforeach()
    expect_lists("the build to skip the cases that its SKIPS name, and no others"
                 "skipped, not named" skipped "named, not skipped" expected)

    stage("every case${in}")
    set(program ${folder}/tests/term_test)
    if(configuration)
        set(program ${folder}/tests/${configuration}/term_test)
    endif()
    if(NOT EXISTS ${program})
        fail("expected term_test at ${program}; found none.")
    endif()
    # In an environment of nothing but PATH, so that no variable can hide a
    # case; through a shell, as env takes a path with a "=" for a variable.
    execute_process(COMMAND env -i PATH=$ENV{PATH} sh -c "exec \"$0\" --gtest_list_tests"
                            ${program}
                    WORKING_DIRECTORY ${folder} RESULT_VARIABLE status OUTPUT_VARIABLE listing)
    if(NOT status STREQUAL "0")
        fail("expected term_test to list its cases; found exit status ${status}.")
    endif()
    string(REPLACE "\n" ";" listing "${listing}")
    set(listed)
    foreach(line IN LISTS listing)
        if(line MATCHES "^([^ ]+)")
            set(suite ${CMAKE_MATCH_1})
        elseif(line MATCHES "^  ([^ ]+)")
            list(APPEND listed ${suite}${CMAKE_MATCH_1})
        endif()
    endforeach()
    if(NOT listed)
        fail("expected term_test to list cases; found none.")
    endif()
    # The suites are the bats files of the tree that the build was made
    # from, each a test named as its file.
    file(GLOB suites RELATIVE ${source}/tests ${source}/tests/*.bats)
    list(TRANSFORM suites REPLACE "\\.bats$" "")
    # Each test of ctest's log, one at a time: its name, its command, which
    # a disabled test has none of, its output and how it ended. A test ran
    # where it has a command and ctest says that it passed: not where it
    # took a test to pass or skip for what it wrote.
    file(READ ${log} rest)
    set(tested)
    set(wrong)
    while(TRUE)
        string(FIND "${rest}" " Testing: " at)
        if(at EQUAL -1)
            break()
        endif()
        math(EXPR at "${at} + 10")
        string(SUBSTRING "${rest}" ${at} -1 rest)
        string(FIND "${rest}" "\n" end)
        string(SUBSTRING "${rest}" 0 ${end} name)
        string(FIND "${rest}" " Testing: " next)
        string(SUBSTRING "${rest}" 0 ${next} entry)
        list(APPEND tested "${name}")
        string(REGEX MATCH "\nCommand: [^\n]*" command "${entry}")
        string(FIND "${entry}" "\nTest Passed.\n" passed)
        string(FIND "${entry}" "\nSkip regular expression found in output." skipped_by_ctest)
        if(name IN_LIST listed)
            string(FIND "${command}" "\"${program}\"" runs)
            string(FIND "${entry}" "\n[ RUN      ] ${name}\n" ran)
            string(FIND "${entry}" "\n[  SKIPPED ] ${name}" skipped_case)
            if(runs EQUAL -1)
                list(APPEND wrong "${name}, which does not run ${program}")
            elseif(ran EQUAL -1)
                list(APPEND wrong "${name}, which does not run its case")
            elseif(passed EQUAL -1 AND NOT (skipped_by_ctest GREATER -1 AND
                                            skipped_case GREATER -1))
                list(APPEND wrong "${name}, which neither passed nor skipped as GoogleTest skips")
            endif()
        elseif(name IN_LIST suites)
            if(command STREQUAL "\nCommand: \"\"" OR passed EQUAL -1)
                list(APPEND wrong "${name}, which did not run and pass")
            elseif(NOT entry MATCHES "\n1\\.\\.[1-9]")
                list(APPEND wrong "${name}, which ran no case")
            endif()
        endif()
    endwhile()
    if(wrong)
        list(JOIN wrong "\n    " wrong)
        fail("expected each test to run its case; found these that did not:\n    ${wrong}")
    endif()
    # The tests that are neither a case of term_test nor a suite, such as
    # the program run for the memory check, run as they will.
    set(cases ${tested})
    foreach(name IN LISTS tested)
        if(NOT name IN_LIST listed)
            list(REMOVE_ITEM cases "${name}")
        endif()
    endforeach()
    expect_lists("the tests to be every case that term_test lists" "tested" cases
                 "listed, not tested" listed)
    foreach(suite IN LISTS suites)
        if(NOT suite IN_LIST tested AND NOT (excluding AND suite MATCHES "${excluding}"))
            fail("expected the suite ${suite} among the tests; found it not run.")
        endif()
    endforeach()

    stage("no core${in}")
    file(GLOB_RECURSE cores LIST_DIRECTORIES false ${folder}/core*)
    if(cores)
        fail("expected the tests to leave no core file; found ${cores}.")
    endif()
endforeach()
