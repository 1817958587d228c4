# checks: the tests pass whatever the contributor's shell exports
# needs: libeatmydata1 libjemalloc2 libasan8 libc6-dev
# The sanitize preset, with the user's own ASAN_OPTIONS and a library that
# the user preloads, GoogleTest's variables that would filter and shard its
# cases, bash's that would trace each case, put it in POSIX mode and have
# it read a file that prints, all exported as the build and the tests run.
file(WRITE ${WORK}/bash_env "echo from the user's BASH_ENV\n")
ci_build("contributor's shell" ENV "GTEST_FILTER=*OutOfRange*" GTEST_TOTAL_SHARDS=2
    GTEST_SHARD_INDEX=1 SHELLOPTS=xtrace POSIXLY_CORRECT=1 BASH_ENV=${WORK}/bash_env
    ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD=libeatmydata.so.1
    SKIPS without-memory sanitized ARGS --preset sanitize)

# The variables of the tests' own fault libraries, exported as a
# contributor who tried a fault by hand might leave them.
ci_build("fault variables exported" ENV ALLOCATION_FAILS_AT=1 ALLOCATIONS_COUNTED_TO=2
    CLOSE_FAILS_WITH=EIO ARGS -G Ninja)

# Its path as the compiler finds it. Where the library is missing, the
# loader says so in every case, and the build's tests fail.
execute_process(COMMAND gcc -print-file-name=libjemalloc.so.2 OUTPUT_VARIABLE jemalloc
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT IS_ABSOLUTE "${jemalloc}")
    set(jemalloc /nonexistent/libjemalloc.so.2)
endif()
# An allocator that the contributor preloads, by its name and by its path,
# which the test heap and the fault libraries hand no block of theirs.
ci_build("jemalloc preloaded by name" ENV LD_PRELOAD=libjemalloc.so.2 ARGS -G Ninja)
ci_build("jemalloc preloaded by path" ENV LD_PRELOAD=${jemalloc} ARGS -G Ninja)

# AddressSanitizer's runtime preloaded into programs that were built
# without it, and a loader auditor, each stop the configure, naming the
# variable, as the test heap does not run to its end with either and does
# without it. The compiler's own leaks are not reported, as the configure
# runs it under the preload too, and the auditor traces nothing.
set(heap "A program that serves its own heap as term_test does")
ci_build("AddressSanitizer preloaded" ENV LD_PRELOAD=libasan.so.8 ASAN_OPTIONS=detect_leaks=0
    STOPS ${heap} "Tried again without LD_PRELOAD=libasan.so.8, which the environment sets"
    ARGS -G Ninja)
execute_process(COMMAND gcc -print-file-name=audit/sotruss-lib.so OUTPUT_VARIABLE auditor
                OUTPUT_STRIP_TRAILING_WHITESPACE)
ci_build("loader auditor" ENV LD_AUDIT=${auditor} SOTRUSS_FROMLIST=nothing SOTRUSS_TOLIST=nothing
    STOPS ${heap} "Tried again without LD_AUDIT=" ARGS -G Ninja)
