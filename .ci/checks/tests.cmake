# checks: the test workflow passes, as the README runs it
ci_copy(copy)
ci_step(workflow NEEDS copy IN ${WORK}/copy PROCESSORS ${CI_JOBS}
        COMMAND ${CMAKE_COMMAND} --workflow --preset test)
# The cases that the workflow's build skips, as a build of ci_build's is
# held to them, and the rest of what ci_build holds a build to.
set(folder ${WORK}/copy/build/test)
ci_step(skips NEEDS workflow SCRIPT skips ${folder} ${SOURCE}/tests/skips.cmake )
ci_step("every case" NEEDS workflow SCRIPT every-case ${folder})
ci_step("no core" NEEDS workflow SCRIPT no-core ${folder})
