# checks: a 32-bit build passes the linking checks of tests/binary.bats
# needs: g++-multilib
# The program built with -m32, which is for the 80386, is linked as the
# 64-bit one is, by the checks of tests/binary.bats, none of which is to
# skip; it is not otherwise tested. With the tests on, where
# GoogleTest is installed for 64-bit programs alone, configure stops and
# says that a GoogleTest for 32-bit programs is what is missing.
ci_tool(bats bats)
ci_build(m32 NO_TESTS CXX_FLAGS -m32 MACHINE "Intel 80386" ARGS --preset release)
ci_step(m32/linking NEEDS m32 TOOLS ${bats} ENV SEQUENCE=${WORK}/m32/sequence FAILS_ON " # skip"
        COMMAND ${bats} ${SOURCE}/tests/binary.bats)
ci_build("m32 with the tests" FLAGS -m32 STOPS "The tests need"
    "GoogleTest built for the machine that this build is for" "for a 32-bit program"
    ARGS -G Ninja)
