# checks: run builds the test preset's program and needs no test framework
# In a clean copy of the tree, the run workflow prints the line without
# looking for any test framework; from another, the test preset builds the
# same program byte for byte. The copies are at paths of different lengths,
# so that neither whatever build/ holds nor the folder that the tree is in
# can make them agree.
ci_build("run workflow" WORKFLOW run NO_TESTS)
ci_step("prints the line" NEEDS "run workflow"
        SCRIPT clean-run "${WORK}/run workflow/build/run.workflow.log"
                "${WORK}/run workflow/build/release")
ci_build("test preset" FROM_COPY TARGET sequence NO_TESTS ARGS --preset test)
ci_step("same program" NEEDS "run workflow" "test preset"
        COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/run workflow/build/release/sequence"
                "${WORK}/test preset/sequence")
