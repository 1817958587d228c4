// sequence: prints the term at position 5 of the sequence that starts at 7
// at position 1 and grows at each later position by that position:
// 7, 9, 12, 16, 21, ...

#include <array>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iostream>
#include <string_view>
#include <sys/types.h>
#include <unistd.h>

namespace {
int getTerm(int n);
[[noreturn, gnu::noinline]] void abortOutOfRange(int n, int lastPosition);
// Room for any int in decimal, as long as "-2147483648".
using Digits = std::array<char, 11>;
std::string_view decimal(int value, Digits &digits);
void writeDiagnostic(std::initializer_list<std::string_view> pieces);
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
        writeDiagnostic({"sequence: write error: ", std::strerror(errno)});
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
// frame holds is paid for 65535 times. The line is composed from here, and
// this is never inlined, to keep the buffers for its text out of that frame:
// inlined, which GCC otherwise does at -O1, they take it from 16 bytes a
// position to 112, 7 MiB in all, and with a sanitizer past the usual 8 MiB
// stack.
void abortOutOfRange(int n, int lastPosition)
{
    Digits position{};
    Digits last{};
    writeDiagnostic({"sequence: getTerm: position ", decimal(n, position), " is outside 1 to ",
                     decimal(lastPosition, last)});
    std::abort();
}

std::string_view decimal(int value, Digits &digits)
{
    const char *end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return {digits.data(), static_cast<std::size_t>(end - digits.data())};
}

// Writes the pieces and a newline as one line, in one write(2), so that a
// line from another process that shares standard error cannot land inside
// it. The line is put together in a buffer of this frame's, not on the heap:
// a failure must be reported when memory is short too, as under ulimit -v,
// and there an allocation that failed would end the run in std::terminate
// instead of the line. If standard error cannot be written either, the exit
// status is all that is left to tell.
void writeDiagnostic(std::initializer_list<std::string_view> pieces)
{
    std::array<char, 256> line{};
    std::size_t length = 0;
    for (const std::string_view piece : pieces)
        length += piece.copy(line.data() + length, line.size() - 1 - length);
    line[length++] = '\n';
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), length);
}

} // namespace
