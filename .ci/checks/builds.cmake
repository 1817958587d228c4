# checks: builds as users and distributions make them pass their tests, or stop at configure where the tests cannot work
# needs: make libjemalloc-dev libgoogle-perftools-dev libmimalloc-dev valgrind
# A plain configure, with no build type, and a Debug one, each with the
# C++ library's assertions on, as Arch's and Fedora's packages have them:
# tests/allocation_fails.c says why they matter to the tests.
ci_build(plain CXX_FLAGS -D_GLIBCXX_ASSERTIONS ARGS -G Ninja)
ci_build(Debug CXX_FLAGS -D_GLIBCXX_ASSERTIONS ARGS -G Ninja -DCMAKE_BUILD_TYPE=Debug)

# Arch's makepkg, with the flags that Arch gives every package, LTO among
# them.
ci_build(Arch
    FLAGS "-march=x86-64 -mtune=generic -O2 -pipe -fno-plt -fexceptions
        -Wp,-D_FORTIFY_SOURCE=3 -Wformat -Werror=format-security -fstack-clash-protection
        -fcf-protection -fno-omit-frame-pointer -mno-omit-leaf-frame-pointer -flto=auto"
    CXX_FLAGS -Wp,-D_GLIBCXX_ASSERTIONS
    LINK_FLAGS "-Wl,-O1 -Wl,--sort-common -Wl,--as-needed -Wl,-z,relro -Wl,-z,now
        -Wl,-z,pack-relative-relocs -flto=auto"
    ARGS -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr)

# Fedora's %cmake, with the flags that Fedora gives every package, without
# the -specs files that only Fedora has.
ci_build(Fedora
    FLAGS "-O2 -flto=auto -ffat-lto-objects -fexceptions -g -grecord-gcc-switches -pipe -Wall
        -Werror=format-security -Wp,-U_FORTIFY_SOURCE,-D_FORTIFY_SOURCE=3
        -Wp,-D_GLIBCXX_ASSERTIONS -fstack-protector-strong -m64 -march=x86-64 -mtune=generic
        -fasynchronous-unwind-tables -fstack-clash-protection -fcf-protection
        -mtls-dialect=gnu2 -fno-omit-frame-pointer -mno-omit-leaf-frame-pointer"
    LINK_FLAGS "-Wl,-z,relro -Wl,--as-needed -Wl,-z,pack-relative-relocs -Wl,-z,now
        -flto=auto -Wl,--build-id=sha1"
    ARGS -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_SHARED_LIBS=ON)

# A build of two configurations, tested in each: each configuration's tests
# run its own term_test.
ci_build("Ninja Multi-Config"
    ARGS -G "Ninja Multi-Config" "-DCMAKE_CONFIGURATION_TYPES=Debug$<SEMICOLON>Release"
        -DCMAKE_CROSS_CONFIGS=all -DCMAKE_DEFAULT_CONFIGS=all)

# A build that names this system in CMAKE_SYSTEM_NAME, as many a toolchain
# file does, which makes CMake take the build as cross: it runs its tests, and links the program as the
# plain build does, byte for byte.
ci_build("native toolchain file" CXX_FLAGS -D_GLIBCXX_ASSERTIONS
    ARGS -G Ninja -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=x86_64)
ci_step("native toolchain file/same program as plain"
        NEEDS plain "native toolchain file"
        COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/plain/sequence
                "${WORK}/native toolchain file/sequence")

# The build type's link flags, which CMake puts before its -pie, where
# -static-pie is then overruled: the build links as a plain Release build
# does, with the tests on and off, and the program is the same.
set(static_pie -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXE_LINKER_FLAGS_RELEASE=-static-pie)
ci_build("static-pie in the Release link flags" ARGS -G Ninja ${static_pie})
ci_build("Release, tests off" NO_TESTS ARGS -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF)
ci_build("static-pie in the Release link flags, tests off" NO_TESTS
    ARGS -G Ninja ${static_pie} -DBUILD_TESTING=OFF)
ci_step("static-pie in the Release link flags, tests off/same program as Release"
        NEEDS "Release, tests off" "static-pie in the Release link flags, tests off"
        COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/Release, tests off/sequence"
                "${WORK}/static-pie in the Release link flags, tests off/sequence")

ci_build("not position-independent"
    STOPS "The program is built position-independent" -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
    ARGS -G Ninja -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)

# The C++ library's debug mode, which changes the layout of its types,
# against the GoogleTest that Debian builds without it.
ci_build("C++ library's debug mode" CXX_FLAGS -D_GLIBCXX_DEBUG
    STOPS "A GoogleTest program built with this build's flags"
        "GoogleTest, as installed, does not work with -D_GLIBCXX_DEBUG" -DBUILD_TESTING=OFF
    ARGS -G Ninja)

# Flags that keep the test heap from working stop the configure, naming
# the flag that the heap works without, wherever it is given: static
# linking in the build type's link flags and in LDFLAGS, an allocator
# wrapped, and no exceptions, which the heap throws.
set(heap "A program that serves its own heap as term_test does")
ci_build("static in the Release link flags" STOPS ${heap} "Tried again without -static,"
    ARGS -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXE_LINKER_FLAGS_RELEASE=-static)
ci_build("static in LDFLAGS" LINK_FLAGS --static STOPS ${heap} "Tried again without --static,"
    ARGS -G Ninja)
ci_build("malloc wrapped" LINK_FLAGS -Wl,--wrap=malloc
    STOPS ${heap} "Tried again without -Wl,--wrap=malloc," ARGS -G Ninja)
ci_build("no exceptions" CXX_FLAGS -fno-exceptions
    STOPS ${heap} "Tried again without -fno-exceptions," ARGS -G Ninja)

# A link option that the linker does not know, in the build type's link
# flags, which no program links with: configure stops, and says that it
# could not tell which flag it is, as none that it knows to take away is
# there.
ci_build("unknown option in the Release link flags"
    STOPS "A small C++ program built with this build's flags does not"
        "so neither would the program" "Configure could not tell which of the build's flags"
    ARGS -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXE_LINKER_FLAGS_RELEASE=-Wl,--no-such-option)

# Hidden visibility, which the fault libraries keep from hiding what they
# replace.
ci_build("hidden visibility" FLAGS -fvisibility=hidden ARGS -G Ninja)

# An allocator that the build links, through the libraries that CMake gives
# every link and through LDFLAGS, each after --no-as-needed, which the
# program's own --as-needed would otherwise drop: the program needs it. The
# fault that makes allocation fail cannot reach an allocator that the
# program carries, and the program needs a library beyond the C library.
# jemalloc is linked both ways, tcmalloc and mimalloc through LDFLAGS.
set(allocator_skips without-memory "needs no library but the C library and its loader")
ci_build("jemalloc linked"
    SKIPS ${allocator_skips}
    ARGS -G Ninja "-DCMAKE_CXX_STANDARD_LIBRARIES=-Wl,--no-as-needed -ljemalloc")
ci_step("jemalloc linked/needs jemalloc" NEEDS "jemalloc linked"
        SCRIPT needs "${WORK}/jemalloc linked/sequence" libjemalloc.so)
foreach(name jemalloc tcmalloc mimalloc)
    set(build "${name} linked by LDFLAGS")
    ci_build("${build}" LINK_FLAGS "-Wl,--no-as-needed -l${name}"
        SKIPS ${allocator_skips} ARGS -G Ninja)
    ci_step("${build}/needs ${name}" NEEDS "${build}"
            SCRIPT needs "${WORK}/${build}/sequence" lib${name}.so)
endforeach()

# ctest -T memcheck runs valgrind on term_test and on the program, and
# finds nothing; ctest names each test that it found defects in, with their
# count, and its exit does not count them. It does so with the checker that
# the project finds, and with the one that a user names, from a tree and
# into a folder whose paths hold a blank. Under valgrind the cases take
# longer than a build, so the memory check starts before the builds where
# it can.
ci_tool(valgrind valgrind)
ci_build(memcheck NO_TESTS ARGS -G Ninja)
ci_build("memcheck, valgrind named" NO_TESTS FROM_COPY
    ARGS -G Ninja -DMEMORYCHECK_COMMAND=${valgrind})
foreach(build memcheck "memcheck, valgrind named")
    ci_step("${build}/memcheck" NEEDS "${build}" PROCESSORS ${CI_JOBS} COST 20 TOOLS ${valgrind}
            FAILS_ON "Defects: "
            COMMAND ctest --test-dir "${WORK}/${build}" -T memcheck --parallel ${CI_JOBS}
                    --no-tests=error -E "^(program|binary)$")
endforeach()
