// Global new and delete for term_test, in place of the C++ library's, so
// that a test can make allocation fail. They are compiled apart from the
// tests so that neither g++ nor clang-tidy's analyzer sees new take from
// malloc() what delete gives to free(): seeing it, g++ warns of a mismatch,
// and the analyzer reports a leak inside GoogleTest. Both forms of new are
// replaced, so that each delete frees what came from malloc(), as
// AddressSanitizer checks: otherwise its own nothrow new serves GoogleTest
// on Debian 13, which frees what that gives with the sized delete.

#include "new_fails.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
bool newFails = false;
} // namespace

void failEveryNew()
{
    newFails = true;
}

void *operator new(std::size_t size, const std::nothrow_t & /*nothrow*/) noexcept
{
    return newFails ? nullptr : std::malloc(size == 0 ? 1 : size);
}

void *operator new(std::size_t size)
{
    void *block = operator new(size, std::nothrow);
    if (block == nullptr)
        throw std::bad_alloc();
    return block;
}

void operator delete(void *block) noexcept
{
    std::free(block);
}

void operator delete(void *block, std::size_t /*size*/) noexcept
{
    std::free(block);
}
