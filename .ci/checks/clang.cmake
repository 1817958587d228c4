# checks: the clang workflow passes: the program and its tests by clang++
# needs: clang
ci_copy(copy)
ci_step(workflow NEEDS copy IN ${WORK}/copy PROCESSORS ${CI_JOBS}
        COMMAND ${CMAKE_COMMAND} --workflow --preset clang)
# The cases that the workflow's build skips, as a build of ci_build's is
# held to them, and the rest of what ci_build holds a build to.
set(folder ${WORK}/copy/build/clang)
ci_step(skips NEEDS workflow SCRIPT skips ${folder} ${SOURCE}/tests/skips.cmake )
ci_step("every case" NEEDS workflow SCRIPT every-case ${folder})
ci_step("no core" NEEDS workflow SCRIPT no-core ${folder})
