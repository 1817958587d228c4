# Skips for the cases that what a build links in defeats, instrumentation,
# a sanitizer's runtime or an allocator, each found in the files that the
# case runs, so that no build has to say what it is.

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

# unless_own_allocator ALLOCATOR...: skips the case where the program serves
# the C library's allocators itself: where it, or a library that it loads
# other than the C library, defines any ALLOCATOR among its dynamic
# symbols, as a sanitizer's runtime, linked in or loaded, or an allocator of
# its own does. The loader finds such a definition before a preloaded one,
# so a fault library would count and fail nothing.
unless_own_allocator() {
    local object names
    names=$(IFS='|' && echo "$*")
    for object in "$SEQUENCE" $(LD_TRACE_LOADED_OBJECTS=1 "$SEQUENCE" </dev/null 2>/dev/null |
        sed -n 's/.* => \(\/.*\) (0x[0-9a-f]*)$/\1/p'); do
        [[ ${object##*/} != libc.so.* ]] || continue
        if readelf --dyn-syms --wide "$object" |
            awk -v names="^($names)(@.*)?$" '$7 != "UND" && $8 ~ names { found = 1 } END { exit !found }'; then
            skip "${object##*/} defines the C library's allocators, which serve the program in place of the preloaded ones"
        fi
    done
}
