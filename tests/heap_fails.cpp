// The heap of term_test, which a test can make fail as a whole, as
// heap_fails.h says: the C library's allocators in place of its own, which
// its own functions, such as asprintf, take their memory from too, and every
// form of new and new[] in place of the C++ library's. Until a test makes
// the heap fail, each call is handed on to the C library's allocator.
//
// new and delete are compiled apart from the tests so that g++ does not see
// new take from malloc() what delete gives to free(), of which it warns as a
// mismatch. Both the throwing and the nothrow new are replaced, plain and
// over-aligned, for an object and for an array, so that each delete frees
// what came from malloc() or posix_memalign(), as AddressSanitizer checks:
// otherwise its own nothrow new serves GoogleTest on Debian 13, which frees
// what that gives with the sized delete. heap_fails.h says how each
// sanitizer's runtime meets this heap.

#include "heap_fails.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>

// g++ 12 tells of AddressSanitizer by __SANITIZE_ADDRESS__ alone, clang++
// through __has_feature alone.
#ifdef __SANITIZE_ADDRESS__
#define ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ADDRESS_SANITIZER
#endif
#endif

namespace {

bool heapFails = false;

// What the throwing new gives for what the nothrow new gave.
void *orBadAlloc(void *block)
{
    if (block == nullptr)
        throw std::bad_alloc();
    return block;
}

} // namespace

void failEveryAllocation()
{
    heapFails = true;
}

#ifndef ADDRESS_SANITIZER

namespace {

bool allocationFails()
{
    return heapFails;
}

} // namespace

#include "allocators.h"

#endif

void *operator new(std::size_t size, const std::nothrow_t & /*nothrow*/) noexcept
{
    return heapFails ? nullptr : std::malloc(size == 0 ? 1 : size);
}

void *operator new(std::size_t size)
{
    return orBadAlloc(operator new(size, std::nothrow));
}

// posix_memalign takes any size, where AddressSanitizer's aligned_alloc
// takes only a multiple of the alignment, and any alignment that new can be
// asked for, each a power of two, once it is at least that of a pointer.
void *operator new(std::size_t size, std::align_val_t alignment,
                   const std::nothrow_t & /*nothrow*/) noexcept
{
    // clang-tidy 21 would make this a pointer to const, which posix_memalign
    // cannot be given the address of.
    void *block = nullptr; // NOLINT(misc-const-correctness)
    const std::size_t least = std::max(static_cast<std::size_t>(alignment), sizeof(void *));
    if (heapFails || posix_memalign(&block, least, size == 0 ? 1 : size) != 0)
        return nullptr;
    return block;
}

void *operator new(std::size_t size, std::align_val_t alignment)
{
    return orBadAlloc(operator new(size, alignment, std::nothrow));
}

// AddressSanitizer serves new[] itself, not through new, so each array
// form is replaced too.
void *operator new[](std::size_t size, const std::nothrow_t &nothrow) noexcept
{
    return operator new(size, nothrow);
}

void *operator new[](std::size_t size)
{
    return operator new(size);
}

void *operator new[](std::size_t size, std::align_val_t alignment,
                     const std::nothrow_t &nothrow) noexcept
{
    return operator new(size, alignment, nothrow);
}

void *operator new[](std::size_t size, std::align_val_t alignment)
{
    return operator new(size, alignment);
}

// Every delete, for an array or not, sized or not, and the nothrow forms
// that a nothrow new-expression calls when a constructor throws, frees what
// came from malloc() or posix_memalign().
void operator delete(void *block) noexcept
{
    std::free(block);
}

void operator delete(void *block, std::size_t /*size*/) noexcept
{
    std::free(block);
}

void operator delete(void *block, std::align_val_t /*alignment*/) noexcept
{
    std::free(block);
}

void operator delete(void *block, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept
{
    std::free(block);
}

void operator delete(void *block, const std::nothrow_t & /*nothrow*/) noexcept
{
    std::free(block);
}

void operator delete(void *block, std::align_val_t /*alignment*/,
                     const std::nothrow_t & /*nothrow*/) noexcept
{
    std::free(block);
}

void operator delete[](void *block) noexcept
{
    std::free(block);
}

void operator delete[](void *block, std::size_t /*size*/) noexcept
{
    std::free(block);
}

void operator delete[](void *block, std::align_val_t /*alignment*/) noexcept
{
    std::free(block);
}

void operator delete[](void *block, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept
{
    std::free(block);
}

void operator delete[](void *block, const std::nothrow_t & /*nothrow*/) noexcept
{
    std::free(block);
}

void operator delete[](void *block, std::align_val_t /*alignment*/,
                       const std::nothrow_t & /*nothrow*/) noexcept
{
    std::free(block);
}
