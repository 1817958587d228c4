# checks: an arm64 cross build stops at configure with tests on, and builds with them off, its link options tried by an emulator
# needs: clang qemu-user-static binutils-aarch64-linux-gnu libc6-dev-arm64-cross libstdc++-dev-arm64-cross
# By clang, as Debian's cross g++ cannot be installed beside g++-multilib.
# With the tests on, configure stops, an emulator or none; with them off,
# the program is for arm64, and where an emulator is named, the link
# options are tried through it, and the program that it runs prints the
# line.
set(arm64 -G Ninja -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=aarch64
    -DCMAKE_C_COMPILER=clang -DCMAKE_C_COMPILER_TARGET=aarch64-linux-gnu
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_COMPILER_TARGET=aarch64-linux-gnu)
# The static emulator, named as the release names it.
ci_tool(qemu qemu-aarch64-static qemu-aarch64)
set(emulator ${qemu} -L /usr/aarch64-linux-gnu)
# The emulator's list, which add_test would split, is kept as one argument.
string(REPLACE ";" "$<SEMICOLON>" emulator_argument "${emulator}")
set(named "-DCMAKE_CROSSCOMPILING_EMULATOR=${emulator_argument}")
set(stops "This machine cannot run what the build makes" -DBUILD_TESTING=OFF)
ci_build(arm64 STOPS ${stops} ARGS ${arm64})
ci_build("arm64 with an emulator" STOPS ${stops} ARGS ${arm64} ${named})
ci_build("arm64, tests off" MACHINE AArch64 NO_TESTS ARGS ${arm64} -DBUILD_TESTING=OFF)
ci_build("arm64 with an emulator, tests off" MACHINE AArch64 NO_TESTS
    ARGS ${arm64} ${named} -DBUILD_TESTING=OFF)
# The options that the emulator ran are kept, --gc-sections among them, so
# that program is the smaller; and it prints the line under the emulator.
ci_step("arm64 with an emulator, tests off/smaller and runs"
        NEEDS "arm64, tests off" "arm64 with an emulator, tests off" TOOLS ${qemu}
        SCRIPT emulated
                "${WORK}/arm64 with an emulator, tests off/sequence"
                "${WORK}/arm64, tests off/sequence" ${emulator_argument})
