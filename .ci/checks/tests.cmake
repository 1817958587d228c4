# checks: the test workflow passes, as the README runs it, and runs every suite and test program of tests/
ci_build(workflow WORKFLOW test)
ci_step(suites NEEDS workflow SCRIPT suites ${WORK}/workflow/build/test ${WORK}/workflow)
