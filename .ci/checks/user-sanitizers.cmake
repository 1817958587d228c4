# checks: the tests pass with sanitizers in the user's flags, or configure stops where they cannot
# needs: clang libclang-rt-dev make lld
# Sanitizers in the user's own flags, as developers and distributions'
# sanitizer rebuilds build, with each generator, as the options that keep
# the sanitizers out of the fault libraries are to come after LDFLAGS on
# each generator's link line (tests/CMakeLists.txt).
set(clang -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
set(both -fsanitize=address,undefined)
ci_build("ASan and UBSan" FLAGS ${both} LINK_FLAGS ${both}
    SKIPS without-memory sanitized ARGS -G Ninja)
ci_build("ASan and UBSan, Unix Makefiles" FLAGS ${both} LINK_FLAGS ${both}
    SKIPS without-memory sanitized ARGS -G "Unix Makefiles")
ci_build("UBSan by clang" FLAGS -fsanitize=undefined LINK_FLAGS -fsanitize=undefined
    SKIPS sanitized ARGS -G Ninja ${clang})
# A runtime linked into the program, which then serves the allocators
# itself.
set(static "-fsanitize=address -static-libasan")
ci_build("ASan linked in" FLAGS ${static} LINK_FLAGS ${static}
    SKIPS without-memory sanitized ARGS -G Ninja)
# UndefinedBehaviorSanitizer's runtime linked in, with which the program
# links and runs, and the allocation probe does not link, as the part of
# the runtime that its link pulls in needs a symbol of the C++ library's
# that the link no longer takes: configure stops, naming the probe.
set(static "-fsanitize=undefined -static-libubsan")
ci_build("UBSan linked in" FLAGS ${static} LINK_FLAGS ${static}
    STOPS "tests/allocation_probe, a program that the tests build, does not work as it is built"
        "Tried again without -static-libubsan,"
    ARGS -G Ninja)
ci_build("UBSan linked in, tests off" FLAGS ${static} LINK_FLAGS ${static}
    NO_TESTS ARGS -G Ninja -DBUILD_TESTING=OFF)
ci_step("UBSan linked in, tests off/runs" NEEDS "UBSan linked in, tests off"
        COMMAND ${CMAKE_COMMAND} -E env "${WORK}/UBSan linked in, tests off/sequence")

# Control-flow integrity, which takes link-time optimisation and hidden
# visibility, which the fault libraries go without.
set(cfi "-flto -fvisibility=hidden -fsanitize=cfi")
ci_build("CFI by clang" FLAGS ${cfi} LINK_FLAGS "${cfi} -fuse-ld=lld" ARGS -G Ninja ${clang})

# tests/heap_fails.h says how each sanitizer's runtime meets the tests'
# heap, and which of them stop the configure. LeakSanitizer by g++, and
# ThreadSanitizer in LDFLAGS alone, pass, skipping the cases that need no
# memory.
ci_build("Leak by g++" FLAGS -fsanitize=leak LINK_FLAGS -fsanitize=leak SKIPS without-memory sanitized
    ARGS -G Ninja)
ci_build("Thread in LDFLAGS alone" LINK_FLAGS -fsanitize=thread SKIPS without-memory sanitized
    ARGS -G Ninja)

# The others stop the configure, however their flags reach it: in CFLAGS
# and CXXFLAGS, or in the build type's own flags; MemorySanitizer stops at
# the GoogleTest program, which is tried first, as it does at a program of
# the C++ library alone.
set(heap "A program that serves its own heap as term_test does")
set(gtest "A GoogleTest program built with this build's flags")
ci_build("Thread by g++" FLAGS -fsanitize=thread LINK_FLAGS -fsanitize=thread
    STOPS ${heap} "Tried again without -fsanitize=thread," -DBUILD_TESTING=OFF ARGS -G Ninja)
foreach(stop Leak:heap Thread:heap)
    string(REGEX REPLACE ":.*" "" sanitizer ${stop})
    string(REGEX REPLACE ".*:" "" stop ${stop})
    string(TOLOWER ${sanitizer} flag)
    ci_build("${sanitizer} by clang" FLAGS -fsanitize=${flag}
        LINK_FLAGS -fsanitize=${flag} STOPS ${${stop}} -DBUILD_TESTING=OFF ARGS -G Ninja ${clang})
endforeach()
ci_build("Memory by clang" FLAGS -fsanitize=memory LINK_FLAGS -fsanitize=memory
    STOPS ${gtest} "the C++ library, as installed, does not work with -fsanitize=memory"
        -DBUILD_TESTING=OFF
    ARGS -G Ninja ${clang})
ci_build("Thread in the Release flags" STOPS ${heap} -DBUILD_TESTING=OFF
    ARGS -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O3 -DNDEBUG -fsanitize=thread")
# The same in a build of many configurations, whose default is Release.
ci_build("Thread in the Release flags of a multi-config build" STOPS ${heap} -DBUILD_TESTING=OFF
    ARGS -G "Ninja Multi-Config" -DCMAKE_DEFAULT_BUILD_TYPE=Release
        "-DCMAKE_CXX_FLAGS_RELEASE=-O3 -DNDEBUG -fsanitize=thread")

# AddressSanitizer's shared runtime by clang, which the loader does not
# find, as it lies in clang's own folder: configure stops, naming the
# sanitizer, as the program without it runs.
set(shared "-fsanitize=address -shared-libasan")
ci_build("ASan's shared runtime by clang" FLAGS ${shared} LINK_FLAGS ${shared}
    STOPS "A small C++ program built with this build's flags does not" "so neither would the program"
        "the sanitizer that the build asks for (-fsanitize=address)"
    ARGS -G Ninja ${clang})

# clang's report of implicit conversions, which are not undefined, and
# which it makes on standard error where term_test's death tests read the
# program's message: configure stops, naming the sanitizer.
ci_build("implicit conversions by clang" FLAGS -fsanitize=implicit-conversion
    LINK_FLAGS -fsanitize=implicit-conversion
    STOPS "A program that writes a negative number with std::to_chars"
        "Tried again without -fsanitize=implicit-conversion," -DBUILD_TESTING=OFF
    ARGS -G Ninja ${clang})

# AddressSanitizer's coverage, which ASAN_OPTIONS turns on, writes a file
# and a line on standard error as each program ends: configure stops,
# naming the variable.
set(coverage "-fsanitize=address -fsanitize-coverage=trace-pc-guard")
ci_build("coverage written by ASan at exit" FLAGS ${coverage} LINK_FLAGS ${coverage}
    ENV ASAN_OPTIONS=coverage=1
    STOPS "A program that writes a negative number with std::to_chars"
        "Tried again without ASAN_OPTIONS=coverage=1, which the environment sets,"
        "SanitizerCoverage: " -DBUILD_TESTING=OFF
    ARGS -G Ninja ${clang})

# clang's HWAddressSanitizer, which x86-64 programs cannot have, stops the
# configure, with the tests on and off: clang 14 and 19 link no program
# with it, clang 21 links one that does not run.
set(hwaddress -fsanitize=hwaddress)
foreach(testing ON OFF)
    ci_build("HWAddress by clang, tests ${testing}" FLAGS ${hwaddress} LINK_FLAGS ${hwaddress}
        STOPS "A small C++ program built with this build's flags does not" "so neither would the program"
            "the sanitizer that the build asks for (-fsanitize=hwaddress)"
        ARGS -G Ninja ${clang} -DBUILD_TESTING=${testing})
endforeach()
