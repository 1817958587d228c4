# checks: the clang workflow passes: the program and its tests by clang++
# needs: clang
ci_build(workflow WORKFLOW clang)
