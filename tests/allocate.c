// A program for the tests of allocation_fails.c: allocate ENDING CALL...
// makes each CALL in turn, each of an allocator of the C library's that the
// library replaces, writes one line for each, "CALL: memory" or "CALL: " and
// the name of the error, and then ends by ENDING: return from main, exit or
// _Exit. The aligned calls ask for an alignment of 64 KiB, and valloc and
// pvalloc give a page; memory that is not aligned so is "memory not aligned
// to N". glibc's malloc aligns to 16 bytes, and a block of it is at the same
// place in its page at every run of this program, so an aligned call that is
// handed on to malloc is not aligned so by chance. posix_memalign-24 asks
// posix_memalign for an alignment of 24, which is no power of two. It writes
// with write(2), as stdio takes a buffer from malloc, which would be counted.

#include <errno.h>
#include <malloc.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

// What CALL gave: "memory"; where that memory is not aligned as asked,
// "memory not aligned to N", written in MISALIGNED; or the name of the
// error; null for a CALL that this does not know. The memory is left in
// HELD.
static const char *allocate(const char *call, void **held, char *misaligned, size_t room)
{
    const size_t size = 64;
    const size_t aligned = (size_t)64 << 10;
    const size_t page = (size_t)sysconf(_SC_PAGESIZE);
    // What the call is to align its memory to.
    size_t alignment = 1;
    void *block = NULL;
    int error = 0;
    errno = 0;
    if (strcmp(call, "malloc") == 0) {
        block = malloc(size);
    } else if (strcmp(call, "calloc") == 0) {
        block = calloc(1, size);
    } else if (strcmp(call, "realloc") == 0) {
        block = realloc(NULL, size);
    } else if (strcmp(call, "aligned_alloc") == 0) {
        alignment = aligned;
        block = aligned_alloc(alignment, alignment);
    } else if (strcmp(call, "memalign") == 0) {
        alignment = aligned;
        block = memalign(alignment, size);
    } else if (strcmp(call, "valloc") == 0) {
        alignment = page;
        block = valloc(size);
    } else if (strcmp(call, "pvalloc") == 0) {
        alignment = page;
        block = pvalloc(size);
    } else if (strcmp(call, "posix_memalign") == 0) {
        alignment = aligned;
        error = posix_memalign(&block, alignment, size);
    } else if (strcmp(call, "posix_memalign-24") == 0) {
        error = posix_memalign(&block, 24, size);
    } else {
        return NULL;
    }
    if (block != NULL) {
        *held = block;
        if ((uintptr_t)block % alignment == 0)
            return "memory";
        (void)snprintf(misaligned, room, "memory not aligned to %zu", alignment);
        return misaligned;
    }
    const char *name = strerrorname_np(error != 0 ? error : errno);
    return name != NULL ? name : "no memory, and no error";
}

int main(int argc, char **argv)
{
    // Each block is held until every call is made, as memory that an aligned
    // call gave back is aligned as it was for the next call to be given.
    void *held[32] = {NULL};
    const int most = (int)(sizeof held / sizeof held[0]);
    if (argc - 2 > most) {
        (void)fprintf(stderr, "allocate: at most %d calls\n", most);
        return 2;
    }
    int status = 0;
    for (int i = 2; i < argc && status == 0; i++) {
        char misaligned[48];
        const char *result = allocate(argv[i], &held[i - 2], misaligned, sizeof misaligned);
        if (result == NULL) {
            (void)fprintf(stderr, "allocate: no call named %s\n", argv[i]);
            status = 2;
        } else {
            char line[80];
            const int length = snprintf(line, sizeof line, "%s: %s\n", argv[i], result);
            if (write(STDOUT_FILENO, line, (size_t)length) != length)
                status = 1;
        }
    }
    for (int i = 0; i < most; i++)
        free(held[i]);
    if (status != 0)
        return status;
    const char *ending = argc > 1 ? argv[1] : "";
    if (strcmp(ending, "exit") == 0)
        exit(0);
    if (strcmp(ending, "_Exit") == 0)
        _Exit(0);
    if (strcmp(ending, "return") == 0)
        return 0;
    (void)fprintf(stderr, "allocate: no ending named %s\n", ending);
    return 2;
}
