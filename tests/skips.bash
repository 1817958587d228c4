# Skips for the cases that a build's instrumentation defeats, each found in
# the files that the case runs, so that no build has to say what it is.

# unless_instrumented WHAT FILE...: skips the case where any FILE, a program
# or a library that the cases preload, carries coverage instrumentation, as
# a coverage build's do, saying what that instrumentation does that defeats
# the case. GCC's and clang's both write their counts at exit, so each FILE
# is run, a library preloaded into a program of the system's, with the
# counts sent to a folder of its own, and the instrumentation is found by
# the counts that it writes there.
unless_instrumented() {
    local what=$1 file counts
    shift
    for file; do
        counts=$(mktemp -d "$BATS_TEST_TMPDIR/counts.XXXXXX")
        if [[ $file == *.so ]]; then
            set -- env LD_PRELOAD="$file" true
        else
            set -- "$file"
        fi
        GCOV_PREFIX=$counts GCOV_PREFIX_STRIP=1000 LLVM_PROFILE_FILE=$counts/%p.profraw \
            "$@" >/dev/null 2>&1 </dev/null || true
        if [ -n "$(ls -A "$counts")" ]; then
            skip "${file##*/} has coverage instrumentation, which $what"
        fi
    done
}

# unless_sanitized SANITIZER WHAT: skips the case where the program carries
# the runtime of SANITIZER (address, undefined, or any), saying what that
# runtime does that defeats the case. The runtime is found by its
# interface, which the program imports, or exports, among its dynamic
# symbols however it is linked, stripped too.
unless_sanitized() {
    local name pattern
    case $1 in
    address) name=AddressSanitizer pattern=asan ;;
    undefined) name=UndefinedBehaviorSanitizer pattern=ubsan ;;
    any) name="a sanitizer" pattern='(a|hwa|l|m|t|ub)san' ;;
    esac
    if readelf --dyn-syms --wide "$SEQUENCE" | grep -qE " __${pattern}_[a-z_]+(@.*)?$"; then
        skip "${SEQUENCE##*/} carries the runtime of $name, which $2"
    fi
}
