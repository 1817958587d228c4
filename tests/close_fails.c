// A fault for the program's tests, loaded with LD_PRELOAD: close(2) of
// standard output closes the descriptor and then fails with the error that
// CLOSE_FAILS_WITH names, as close(2) does on the file systems that report a
// failed write only at close, which main.cpp names. It is written in C, as
// allocation_fails.c is and for its reason.

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

int close(int fd)
{
    static const struct {
        const char *name;
        int code;
    } errors[] = {{"EIO", EIO}, {"EDQUOT", EDQUOT}, {"ENOSPC", ENOSPC}};
    const long result = syscall(SYS_close, fd);
    const char *wanted = getenv("CLOSE_FAILS_WITH");
    if (fd != STDOUT_FILENO || wanted == NULL || result != 0)
        return (int)result;
    for (size_t i = 0; i < sizeof errors / sizeof errors[0]; i++) {
        if (strcmp(errors[i].name, wanted) == 0) {
            errno = errors[i].code;
            return -1;
        }
    }
    // A name that is not in the table would let a test pass for the wrong
    // reason.
    (void)fprintf(stderr, "close_fails: no error named %s\n", wanted);
    abort();
}
