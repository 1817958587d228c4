// A fault for the program's tests, loaded with LD_PRELOAD: close(2) of
// standard output closes the descriptor and then fails with the error that
// CLOSE_FAILS_WITH names, as close(2) does where a file system reports a
// failed write only at close (NFS, disk quotas).

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

struct NamedError {
    const char *name;
    int code;
};

constexpr std::array<NamedError, 3> errors{{{"EIO", EIO}, {"EDQUOT", EDQUOT}, {"ENOSPC", ENOSPC}}};

} // namespace

extern "C" int close(int fd)
{
    const long result = syscall(SYS_close, fd);
    const char *wanted = std::getenv("CLOSE_FAILS_WITH");
    if (fd != STDOUT_FILENO || wanted == nullptr || result != 0)
        return static_cast<int>(result);
    for (const NamedError &error : errors) {
        if (std::strcmp(error.name, wanted) == 0) {
            errno = error.code;
            return -1;
        }
    }
    // A name that is not in the table would let a test pass for the wrong
    // reason.
    static_cast<void>(std::fprintf(stderr, "close_fails: no error named %s\n", wanted));
    std::abort();
}
