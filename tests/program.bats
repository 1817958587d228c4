#!/usr/bin/env bats
# The program as its users run it: the bytes it writes to standard output and
# standard error, and its exit status, with its output sent to different places;
# and the libraries that the cases preload to make a fault.
# Each case's script is run by a bash of its own, which expands the names in
# it, such as $SEQUENCE. Where a script is written in double quotes, the
# snippets $gone, $closing, $failing, $starved, $closing_starved and $calls
# are spliced in here, where it is written; the names in those snippets, and
# those written as \$SEQUENCE, are left for that bash to expand.
# shellcheck disable=SC2016

load skips

setup() {
    : "${SEQUENCE:?set SEQUENCE to the program under test}"
    SEQUENCE=$(readlink -f "$SEQUENCE")
    export SEQUENCE
    STRACE=${STRACE:-strace}
    local helper
    for helper in CLOSE_FAILS ALLOCATION_FAILS ALLOCATE ALLOCATION_PROBE; do
        if [ -n "${!helper-}" ]; then
            export "$helper=$(readlink -f "${!helper}")"
        fi
    done
    cd "$BATS_TEST_TMPDIR" || exit
    # The loader splits LD_PRELOAD at blanks and colons, and env takes a
    # word with a "=" in it for a variable to set, and a folder's path may
    # hold any of them, so each fault library is preloaded, and each program
    # run, by a link to it in the case's own folder, named by a path
    # relative to that folder.
    for helper in SEQUENCE CLOSE_FAILS ALLOCATION_FAILS ALLOCATE ALLOCATION_PROBE; do
        if [ -n "${!helper-}" ]; then
            ln -s "${!helper}" "${!helper##*/}"
            export "$helper=./${!helper##*/}"
        fi
    done
}

line=$'The #5 term in the sequence is 21\n'

# expect STATUS STDOUT STDERR SCRIPT
# Runs SCRIPT in bash, with its standard output and standard error in files,
# and compares its exit status and both files, byte for byte. A failing case
# shows each of the three that differs.
expect() {
    local status=0 differs=0
    bash -c "$4" >stdout 2>stderr || status=$?
    diff -u --label 'expected stdout' --label stdout <(printf %s "$2") stdout || differs=1
    diff -u --label 'expected stderr' --label stderr <(printf %s "$3") stderr || differs=1
    if [ "$status" -ne "$1" ]; then
        echo "exit status $status, expected $1"
        differs=1
    fi
    return "$differs"
}

# needs_fault VARIABLE WHAT: a fault comes from a library that the case
# preloads, named by VARIABLE.
needs_fault() {
    if [ -z "${!1-}" ]; then
        echo "set $1 to the library that makes $2 fail"
        return 1
    fi
}
# needs_allocate: the cases of allocation_fails.c itself run allocate, a
# program of the tests' that calls each allocator that the library replaces.
needs_allocate() {
    needs_fault ALLOCATION_FAILS allocation || return
    if [ -z "${ALLOCATE-}" ]; then
        echo "set ALLOCATE to the program that calls each allocator"
        return 1
    fi
}
# AddressSanitizer's runtime, where it is a library of its own, refuses to
# start behind a preloaded library, whose functions could take the place of
# its own; close_fails's close is to do just that. The user's own options
# stay, and come first, so that these hold.
closing='ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 LD_PRELOAD=$CLOSE_FAILS CLOSE_FAILS_WITH'
failing='LD_PRELOAD=$ALLOCATION_FAILS ALLOCATION_FAILS_AT'
# The program with allocation_fails preloaded, where the case sets its
# variables for the whole script; and with close_fails preloaded beside it,
# as $closing preloads it alone.
starved='LD_PRELOAD=$ALLOCATION_FAILS'
closing_starved='ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 LD_PRELOAD="$CLOSE_FAILS $ALLOCATION_FAILS" CLOSE_FAILS_WITH'

# allocations SCRIPT: runs SCRIPT as expect does, where SCRIPT runs a
# program with allocation_fails preloaded, with ALLOCATIONS_COUNTED_TO
# naming a descriptor of the file count, and prints the count that the
# program wrote last, or nothing if it wrote none. The descriptor is 9, which
# no script here opens: $gone takes 3 and 4. SCRIPT's output is left in
# counted.
allocations() {
    ALLOCATIONS_COUNTED_TO=9 bash -c "$1" 9>count >counted 2>&1 || true
    tail -n 1 count
}

# expect_without_memory STATUS STDOUT STDERR SCRIPT: runs SCRIPT as expect
# does, where SCRIPT runs the program with allocation_fails preloaded, as
# $starved or $closing_starved does: first with every allocation failing and
# then with each allocation that such a run makes failing alone. Only the
# program is preloaded, so that the fault is the program's and not that of
# the shell or of env; ALLOCATION_FAILS_AT and ALLOCATIONS_COUNTED_TO are set
# for the whole script, as only the library reads them. The allocations are
# counted by the same script, so they are those of the path that the case
# takes. The allocation probe, a program linked as this one is, first shows
# that the fault makes its allocations fail, so that a program that
# allocates nothing passes, as it should, and a fault that replaces nothing
# skips, saying so, rather than pass. The fault library writes the count
# once it is loaded and at each allocation, so any count, 0 too, shows that
# it was loaded, however the program ends; with none, the runs below would
# fail nothing.
expect_without_memory() {
    local count at
    if [ -z "${ALLOCATION_PROBE-}" ]; then
        echo "set ALLOCATION_PROBE to the program that is linked as the program is and allocates"
        return 1
    fi
    unless_instrumented "takes memory of its own" "$SEQUENCE" "$ALLOCATION_FAILS"
    unless_allocations_fail env LD_PRELOAD="$ALLOCATION_FAILS" "$ALLOCATION_PROBE"
    count=$(allocations "$4")
    if ! [[ $count =~ ^[0-9]+$ ]]; then
        echo "expected a count of the program's allocations, to show that the fault was loaded; found '$count'"
        cat counted
        return 1
    fi
    ALLOCATION_FAILS_AT=1- expect "$1" "$2" "$3" "$4" || {
        echo "with every allocation failing"
        return 1
    }
    for ((at = 1; at <= count; at++)); do
        ALLOCATION_FAILS_AT=$at expect "$1" "$2" "$3" "$4" || {
            echo "with allocation $at of $count failing"
            return 1
        }
    done
}

# The allocators that allocation_fails.c replaces, in the order in which
# allocate calls them in its cases below.
allocators=(malloc calloc realloc aligned_alloc posix_memalign memalign valloc pvalloc)

# A pipe whose reader has gone: fd 3 opens the FIFO for reading and writing,
# so that fd 4 can open it for writing without blocking, and then closes.
# The FIFO's name goes once it is open, so that a case can run this again.
gone='mkfifo fifo; exec 3<>fifo 4>fifo 3<&-; rm fifo'

@test "writes the line to a file and exits 0" { expect 0 "$line" '' '"$SEQUENCE"'; }
@test "writes the line to a pipe and exits 0" { expect 0 "$line" '' 'set -o pipefail; "$SEQUENCE" | cat'; }
@test "ignores its arguments" { expect 0 "$line" '' '"$SEQUENCE" 7 --help -x ""'; }
@test "ignores standard input" { expect 0 "$line" '' 'echo 9 | "$SEQUENCE"'; }
@test "runs with standard input closed" { expect 0 "$line" '' '"$SEQUENCE" <&-'; }
@test "reports a closed standard output" { expect 1 '' $'sequence: write error: Bad file descriptor\n' '"$SEQUENCE" >&-'; }
@test "reports a full device" { expect 1 '' $'sequence: write error: No space left on device\n' '"$SEQUENCE" >/dev/full'; }
@test "reports a reader that has gone when SIGPIPE is ignored" { expect 1 '' $'sequence: write error: Broken pipe\n' "$gone; env --ignore-signal=PIPE \"\$SEQUENCE\" >&4"; }
@test "dies of SIGPIPE when the reader has gone" { expect 141 '' '' "$gone; env --default-signal=PIPE \"\$SEQUENCE\" >&4"; }
@test "exits 1 when standard error cannot be written either" { expect 1 '' '' '"$SEQUENCE" >/dev/full 2>/dev/full'; }
@test "reports an I/O error at close" { needs_fault CLOSE_FAILS close; expect 1 "$line" $'sequence: write error: Input/output error\n' "$closing=EIO \"\$SEQUENCE\""; }
@test "reports an exceeded quota at close" { needs_fault CLOSE_FAILS close; expect 1 "$line" $'sequence: write error: Disk quota exceeded\n' "$closing=EDQUOT \"\$SEQUENCE\""; }
@test "reports a full device at close" { needs_fault CLOSE_FAILS close; expect 1 "$line" $'sequence: write error: No space left on device\n' "$closing=ENOSPC \"\$SEQUENCE\""; }
@test "reports a failed write once, not again at close" { needs_fault CLOSE_FAILS close; expect 1 '' $'sequence: write error: No space left on device\n' "$closing=EIO \"\$SEQUENCE\" >/dev/full"; }
@test "writes the line to a file when no memory can be allocated" { needs_fault ALLOCATION_FAILS allocation; expect_without_memory 0 "$line" '' "$starved \"\$SEQUENCE\""; }
@test "reports a full device when no memory can be allocated" { needs_fault ALLOCATION_FAILS allocation; expect_without_memory 1 '' $'sequence: write error: No space left on device\n' "$starved \"\$SEQUENCE\" >/dev/full"; }
@test "reports a closed standard output when no memory can be allocated" { needs_fault ALLOCATION_FAILS allocation; expect_without_memory 1 '' $'sequence: write error: Bad file descriptor\n' "$starved \"\$SEQUENCE\" >&-"; }
@test "reports a reader that has gone when SIGPIPE is ignored and no memory can be allocated" { needs_fault ALLOCATION_FAILS allocation; expect_without_memory 1 '' $'sequence: write error: Broken pipe\n' "$gone; env --ignore-signal=PIPE $starved \"\$SEQUENCE\" >&4"; }
@test "exits 1 when standard error cannot be written either and no memory can be allocated" { needs_fault ALLOCATION_FAILS allocation; expect_without_memory 1 '' '' "$starved \"\$SEQUENCE\" >/dev/full 2>/dev/full"; }
@test "reports an I/O error at close when no memory can be allocated" { needs_fault CLOSE_FAILS close; needs_fault ALLOCATION_FAILS allocation; expect_without_memory 1 "$line" $'sequence: write error: Input/output error\n' "$closing_starved=EIO \"\$SEQUENCE\""; }
@test "exits 1 when close fails and standard error cannot be written either and no memory can be allocated" { needs_fault CLOSE_FAILS close; needs_fault ALLOCATION_FAILS allocation; expect_without_memory 1 "$line" '' "$closing_starved=EIO \"\$SEQUENCE\" 2>/dev/full"; }

# allocation_fails.c says why a library that a case preloads needs no
# library but the C library.
@test "preloads faults that need no library but the C library" {
    needs_fault CLOSE_FAILS close
    needs_fault ALLOCATION_FAILS allocation
    local fault needed
    for fault in "$CLOSE_FAILS" "$ALLOCATION_FAILS"; do
        needed=$(readelf --dynamic --wide "$fault" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p' | tr '\n' ' ')
        if [ "$needed" != "libc.so.6 " ]; then
            unless_instrumented "needs '${needed% }'" "$fault"
            echo "${fault##*/} needs '$needed', not libc.so.6 alone"
            return 1
        fi
    done
}

# allocate calls each of the allocators above once in the cases below. After
# them in $calls, it asks posix_memalign for an alignment that is no power
# of two, which fails with EINVAL before anything is allocated, and is not
# counted.
calls="${allocators[*]} posix_memalign-24"

# gives [N...]: what allocate writes for $calls where the allocations
# numbered N fail.
gives() {
    local call at=0
    for call in "${allocators[@]}"; do
        at=$((at + 1))
        if [[ " $* " == *" $at "* ]]; then
            echo "$call: ENOMEM"
        else
            echo "$call: memory"
        fi
    done
    echo 'posix_memalign-24: EINVAL'
}

# The C library's own allocators are what allocation_fails hands its calls
# to, so they are what it is compared with, whatever allocator the shell
# preloads.
@test "allocation_fails leaves every allocator as it is while none is to fail" {
    needs_allocate
    expect 0 "$(gives)"$'\n' '' "env -u LD_PRELOAD \"\$ALLOCATE\" return $calls" || return
    expect 0 "$(gives)"$'\n' '' "LD_PRELOAD=\$ALLOCATION_FAILS \"\$ALLOCATE\" return $calls"
}

@test "allocation_fails makes each allocator fail as it makes malloc fail" {
    needs_allocate
    unless_instrumented "allocates beside the calls that are to fail" "$ALLOCATE" "$ALLOCATION_FAILS"
    local at last=${#allocators[@]}
    for ((at = 1; at <= last; at++)); do
        expect 0 "$(gives "$at")"$'\n' '' "$failing=$at \"\$ALLOCATE\" return $calls" || {
            echo "with allocation $at failing"
            return 1
        }
    done
    # shellcheck disable=SC2046 # one number a word
    expect 0 "$(gives $(seq 6 "$last"))"$'\n' '' "$failing=6- \"\$ALLOCATE\" return $calls"
}

@test "allocation_fails writes the count however the program ends" {
    needs_allocate
    unless_instrumented "allocates beside the calls that are counted" "$ALLOCATE" "$ALLOCATION_FAILS"
    local ending counted expected made count
    for ending in return exit _Exit; do
        for counted in '0:' '2:malloc posix_memalign-24 aligned_alloc'; do
            expected=${counted%%:*} made=${counted#*:}
            count=$(allocations "$starved \"\$ALLOCATE\" $ending $made")
            if [ "$count" != "$expected" ]; then
                echo "expected a count of $expected after '$made' and $ending; found '$count'"
                cat counted
                return 1
            fi
        done
    done
}

# trace STDOUT: runs the program with its standard output sent to STDOUT
# and its standard error to a file, and prints the writes and closes of
# both that strace records. LeakSanitizer refuses to run under strace, so it
# is off for these runs alone, after the user's own options: AddressSanitizer
# reads them from ASAN_OPTIONS, LeakSanitizer on its own from LSAN_OPTIONS.
trace() {
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
        LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}detect_leaks=0 \
        "$STRACE" -o trace -qq -s 100 -e trace=write,close "$SEQUENCE" >"$1" 2>stderr || true
    sed -En '/^(write|close)\([12][,)]/s/\) +=/) =/p' trace
}

# expect_trace STDOUT EXPECTED: runs trace, and compares the lines that it
# prints with EXPECTED, showing any difference.
expect_trace() {
    trace "$1" >traced
    diff -u --label 'expected trace' --label trace <(printf '%s\n' "$2") traced
}

@test "writes the line in one write, then closes standard output and writes nothing more" {
    unless_instrumented "writes its counts at exit to a file that it opens once standard output is closed, as descriptor 1" "$SEQUENCE"
    expect_trace stdout 'write(1, "The #5 term in the sequence is 21\n", 34) = 34
close(1) = 0'
}

@test "writes its diagnostic in one write" {
    expect_trace /dev/full 'write(1, "The #5 term in the sequence is 21\n", 34) = -1 ENOSPC (No space left on device)
write(2, "sequence: write error: No space left on device\n", 47) = 47'
}
