// Built and linked as the program is, with the build's flags, for the cases
// that make every allocation fail. Run as they run the program, with
// allocation_fails preloaded, it has every allocation from here on fail,
// and then asks for memory as the program's runtime does: the C library's
// own code for malloc's, and the C++ runtime's own code for new's. It exits
// 0 where both got none, 1 where either got some, and so shows whether the
// fault reaches a program made as this one is, or whether something serves
// its allocations in place of the fault's: a sanitizer's runtime that the
// link puts first can serve new while malloc fails. The memory is asked for
// from within those libraries, and nothing here names an allocator, not even
// free: the program's own code names none either, and a name here could bind
// the link to a library that the program is linked without, as --as-needed
// keeps only a library that a name before it needs. The allocations fail
// only once the probe
// has started, so that the C++ runtime has what it needs to throw
// std::bad_alloc.

#include <new>
#include <stdexcept>
// setenv and strdup are POSIX's, which the C++ headers need not declare.
#include <stdlib.h> // NOLINT(modernize-deprecated-headers)
#include <string.h> // NOLINT(modernize-deprecated-headers)

int main()
{
    if (setenv("ALLOCATION_FAILS_AT", "1-", 1) != 0)
        return 2;
    // Called through volatile, so that no optimiser makes it a malloc of
    // this program's own, and kept in volatile, so that none drops the
    // memory and takes it to have been given.
    // clang-tidy 21 takes the function that this points to for data that
    // could be const, which a function cannot be.
    char *(*volatile const duplicate)(const char *) = strdup; // NOLINT(misc-const-correctness)
    const char *volatile const copy = duplicate("memory of the C library's");
    bool newFailed = false;
    try {
        // Its message is kept in memory of the error's own.
        const std::runtime_error error("memory of the C++ runtime's");
    } catch (const std::bad_alloc &) {
        newFailed = true;
    }
    // The copy is left to the end of the run, as nothing here names free.
    return copy == nullptr && newFailed ? 0 : 1; // NOLINT(clang-analyzer-unix.Malloc)
}
