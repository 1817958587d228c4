# checks: the clang workflow passes: the program and its tests by clang++
# needs: clang
ci_copy(copy)
ci_step(workflow NEEDS copy IN ${WORK}/copy PROCESSORS ${CI_JOBS}
        COMMAND ${CMAKE_COMMAND} --workflow --preset clang)
