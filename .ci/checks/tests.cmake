# checks: the test workflow passes, as the README runs it
ci_copy(copy)
ci_step(workflow NEEDS copy IN ${WORK}/copy PROCESSORS ${CI_JOBS}
        COMMAND ${CMAKE_COMMAND} --workflow --preset test)
