// A program for the tests of allocation_fails.c: allocate ENDING CALL...
// makes each CALL in turn, each of an allocator of the C library's that the
// library replaces, writes one line for each, "CALL: memory" or "CALL: " and
// the name of the error, and then ends by ENDING: return from main, exit or
// _Exit. posix_memalign-24 asks posix_memalign for an alignment of 24, which
// is no power of two; the aligned calls otherwise ask for 64. It writes with
// write(2), as stdio takes a buffer from malloc, which would be counted.

#include <errno.h>
#include <malloc.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

// What CALL gave: "memory", or the name of the error; null for a CALL that
// this does not know.
static const char *allocate(const char *call)
{
    const size_t size = 64;
    void *block = NULL;
    int error = 0;
    errno = 0;
    if (strcmp(call, "malloc") == 0)
        block = malloc(size);
    else if (strcmp(call, "calloc") == 0)
        block = calloc(1, size);
    else if (strcmp(call, "realloc") == 0)
        block = realloc(NULL, size);
    else if (strcmp(call, "aligned_alloc") == 0)
        block = aligned_alloc(size, size);
    else if (strcmp(call, "memalign") == 0)
        block = memalign(size, size);
    else if (strcmp(call, "valloc") == 0)
        block = valloc(size);
    else if (strcmp(call, "pvalloc") == 0)
        block = pvalloc(size);
    else if (strcmp(call, "posix_memalign") == 0)
        error = posix_memalign(&block, size, size);
    else if (strcmp(call, "posix_memalign-24") == 0)
        error = posix_memalign(&block, 24, size);
    else
        return NULL;
    if (block != NULL) {
        free(block);
        return "memory";
    }
    const char *name = strerrorname_np(error != 0 ? error : errno);
    return name != NULL ? name : "no memory, and no error";
}

int main(int argc, char **argv)
{
    for (int i = 2; i < argc; i++) {
        const char *result = allocate(argv[i]);
        if (result == NULL) {
            (void)fprintf(stderr, "allocate: no call named %s\n", argv[i]);
            return 2;
        }
        char line[80];
        const int length = snprintf(line, sizeof line, "%s: %s\n", argv[i], result);
        if (write(STDOUT_FILENO, line, (size_t)length) != length)
            return 1;
    }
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
