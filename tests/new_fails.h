#pragma once

// From this call on, every allocation through new fails with
// std::bad_alloc, as it does when no memory is left. For the child of a
// death test, since nothing can undo it.
void failEveryNew();
