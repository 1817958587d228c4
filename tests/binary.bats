#!/usr/bin/env bats
# How the program is linked: what it needs from the system at run time.

setup() {
    : "${SEQUENCE:?set SEQUENCE to the program under test}"
}

@test "needs only the C library and the loader" {
    run ldd "$SEQUENCE"
    [ "$status" -eq 0 ]
    libraries=$(awk '{ print $1 }' <<<"$output" | sort | tr '\n' ' ')
    [ "$libraries" = "/lib64/ld-linux-x86-64.so.2 libc.so.6 linux-vdso.so.1 " ]
}

@test "is a position-independent executable" {
    run readelf --dynamic "$SEQUENCE"
    [[ "$output" == *"Flags: "*PIE* ]]
}

@test "makes its relocated data read-only and its stack non-executable" {
    run readelf --program-headers --wide "$SEQUENCE"
    [[ "$output" == *GNU_RELRO* ]]
    stack=$(awk '$1 == "GNU_STACK" { print $(NF - 1) }' <<<"$output")
    [ "$stack" = RW ]
}
