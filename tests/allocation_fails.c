// A fault for the program's tests, loaded with LD_PRELOAD: the C library's
// allocators fail with ENOMEM, as they do when an address-space limit
// (ulimit -v) or the kernel's strict overcommit leaves no memory to be had.
// Calls to malloc, calloc, realloc, aligned_alloc, posix_memalign,
// memalign, valloc and pvalloc are counted together from 1, all but a
// posix_memalign refused for its alignment, which allocates nothing; and
// ALLOCATION_FAILS_AT says which fail: "N" the Nth alone, "N-" the Nth and
// every one after it. Where ALLOCATIONS_COUNTED_TO names a descriptor, the
// count so far is written to it as a line of its own once the library is
// loaded and again at each call, so that a test can make each call fail in
// turn: the last line is the count however the program ends, by _Exit too,
// which runs no destructor. That holds for a program of one thread in one
// process that leaves the descriptor alone: the count takes no lock, a
// child of fork would count on from its parent's count and write to the
// same descriptor, and the program's own writes would come among the lines.
//
// It is written in C so that it needs the C library alone, as every
// library that the tests preload must: a preloaded fault must change
// nothing in the program but the fault, and the program needs no library
// but the C library beside its loader. C++'s headers can call into the
// shared C++ runtime, as the checks of _GLIBCXX_ASSERTIONS do, which
// Arch's and Fedora's flags turn on in every package and newer releases of
// the C++ library turn on by themselves where nothing is optimised; a fault
// library that needed that runtime would load it into the program under
// test.

#include <limits.h>
#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static unsigned long calls = 0;

// A value that means nothing would let a test pass for the wrong reason.
static _Noreturn void refuse(const char *what, const char *value)
{
    const char *const pieces[] = {"allocation_fails: ", what, value, "\n"};
    for (size_t i = 0; i < sizeof pieces / sizeof pieces[0]; i++) {
        const ssize_t written = write(STDERR_FILENO, pieces[i], strlen(pieces[i]));
        (void)written;
    }
    abort();
}

static void writeCount(void)
{
    const char *counted = getenv("ALLOCATIONS_COUNTED_TO");
    if (counted == NULL)
        return;
    char *end = NULL;
    const long fd = strtol(counted, &end, 10);
    // strtol would take blanks and a sign too.
    if (counted[0] < '0' || counted[0] > '9' || *end != '\0' || fd > INT_MAX)
        refuse("ALLOCATIONS_COUNTED_TO is no descriptor: ", counted);
    char line[24];
    const int length = snprintf(line, sizeof line, "%lu\n", calls);
    if (write((int)fd, line, (size_t)length) != length)
        refuse("cannot write the count to descriptor ", counted);
}

__attribute__((constructor)) static void writeCountOnLoad(void)
{
    writeCount();
}

// Counts one call, and says whether it is to fail.
static bool allocationFails(void)
{
    ++calls;
    writeCount();
    const char *at = getenv("ALLOCATION_FAILS_AT");
    if (at == NULL)
        return false;
    char *rest = NULL;
    const unsigned long first = strtoul(at, &rest, 10);
    // C's && and comparisons give an int, which is what makes a bool here.
    // NOLINTNEXTLINE(readability-implicit-bool-conversion)
    const bool onward = rest[0] == '-' && rest[1] == '\0';
    // strtoul would take blanks and a sign too, and gives ULONG_MAX for a
    // number too large.
    if (at[0] < '0' || at[0] > '9' || first == 0 || first == ULONG_MAX ||
        (*rest != '\0' && !onward))
        refuse("ALLOCATION_FAILS_AT is neither N nor N-, counting from 1: ", at);
    // NOLINTNEXTLINE(readability-implicit-bool-conversion)
    return onward ? calls >= first : calls == first;
}

#include "allocators.h" // IWYU pragma: keep, for what it defines
