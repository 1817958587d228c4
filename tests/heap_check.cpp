// Built and run as the tests are configured, with the build's flags and
// term_test's heap (heap_fails.cpp): memory taken and given back by malloc,
// new and new[], memory that one of the C library's own functions takes
// and the program gives back, as GoogleTest does with the pattern of each
// death test's regular expression, and then, once the heap fails, new that
// throws. Where a runtime that the flags link in or the environment
// preloads serves the heap itself, as AddressSanitizer's serves strdup,
// this does not link, or does not run to its end, as term_test would not.
// Once the heap fails it ends at once, as the children of term_test's death
// tests do, since what runs at exit, such as a profile's writer, may need
// the heap.

#include "heap_fails.h"

#include <cstdlib>
#include <new>
// strdup is POSIX's, which the C++ headers need not declare.
#include <string.h> // NOLINT(modernize-deprecated-headers)

int main()
{
    // Through volatile, so that no optimiser drops a pair of calls.
    void *volatile block = std::malloc(64);
    std::free(block);
    const int *volatile one = new int(7);
    delete one;
    const int *volatile many = new int[7];
    delete[] many;
    // Called through volatile, so that no optimiser makes it a malloc of
    // this program's own. clang-tidy 21 takes the function that this points
    // to for data that could be const, which a function cannot be.
    char *(*volatile const duplicate)(const char *) = strdup; // NOLINT(misc-const-correctness)
    std::free(duplicate("pattern"));
    failEveryAllocation();
    try {
        one = new int(7);
    } catch (const std::bad_alloc &) {
        std::_Exit(0);
    }
    std::_Exit(1);
}
