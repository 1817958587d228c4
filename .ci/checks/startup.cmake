# checks: bench/startup --check passes; it and run leave build/test alone
# needs: valgrind time
# bench/startup --check, on the release preset's program, and neither it
# nor the run workflow changes the test preset's folder, which is built
# first, in a copy of the tree of the check's own.
ci_copy(copy)
# It builds a preset and a workflow and runs the benchmark, longer than any
# one build, so it starts before the builds where it can.
ci_step(startup NEEDS copy IN ${WORK}/copy PROCESSORS ${CI_JOBS} COST 30
        SCRIPT startup)
