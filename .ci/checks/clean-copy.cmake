# checks: run builds the test preset's program and needs no test framework
# In a clean copy of the tree, the run workflow prints the line without
# looking for any test framework; in another, the test preset builds the
# same program byte for byte. The copies are at paths of different lengths,
# so that neither whatever build/ holds nor the folder that the tree is in
# can make them agree.
ci_copy(run)
ci_copy(tested-elsewhere)
ci_step("run workflow" NEEDS run IN ${WORK}/run
        SCRIPT clean-run)
ci_step("test preset" NEEDS tested-elsewhere IN ${WORK}/tested-elsewhere
        COMMAND sh -c "cmake --preset test && cmake --build --preset test --target sequence")
ci_step("same program" NEEDS "run workflow" "test preset"
        COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/run/build/release/sequence
                ${WORK}/tested-elsewhere/build/test/sequence)
