# The cases that builds of a kind skip, each list under the kind's name, and
# why; tests/skips.bash says how each case finds what defeats it. CI names
# the kinds that each of its builds is to skip (.ci/CMakeLists.txt).

# The program or the fault library takes memory before the fault can fail
# it, or the program serves the allocators itself.
set(without-memory
    "writes the line to a file when no memory can be allocated"
    "reports a full device when no memory can be allocated"
    "reports a closed standard output when no memory can be allocated"
    "reports a reader that has gone when SIGPIPE is ignored and no memory can be allocated"
    "exits 1 when standard error cannot be written either and no memory can be allocated"
    "reports an I/O error at close when no memory can be allocated"
    "exits 1 when close fails and standard error cannot be written either and no memory can be allocated")

# What instrumentation writes as a program ends: allocate's memory, and the
# trace's descriptor 1.
set(profiled
    "allocation_fails makes each allocator fail as it makes malloc fail"
    "allocation_fails writes the count however the program ends"
    "writes the line in one write, then closes standard output and writes nothing more")

# A sanitizer's runtime needs libraries beside the C library, as clang's,
# linked into the program, needs libm.
set(sanitized
    "needs no library but the C library and its loader")

# A runtime that the flags link into every program brings a library of its
# own.
set(runtime-library
    "needs no library but the C library and its loader")
