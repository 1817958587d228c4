#!/usr/bin/env bats
# The program as its users run it: the bytes it writes to standard output and
# standard error, and its exit status, with its output sent to different places.
# Each case's script is expanded by the bash that runs it, not here.
# shellcheck disable=SC2016

setup() {
    : "${SEQUENCE:?set SEQUENCE to the program under test}"
    SEQUENCE=$(readlink -f "$SEQUENCE")
    export SEQUENCE
    cd "$BATS_TEST_TMPDIR" || exit
}

line=$'The #5 term in the sequence is 21\n'

# expect STATUS STDOUT STDERR SCRIPT
# Runs SCRIPT in bash, with its standard output and standard error in files,
# and compares its exit status and both files, byte for byte.
expect() {
    local status=0
    bash -c "$4" >stdout 2>stderr || status=$?
    diff -u <(printf %s "$2") stdout
    diff -u <(printf %s "$3") stderr
    if [ "$status" -ne "$1" ]; then
        echo "exit status $status, expected $1"
        return 1
    fi
}

# A pipe whose reader has gone: fd 3 opens the FIFO for reading and writing,
# so that fd 4 can open it for writing without blocking, and then closes.
gone='mkfifo fifo; exec 3<>fifo 4>fifo 3<&-'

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
