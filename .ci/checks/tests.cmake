# checks: the test workflow passes, as the README runs it, and runs every suite and test program of tests/
ci_workflow(test)
ci_step(suites NEEDS workflow SCRIPT suites ${WORK}/copy/build/test ${WORK}/copy)
