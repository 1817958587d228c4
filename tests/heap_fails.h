#ifndef SEQUENCE_TESTS_HEAP_FAILS_H
#define SEQUENCE_TESTS_HEAP_FAILS_H

// From this call on, every allocation fails, as it does when no memory is
// left: malloc, calloc, realloc, aligned_alloc, memalign, valloc and pvalloc
// return null, posix_memalign returns ENOMEM, the throwing forms of new and
// new[] throw std::bad_alloc and the nothrow forms return null. For the
// child of a death test, since nothing can undo it.
//
// The sanitizers' runtimes serve the heap themselves, each in its own way,
// and this is where the tests' code says how that meets this heap. In a
// build with AddressSanitizer only new and new[] fail, in each of their
// forms: its runtime brings a malloc of its own, and a malloc in its place
// stops the sanitizer as it starts, before main. The runtimes of
// ThreadSanitizer, of MemorySanitizer and of clang's LeakSanitizer keep this
// heap from working at all, or GoogleTest with it, which tests/CMakeLists.txt
// finds as the build is configured, and stops there. g++'s LeakSanitizer,
// and ThreadSanitizer linked in alone, leave this heap working but serve
// some of the program's allocations themselves, new among them, which the
// allocation probe of the program's tests finds (tests/allocation_probe.cpp).
void failEveryAllocation();

#endif
