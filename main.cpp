// sequence: prints the term at position 5 of the sequence that starts at 7
// at position 1 and grows at each later position by that position:
// 7, 9, 12, 16, 21, ...

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace {
int getTerm(int n);
[[noreturn, gnu::noinline]] void abortOutOfRange(int n, int lastPosition);
void writeDiagnostic(const std::string &line);
} // namespace

int main()
{
    constexpr int position = 5;
    const int term = getTerm(position);
    std::cout << "The #" << position << " term in the sequence is " << term << '\n' << std::flush;

    // make and shell scripts see only the exit status, so a line lost to a
    // full disk or a closed descriptor must not end in 0. NFS, disk quotas
    // and some FUSE file systems accept a write and report its failure only
    // at close, and the close at exit drops that report, so standard output
    // is closed here. The stream's buffer is empty after the flush, so
    // nothing is written to the descriptor once it is closed. errno still
    // holds why the last of these calls failed.
    if (!std::cout || close(STDOUT_FILENO) != 0) {
        writeDiagnostic("sequence: write error: " + std::string(std::strerror(errno)) + '\n');
        return 1;
    }
    return 0;
}

namespace {

int getTerm(int n)
{
    // Below 1 the recursion would never reach its base, and past the last
    // position the term, n(n + 1)/2 + 6, no longer fits in an int. Either way
    // the caller has a bug that no result could cover.
    constexpr int lastPosition = 65535;
    if (n < 1 || n > lastPosition)
        abortOutOfRange(n, lastPosition);
    if (n == 1)
        return 7;
    const int thisTerm = getTerm(n - 1) + n;
    return thisTerm;
}

// getTerm recurses once for each position, up to 65535 deep, so whatever its
// frame holds is paid for 65535 times. The line is composed here, and this is
// never inlined, to keep room for its text out of that frame: inlined, which
// GCC otherwise does at -O1, it takes the recursion past the usual 8 MiB stack.
void abortOutOfRange(int n, int lastPosition)
{
    writeDiagnostic("sequence: getTerm: position " + std::to_string(n) + " is outside 1 to " +
                    std::to_string(lastPosition) + '\n');
    std::abort();
}

// One write(2) for the whole line, so that a line from another process that
// shares standard error cannot land inside it. If standard error cannot be
// written either, the exit status is all that is left to tell.
void writeDiagnostic(const std::string &line)
{
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
}

} // namespace
