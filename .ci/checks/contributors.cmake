# checks: builds with mold, coverage, profiles, unity or blanks in their paths pass their tests
# needs: clang libclang-rt-dev mold
# Linked by mold: CMakeLists.txt says why each link option is tried
# before it is kept.
ci_build(mold LINK_FLAGS -fuse-ld=mold ARGS -G Ninja -DCMAKE_BUILD_TYPE=Release)
# mold in the link flags of the one configuration of a build of many that
# is built by default: each configuration keeps the link options that work
# in it, and its program runs.
set(mold_release "mold in the Release link flags of a multi-config build")
ci_build(${mold_release} NO_TESTS
    ARGS -G "Ninja Multi-Config" -DCMAKE_DEFAULT_BUILD_TYPE=Release -DBUILD_TESTING=OFF
        -DCMAKE_EXE_LINKER_FLAGS_RELEASE=-fuse-ld=mold)
ci_step("${mold_release}/runs" NEEDS "${mold_release}"
        COMMAND ${CMAKE_COMMAND} -E env "${WORK}/${mold_release}/Release/sequence")

# GCC's coverage instrumentation and clang's, as users of gcovr, lcov and
# llvm-cov build, and the profiles of gprof and of each compiler's
# -fprofile-generate, which skip the cases that what they write at exit
# defeats. GCC's profile runtime keeps data of each thread's own, which it
# takes from the loader (__tls_get_addr), so the fault libraries need the
# loader too.
set(clang -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
ci_build("GCC coverage" FLAGS --coverage LINK_FLAGS --coverage
    SKIPS without-memory profiled ARGS -G Ninja -DCMAKE_BUILD_TYPE=Debug)
ci_build("clang coverage" FLAGS "-fprofile-instr-generate -fcoverage-mapping"
    LINK_FLAGS "-fprofile-instr-generate -fcoverage-mapping"
    SKIPS without-memory profiled ARGS -G Ninja ${clang})
ci_build(gprof FLAGS -pg LINK_FLAGS -pg SKIPS without-memory profiled ARGS -G Ninja)
ci_build("GCC profile" FLAGS -fprofile-generate LINK_FLAGS -fprofile-generate
    SKIPS without-memory profiled "preloads faults that need no library but the C library"
    ARGS -G Ninja)
ci_build("clang profile" FLAGS -fprofile-generate LINK_FLAGS -fprofile-generate
    SKIPS without-memory profiled ARGS -G Ninja ${clang})

# From a source and a build folder whose paths have a blank, which
# tests/program.bats says why it minds, a "=", which tests/environment says
# why it minds, and ".gcda", as the files of a coverage build's counts do.
ci_build("blank path, a=b.gcda" FROM_COPY ARGS -G Ninja -DCMAKE_BUILD_TYPE=Debug)

ci_build(unity ARGS --preset test -DCMAKE_UNITY_BUILD=ON)

# A link without the C++ library, where the GoogleTest program does not
# link: configure says that a program of the C++ library alone does not
# either.
ci_build("no C++ library by clang" LINK_FLAGS -nostdlib++
    STOPS "A GoogleTest program built with this build's flags" "does not work either"
    ARGS -G Ninja ${clang})

# clang's SafeStack and XRay, whose runtimes, linked into every program,
# bring a library of their own, which skips the case that the program needs
# no other.
ci_build("clang SafeStack" FLAGS -fsanitize=safe-stack LINK_FLAGS -fsanitize=safe-stack
    SKIPS runtime-library ARGS -G Ninja ${clang})
ci_build("clang XRay" FLAGS -fxray-instrument LINK_FLAGS -fxray-instrument
    SKIPS runtime-library ARGS -G Ninja ${clang})

# GCC's split stack, whose code calls a runtime of libgcc_s that the fault
# libraries go without.
ci_build("split stack" FLAGS -fsplit-stack LINK_FLAGS -fsplit-stack ARGS -G Ninja)

# clang's sanitizer coverage and a fuzzer's instrumentation, which the
# fault libraries go without, as no runtime for them is loaded with them.
ci_build("clang sanitizer coverage" FLAGS -fsanitize-coverage=trace-pc-guard SKIPS sanitized
    ARGS -G Ninja ${clang})
ci_build("fuzzer instrumentation" FLAGS -fsanitize=fuzzer-no-link SKIPS sanitized
    ARGS -G Ninja ${clang})
