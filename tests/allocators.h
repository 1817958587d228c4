#ifndef SEQUENCE_TESTS_ALLOCATORS_H
#define SEQUENCE_TESTS_ALLOCATORS_H

// The C library's allocators, each in place of its own: where
// allocationFails() says that the call is to fail, each fails as the C
// library's does when no memory is left, and otherwise it hands the call on
// to the C library's own, which the C library exports under names of its
// own so that code like this can. It has no such name for aligned_alloc,
// whose calls go to its memalign. free gives each block back to the C
// library too: an allocator that the user preloads or the build links
// would otherwise be handed blocks that it never gave. The file that
// includes this defines allocationFails() first, in C or in C++; these are
// C's functions either way.
//
// The file is C, read as C and as C++ alike, and it defines the allocators
// for the one file of each program that includes it, so the checks that ask
// for C++ in place of C, and for no definitions in a header, do not apply.
// NOLINTBEGIN(misc-definitions-in-headers,modernize-deprecated-headers,modernize-redundant-void-arg,modernize-use-nullptr)

#include <errno.h>
#include <malloc.h>
#include <stddef.h>
#include <stdlib.h>

#ifdef __cplusplus
extern "C" {
#endif

// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp,readability-identifier-naming)
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t nmemb, size_t size);
void *__libc_realloc(void *ptr, size_t size);
void *__libc_memalign(size_t alignment, size_t size);
void *__libc_valloc(size_t size);
void *__libc_pvalloc(size_t size);
void __libc_free(void *ptr);
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp,readability-identifier-naming)

// What a failed allocation gives.
static void *noMemory(void)
{
    errno = ENOMEM;
    return NULL;
}

void *malloc(size_t size)
{
    if (allocationFails())
        return noMemory();
    return __libc_malloc(size);
}

void *calloc(size_t nmemb, size_t size)
{
    if (allocationFails())
        return noMemory();
    return __libc_calloc(nmemb, size);
}

void *realloc(void *ptr, size_t size)
{
    if (allocationFails())
        return noMemory();
    return __libc_realloc(ptr, size);
}

// GCC 12's C++ runtime takes the memory for new of an over-aligned type from
// aligned_alloc, GCC 14's and 16's from posix_memalign. memalign takes an
// alignment that is not a power of two and rounds it up, as glibc 2.36's
// aligned_alloc does, where 2.41's and 2.43's refuse it with EINVAL.
void *aligned_alloc(size_t alignment, size_t size)
{
    if (allocationFails())
        return noMemory();
    return __libc_memalign(alignment, size);
}

void *memalign(size_t alignment, size_t size)
{
    if (allocationFails())
        return noMemory();
    return __libc_memalign(alignment, size);
}

void *valloc(size_t size)
{
    if (allocationFails())
        return noMemory();
    return __libc_valloc(size);
}

void *pvalloc(size_t size)
{
    if (allocationFails())
        return noMemory();
    return __libc_pvalloc(size);
}

void free(void *ptr)
{
    __libc_free(ptr);
}

// posix_memalign reports by its return value, and refuses an alignment that
// is not a power of two times sizeof(void *) before it allocates anything,
// which __libc_memalign would round up instead.
int posix_memalign(void **memptr, size_t alignment, size_t size)
{
    if (alignment == 0 || alignment % sizeof(void *) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    if (allocationFails())
        return ENOMEM;
    void *block = __libc_memalign(alignment, size);
    if (block == NULL)
        return ENOMEM;
    *memptr = block;
    return 0;
}

#ifdef __cplusplus
}
#endif
// NOLINTEND(misc-definitions-in-headers,modernize-deprecated-headers,modernize-redundant-void-arg,modernize-use-nullptr)

#endif
