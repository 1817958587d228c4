# Skips for the cases that what a build links in defeats, instrumentation,
# a sanitizer's runtime or an allocator, each found by what the files that
# the case runs do, or are, so that no build has to say what it is.

# unless_instrumented WHAT FILE...: skips the case where any FILE, a program
# or a library that the cases preload, carries instrumentation that writes
# counts or a profile as it ends, as coverage and profiling builds' do
# (GCC's and clang's coverage and -fprofile-generate, and gprof's -pg),
# saying what that instrumentation does that defeats the case. So each FILE
# is run, a library preloaded into a program of the system's, with what
# each kind writes sent to a folder of its own, and the instrumentation is
# found by what it writes there.
unless_instrumented() {
    local what=$1 file counts written
    shift
    for file; do
        counts=$(mktemp -d "$BATS_TEST_TMPDIR/counts.XXXXXX")
        if [[ $file == *.so ]]; then
            set -- env LD_PRELOAD="$file" true
        else
            set -- "$file"
        fi
        GCOV_PREFIX=$counts GCOV_PREFIX_STRIP=1000 GMON_OUT_PREFIX=$counts/gmon \
            LLVM_PROFILE_FILE=$counts/%p.profraw "$@" >/dev/null 2>&1 </dev/null || true
        written=$(find "$counts" -mindepth 1 -printf '%f\n' -quit)
        if [[ -n $written ]]; then
            skip "${file##*/} has instrumentation that writes a profile as it ends ($written), which $what"
        fi
    done
}

# unless_sanitized WHAT: skips the case where the program carries a
# sanitizer's runtime, saying what that runtime does that defeats the case.
# The runtime is found by its interface, which the program imports, or
# exports, among its dynamic symbols however it is linked, stripped too.
unless_sanitized() {
    if readelf --dyn-syms --wide "$SEQUENCE" | grep -qE ' __[a-z]*san_[a-z_]+(@.*)?$'; then
        skip "${SEQUENCE##*/} carries a sanitizer's runtime, which $1"
    fi
}

# unless_allocations_fail COMMAND...: skips the case where COMMAND, the
# allocation probe run as the case runs the program, with allocation_fails
# preloaded, does not see its allocations fail
# (tests/allocation_probe.cpp says how it tries): where something serves the
# program's allocations in place of the fault, or keeps the program from
# starting behind it, the fault would fail nothing.
unless_allocations_fail() {
    local status=0
    "$@" >/dev/null 2>&1 </dev/null || status=$?
    if ((status != 0)); then
        skip "a program built as ${SEQUENCE##*/} is does not see its allocation fail with allocation_fails preloaded (exit status $status), so the fault would fail nothing"
    fi
}

# unless_brought_by_flags LIBRARY...: skips the case where each LIBRARY
# that the program needs, but the C library, is needed too by FLAGS_PROBE,
# a C program that needs nothing, built with the build's flags alone
# (tests/flags_probe.c): a runtime that the flags link into every program,
# as clang's SafeStack and XRay do, brings it, not the program's code or how
# the program is linked. Without FLAGS_PROBE, or such a LIBRARY, nothing is
# skipped.
unless_brought_by_flags() {
    local library brought others=()
    for library; do
        if [[ $library != libc.so.6 ]]; then
            others+=("$library")
        fi
    done
    if [[ -z ${FLAGS_PROBE-} ]] || ((${#others[@]} == 0)); then
        return 0
    fi
    brought=$(readelf --dynamic --wide "$FLAGS_PROBE" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
    for library in "${others[@]}"; do
        if ! grep -qxF "$library" <<<"$brought"; then
            return 0
        fi
    done
    skip "${SEQUENCE##*/} needs ${others[*]}, which the build's flags link into every program: ${FLAGS_PROBE##*/}, which needs nothing, needs it too"
}
