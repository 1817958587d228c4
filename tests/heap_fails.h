#pragma once

// From this call on, every allocation fails, as it does when no memory is
// left: malloc, calloc and realloc return null, and new throws
// std::bad_alloc. In a build with AddressSanitizer, whose malloc cannot be
// replaced, only new fails. For the child of a death test, since nothing can
// undo it.
void failEveryAllocation();
