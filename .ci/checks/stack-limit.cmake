# checks: the Debug and sanitize builds pass their tests under a stack limit of 1 MiB
# Builds whose frames are large, under a limit below the usual 8 MiB.
ci_build("Debug, small stack" STACK 1024 ARGS -G Ninja -DCMAKE_BUILD_TYPE=Debug)
ci_build("sanitize, small stack" STACK 1024 SKIPS without-memory sanitized ARGS --preset sanitize)
