// Built and linked as the program is, with the build's flags, for the cases
// that make every allocation fail: run as they run the program, with
// allocation_fails preloaded, it has every allocation from here on fail, asks
// malloc and new for memory, as the C++ runtime that the program carries
// does for it, and exits 0 where it got none from either, 1 where it got
// some. So it shows whether the fault reaches a program made as this one
// is, or whether something serves its allocations in place of the fault's,
// as a sanitizer's runtime that the link puts first can serve new while
// malloc fails. Its allocations fail only once it has started, so that the
// C++ runtime can take what it needs to throw std::bad_alloc, which the
// nothrow new catches.

#include <cstdlib>
#include <new>

int main()
{
    if (setenv("ALLOCATION_FAILS_AT", "1-", 1) != 0)
        return 2;
    // Through volatile, so that no optimiser drops a pair of calls.
    void *volatile block = std::malloc(64);
    void *volatile object = operator new(64, std::nothrow);
    const bool failed = block == nullptr && object == nullptr;
    std::free(block);
    operator delete(object);
    return failed ? 0 : 1;
}
