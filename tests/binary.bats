#!/usr/bin/env bats
# How the program is linked: what it needs from the system at run time.

load skips

setup() {
    : "${SEQUENCE:?set SEQUENCE to the program under test}"
}

# Read from the executable itself rather than from ldd, so that neither
# where the machine keeps its loader nor the architecture matters. The C
# library's own loader is named too, as the C++ runtime linked into the
# program takes its thread-local storage from it (__tls_get_addr); the
# unwinder's lookup of its tables, _dl_find_object, comes from libc.so.6,
# under whose versions readelf -V lists it.
@test "needs no library but the C library and its loader" {
    unless_sanitized "needs libraries of its own"
    run readelf --program-headers --dynamic --wide "$SEQUENCE"
    [ "$status" -eq 0 ]
    loader=$(sed -n 's|.*\[Requesting program interpreter: .*/\(.*\)\]$|\1|p' <<<"$output")
    [ -n "$loader" ]
    needed=$(sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p' <<<"$output" | grep -vxF "$loader" | tr '\n' ' ')
    read -ra libraries <<<"$needed"
    unless_brought_by_flags "${libraries[@]}"
    [ "$needed" = "libc.so.6 " ]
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
