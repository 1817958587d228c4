# checks: the sanitize workflow passes: the tests under ASan and UBSan, the cases that they defeat skipping
ci_copy(copy)
ci_step(workflow NEEDS copy IN ${WORK}/copy PROCESSORS ${CI_JOBS}
        COMMAND ${CMAKE_COMMAND} --workflow --preset sanitize)
