# checks: without GoogleTest, configure stops and says what to install
# The test preset on a machine without GoogleTest: the message names both
# the run workflow, which needs no test framework, and its package.
ci_build("no GoogleTest" STOPS "The tests need" "cmake --workflow --preset run" libgtest-dev
    ARGS --preset test -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON)
