#ifndef SEQUENCE_TESTS_HEAP_FAILS_H
#define SEQUENCE_TESTS_HEAP_FAILS_H

// From this call on, every allocation fails, as it does when no memory is
// left: malloc, calloc, realloc, aligned_alloc, memalign, valloc and pvalloc
// return null, posix_memalign returns ENOMEM, the throwing forms of new and
// new[] throw std::bad_alloc and the nothrow forms return null. In a build
// with AddressSanitizer only new and new[] fail, in each of their forms:
// its runtime brings a malloc of its own, and a malloc in its place stops
// the sanitizer as it starts, before main. For the child of a death test,
// since nothing can undo it.
void failEveryAllocation();

#endif
